/*
 * Holds drawing helpers shared by every card picture. blankCard gives the bordered face on felt
 * that the other pictures start from. drawCornerIndex paints the rank and a small suit through
 * drawBothEnds, which repeats any drawing turned 180 degrees about kCardCentre. suitColor picks
 * red or black ink from the suit.
 */
#include "assets/card_canvas.h"

#include "art/art_fonts.h"
#include "art/fitted_text.h"

namespace {

constexpr qreal kCornerRadius = 6;
constexpr QRectF kRankBox{2, 4, 16, 16};
constexpr QRectF kIndexSuitBox{3.5, 23, 13, 13};

}  // namespace

QImage blankCard(const QColor& face) {
    QImage image(kCardSize, QImage::Format_RGB32);
    image.fill(art_colors::kFelt);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(art_colors::kCardBorder, 1));
    painter.setBrush(face);
    // The half-pixel offset and the size one pixel smaller keep the 1-pixel border on whole pixels
    // and inside the image.
    painter.drawRoundedRect(QRectF(QPointF(0.5, 0.5), kCardSize - QSizeF(1, 1)), kCornerRadius,
                            kCornerRadius);
    return image;
}

QColor suitColor(Suit suit) {
    return isRedSuit(suit) ? art_colors::kSuitRed : art_colors::kSuitBlack;
}

void drawBothEnds(QPainter& painter, const std::function<void()>& draw) {
    draw();
    // save and restore bracket the half turn, so the painter's transform goes back to what the
    // caller had.
    painter.save();
    painter.translate(kCardCentre);
    painter.rotate(180);
    painter.translate(-kCardCentre);
    draw();
    painter.restore();
}

void drawCornerIndex(QPainter& painter, const QString& rank, Suit suit) {
    const QColor color = suitColor(suit);
    drawBothEnds(painter, [&] {
        drawFittedText(painter, kRankBox, rank, artFont(Typeface::SansBold, 16), color,
                       Qt::AlignHCenter, 0.7);
        // Antialiasing is switched on before the suit symbol in both passes, so its curves are
        // smoothed whatever hints the caller's painter carried.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(suitPath(suit, kIndexSuitBox), color);
    });
}
