/*
 * Paints card faces on top of blankCard. drawNaturalCard adds the corner index and then chooses
 * one of three designs: a single large pip for the ace, the framed court panel for jack to king,
 * or a pip layout for two to ten. drawWildDeuce draws an ordinary deuce on a tinted face and lays
 * a WILD band across it. Pip layouts are fixed tables of column and row spots, which drawPips
 * turns into pixel centres.
 */
#include "assets/card_faces.h"

#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <array>
#include <span>

#include "art/art_fonts.h"
#include "art/fitted_text.h"
#include "assets/card_canvas.h"
#include "core/card_codes.h"

namespace {

// A pip's place: column 0 = left, 1 = middle, 2 = right; row 0 = top to 12 = bottom of the pip
// area, in twelfths. Pips below the middle row are drawn turned round.
struct PipSpot {
    int column;
    int row;
};

// Pips on rows above this are turned round. A pip exactly on row 6 stays upright.
constexpr int kMiddleRow = 6;
// These are the x centres of the left, middle and right columns. The middle one is the card's
// centre, 93 / 2 = 46.5.
constexpr std::array<qreal, 3> kColumnX{29.5, 46.5, 63.5};
// Row 0 maps to y 24 and row 12 to y 112, so each twelfth is (112 - 24) / 12, about 7.33 pixels.
constexpr qreal kTopPipY = 24;
constexpr qreal kBottomPipY = 112;
constexpr QSizeF kPipSize{15, 17};

constexpr std::array<PipSpot, 2> kTwo{{{1, 0}, {1, 12}}};
constexpr std::array<PipSpot, 3> kThree{{{1, 0}, {1, 6}, {1, 12}}};
constexpr std::array<PipSpot, 4> kFour{{{0, 0}, {2, 0}, {0, 12}, {2, 12}}};
constexpr std::array<PipSpot, 5> kFive{{{0, 0}, {2, 0}, {1, 6}, {0, 12}, {2, 12}}};
constexpr std::array<PipSpot, 6> kSix{{{0, 0}, {2, 0}, {0, 6}, {2, 6}, {0, 12}, {2, 12}}};
constexpr std::array<PipSpot, 7> kSeven{{{0, 0}, {2, 0}, {1, 3}, {0, 6}, {2, 6}, {0, 12}, {2, 12}}};
constexpr std::array<PipSpot, 8> kEight{
    {{0, 0}, {2, 0}, {1, 3}, {0, 6}, {2, 6}, {1, 9}, {0, 12}, {2, 12}}};
constexpr std::array<PipSpot, 9> kNine{
    {{0, 0}, {2, 0}, {0, 4}, {2, 4}, {1, 6}, {0, 8}, {2, 8}, {0, 12}, {2, 12}}};
constexpr std::array<PipSpot, 10> kTen{
    {{0, 0}, {2, 0}, {1, 2}, {0, 4}, {2, 4}, {0, 8}, {2, 8}, {1, 10}, {0, 12}, {2, 12}}};

// drawNaturalCard sends only values between the ace and the jack here. Every value not matched
// from 2 to 9 therefore gets the ten's layout.
std::span<const PipSpot> pipLayout(int value) {
    switch (value) {
        case 2:
            return kTwo;
        case 3:
            return kThree;
        case 4:
            return kFour;
        case 5:
            return kFive;
        case 6:
            return kSix;
        case 7:
            return kSeven;
        case 8:
            return kEight;
        case 9:
            return kNine;
        default:
            return kTen;
    }
}

// Values other than the ace and the court cards are written as digits, so 10 gives "10".
QString rankText(int value) {
    switch (value) {
        case kAce:
            return QStringLiteral("A");
        case kJack:
            return QStringLiteral("J");
        case kQueen:
            return QStringLiteral("Q");
        case kKing:
            return QStringLiteral("K");
        default:
            return QString::number(value);
    }
}

void drawPips(QPainter& painter, int value, Suit suit) {
    painter.setRenderHint(QPainter::Antialiasing);
    for (const PipSpot& spot : pipLayout(value)) {
        // For example, a pip on row 3 sits at y = 24 + 88 * 3 / 12 = 46.
        const QPointF centre(kColumnX[spot.column],
                             kTopPipY + (kBottomPipY - kTopPipY) * spot.row / 12.0);
        // The 15 by 17 box is centred on the spot, so suitPath fills it around the pip's centre.
        const QRectF box(centre - QPointF(kPipSize.width(), kPipSize.height()) / 2, kPipSize);
        painter.save();
        // Rotating about the pip's own centre turns it upside down in place, so pips in the lower
        // half point toward the bottom edge.
        if (spot.row > kMiddleRow) {
            painter.translate(centre);
            painter.rotate(180);
            painter.translate(-centre);
        }
        painter.fillPath(suitPath(suit, box), suitColor(suit));
        painter.restore();
    }
}

void drawAcePip(QPainter& painter, Suit suit) {
    // The spade gets a larger box than the other three suits.
    const qreal size = suit == Suit::Spades ? 52 : 44;
    const QRectF box(kCardCentre - QPointF(size, size) / 2, QSizeF(size, size));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(suitPath(suit, box), suitColor(suit));
}

// A crown over the court letter: three points for the king, five for the queen.
void drawCrown(QPainter& painter, int value, const QRectF& box, const QColor& color) {
    const int points = value == kKing ? 3 : 5;
    QPainterPath crown;
    crown.moveTo(box.bottomLeft());
    crown.lineTo(box.left(), box.top() + box.height() * 0.3);
    // The crown's top is split into points - 1 gaps across the 23-pixel box: 11.5 pixels for a
    // king and 5.75 for a queen.
    const qreal step = box.width() / (points - 1);
    for (int i = 0; i < points - 1; ++i) {
        const qreal x = box.left() + i * step;
        // Each gap dips to 65% of the box height and rises back to a point at 30%, which makes the
        // zigzag top.
        crown.lineTo(x + step / 2, box.top() + box.height() * 0.65);
        crown.lineTo(x + step, box.top() + box.height() * 0.3);
    }
    crown.lineTo(box.bottomRight());
    crown.closeSubpath();
    painter.fillPath(crown, art_colors::kGold);
    painter.strokePath(crown, QPen(color, 0.8));
    // A gold ball is drawn on every point, the two end points included, so a king shows three
    // balls and a queen five.
    for (int i = 0; i < points; ++i) {
        const QPointF tip(box.left() + i * step, box.top() + box.height() * 0.3);
        painter.setPen(QPen(color, 0.6));
        painter.setBrush(art_colors::kGold);
        painter.drawEllipse(tip, 1.6, 1.6);
    }
}

// Jack, queen and king: a framed panel, each half with the letter (crowned for king and queen)
// and the suit symbol, the lower half turned round.
void drawCourtPanel(QPainter& painter, int value, Suit suit) {
    const QColor color = suitColor(suit);
    const QRectF panel(20.5, 12.5, 52, 111);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 1.5));
    painter.setBrush(QColor(252, 238, 190));
    painter.drawRect(panel);
    painter.setPen(QPen(color, 0.7));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(panel.adjusted(3, 3, -3, -3));
    // The divider lies on the card's centre line, the line about which drawBothEnds repeats the
    // upper half turned round.
    painter.drawLine(QPointF(panel.left() + 3, kCardCentre.y()),
                     QPointF(panel.right() - 3, kCardCentre.y()));

    // Only the jack has no crown. In its place it gets a taller letter box starting higher and a
    // larger serif font.
    const bool crowned = value != kJack;
    drawBothEnds(painter, [&] {
        if (crowned)
            drawCrown(painter, value, QRectF(35, 17, 23, 11), color);
        const QRectF letterBox(24, crowned ? 30 : 20, 45, crowned ? 18 : 26);
        drawFittedText(painter, letterBox, rankText(value),
                       artFont(Typeface::SerifBold, crowned ? 22 : 28), color);
        painter.fillPath(suitPath(suit, QRectF(40, 52, 13, 11)), color);
    });
}

}  // namespace

QImage drawNaturalCard(int value, Suit suit) {
    QImage image = blankCard();
    QPainter painter(&image);
    drawCornerIndex(painter, rankText(value), suit);
    // The ace is tested first because its value is below kJack and would otherwise fall through to
    // drawPips.
    if (value == kAce) {
        drawAcePip(painter, suit);
    } else if (value >= kJack) {
        drawCourtPanel(painter, value, suit);
    } else {
        drawPips(painter, value, suit);
    }
    return image;
}

QImage drawWildDeuce(Suit suit) {
    // The tinted face, in place of white, sets the wild deuce apart from a natural one.
    QImage image = blankCard(QColor(255, 248, 205));
    QPainter painter(&image);
    drawCornerIndex(painter, rankText(2), suit);
    drawPips(painter, 2, suit);

    // The 30-pixel band is centred on the card's middle and inset 5 pixels at each side. On a
    // deuce it spans y 53 to 83, clear of both pips at 24 and 112.
    const QRectF band(5, kCardCentre.y() - 15, kCardSize.width() - 10, 30);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(art_colors::kGold, 2));
    painter.setBrush(QColor(112, 0, 150));
    painter.drawRoundedRect(band, 5, 5);
    drawFittedText(painter, band.adjusted(5, 0, -5, 0), QStringLiteral("WILD"),
                   artFont(Typeface::SansBold, 22), art_colors::kYellow);
    return image;
}
