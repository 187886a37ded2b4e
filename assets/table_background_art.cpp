#include "assets/table_background_art.h"

#include <QPainter>
#include <QPainterPath>

#include "art/art_colors.h"
#include "art/art_fonts.h"
#include "art/fitted_text.h"
#include "assets/suit_paths.h"
#include "ui/window_layout.h"

namespace {

using namespace window_layout;

constexpr int kFooterTop = 566;

// A control's rectangle in pixels, fractions kept, so that the captions sit exactly beside it.
QRectF inPixels(const TwipsRect& twips) {
    return QRectF(qreal(twips.left) / kTwipsPerPixel, qreal(twips.top) / kTwipsPerPixel,
                  qreal(twips.width) / kTwipsPerPixel, qreal(twips.height) / kTwipsPerPixel);
}

void drawDoubleChevron(QPainter& painter, const QPointF& topCentre, const QColor& color) {
    painter.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (qreal dy : {0.0, 7.0}) {
        const QPointF top = topCentre + QPointF(0, dy);
        painter.drawPolyline(
            QPolygonF({top + QPointF(-6, 0), top + QPointF(0, 6), top + QPointF(6, 0)}));
    }
}

void drawHeading(QPainter& painter) {
    const QRectF firstButton = inPixels(kGameButtons.front());
    const QRectF lastButton = inPixels(kGameButtons.back());
    const qreal left = firstButton.left();
    const qreal bottom = firstButton.top() - 3;
    const QRectF choose(left, bottom - 24, 128, 20);
    drawFittedText(painter, choose, QStringLiteral("CHOOSE A GAME"),
                   artFont(Typeface::SansBold, 14), art_colors::kYellow, Qt::AlignLeft);
    drawDoubleChevron(painter, QPointF(choose.right() + 12, choose.top() + 3), art_colors::kYellow);

    const QRectF title(choose.right() + 40, bottom - 30, lastButton.right() - choose.right() - 40,
                       28);
    const QFont font = artFont(Typeface::SerifBold, 24);
    const QString text = QStringLiteral("Kelvory Poker 2");
    drawFittedText(painter, title.translated(2, 2), text, font, art_colors::kBlack, Qt::AlignRight);
    drawFittedText(painter, title, text, font, art_colors::kGold, Qt::AlignRight);
}

// A thin white bracket closing each card row on the right, with "BET:" over the hand's bet display.
void drawRowBrackets(QPainter& painter) {
    painter.setPen(QPen(art_colors::kWhite, 1.5));
    const QFont font = artFont(Typeface::SansBold, 10);
    for (int hand = 0; hand < kHandCount; ++hand) {
        const QRectF card = inPixels(kCardRows[hand].back());
        const qreal x = card.right() + 7;
        const qreal top = card.top() + 2;
        const qreal bottom = card.bottom() - 2;
        painter.drawPolyline(QPolygonF(
            {QPointF(x - 5, top), QPointF(x, top), QPointF(x, bottom), QPointF(x - 5, bottom)}));
        const QRectF display = inPixels(kHandBetDisplays[hand]);
        drawFittedText(painter, display.translated(0, -display.height() - 1),
                       QStringLiteral("BET:"), font, art_colors::kWhite, Qt::AlignLeft);
    }
}

void drawDisplayCaptions(QPainter& painter) {
    const QFont font = artFont(Typeface::SansBold, 11);
    const QRectF bet = inPixels(kBetDisplay);
    const QRectF balance = inPixels(kBalanceDisplay);
    const std::pair<QRectF, QString> captions[] = {
        {bet, QStringLiteral("BET:")},
        {inPixels(kLastWinDisplay), QStringLiteral("LAST WIN:")},
        {balance, QStringLiteral("BALANCE:")},
    };
    for (const auto& [display, text] : captions) {
        const QRectF box(display.left() - 96, display.top(), 90, display.height());
        drawFittedText(painter, box, text, font, art_colors::kWhite, Qt::AlignRight);
    }
    const qreal x = bet.right() + 4;
    painter.fillRect(QRectF(x, bet.top() - 4, 2, balance.bottom() - bet.top() + 8),
                     QColor(220, 0, 0));
}

// A thin gold line round the felt, just inside the window's edge.
void drawFeltEdge(QPainter& painter, int width) {
    painter.setPen(QPen(art_colors::kGold, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1.5, 1.5, width - 3, kFooterTop - 3), 5, 5);
}

void drawFooter(QPainter& painter, int width, int height) {
    painter.fillRect(QRect(0, kFooterTop, width, height - kFooterTop), art_colors::kBlack);
    painter.fillRect(QRect(0, kFooterTop, width, 1), art_colors::kGold);

    // The command buttons along the bottom, from Cash Out on the left to Deal on the right.
    const QRectF commandRow = inPixels(kCashOutButton).united(inPixels(kDealButton));
    const qreal middle = commandRow.center().y();
    const QRectF badge(commandRow.right() + 40, middle - 14, 28, 28);
    painter.setPen(QPen(art_colors::kGold, 1.5));
    painter.setBrush(art_colors::kSuitRed);
    painter.drawEllipse(badge);
    painter.fillPath(suitPath(Suit::Spades, badge.adjusted(6, 6, -6, -6)), art_colors::kWhite);

    const QRectF name(badge.right() + 8, middle - 12, width - badge.right() - 18, 24);
    drawFittedText(painter, name, QStringLiteral("KELVORY GAMES"), artFont(Typeface::SerifBold, 18),
                   art_colors::kGold, Qt::AlignLeft);
}

}  // namespace

QImage drawTableBackground() {
    QImage image(kBackgroundSize, QImage::Format_RGB32);
    image.fill(art_colors::kFelt);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawFeltEdge(painter, kBackgroundSize.width());
    drawHeading(painter);
    drawRowBrackets(painter);
    drawDisplayCaptions(painter);
    drawFooter(painter, kBackgroundSize.width(), kBackgroundSize.height());
    return image;
}
