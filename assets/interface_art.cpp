/*
 * Paints the small window pictures: the HOLD marker, a spade window icon on a transparent ground,
 * and the About logo. The logo reuses drawNaturalCard and drawJoker, scaling the three cards down
 * and fanning them about a pivot below the image over the about background.
 */
#include "assets/interface_art.h"

#include <QPainter>
#include <QPainterPath>

#include "art/art_colors.h"
#include "art/art_fonts.h"
#include "art/fitted_text.h"
#include "assets/card_canvas.h"
#include "assets/card_faces.h"
#include "assets/card_specials.h"
#include "assets/suit_paths.h"

QImage drawHoldMarker() {
    QImage image(kHoldMarkerSize, QImage::Format_RGB32);
    image.fill(art_colors::kBlack);
    QPainter painter(&image);
    // The visible rectangle leaves out the column that the showing box cuts off, so both the
    // yellow fill and the word are placed within what is seen.
    const QRect visible(0, 0, kHoldMarkerSize.width() - 1, kHoldMarkerSize.height());
    painter.fillRect(visible.adjusted(2, 2, -1, -2), art_colors::kYellow);
    drawFittedText(painter, visible, QStringLiteral("HOLD"), artFont(Typeface::SansBold, 18),
                   art_colors::kBlack);
    return image;
}

QImage drawSpadeIcon() {
    QImage image(kIconSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(suitPath(Suit::Spades, QRectF(2, 2, 44, 44)), art_colors::kBlack);
    return image;
}

QImage drawAboutLogo() {
    QImage image(kAboutLogoSize, QImage::Format_RGB32);
    image.fill(kAboutBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // The cards turn about a point below the fan, like cards spread in one hand. Each is filled in
    // through its rounded outline, so the felt in the corners of the card pictures stays out.
    const QPointF pivot(88.5, 214);
    constexpr qreal kScale = 0.8;
    constexpr qreal kCardTop = 39;
    // The joker is painted second and the ace last, so the upright ace lies over the two tilted
    // cards.
    const QImage cards[] = {drawNaturalCard(13, Suit::Hearts), drawJoker(Joker::Red),
                            drawNaturalCard(1, Suit::Spades)};
    constexpr qreal kAngles[] = {-14, 14, 0};
    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(0.5, 0.5), QSizeF(kCardSize) - QSizeF(1, 1)), 6, 6);
    for (int i = 0; i < 3; ++i) {
        painter.save();
        painter.translate(pivot);
        painter.rotate(kAngles[i]);
        // After the turn about the pivot, this centres the scaled card on the pivot's x and puts
        // its top at y 39 when unturned. It moves left by 93 * 0.8 / 2 = 37.2 and up by 214 - 39 =
        // 175.
        painter.translate(-kCardSize.width() * kScale / 2, kCardTop - pivot.y());
        painter.scale(kScale, kScale);
        // A translucent copy of the outline, shifted 2.5 units down-right and painted first, forms
        // the card's shadow.
        painter.fillPath(outline.translated(2.5, 2.5), QColor(120, 40, 40, 110));
        // The card image, used as a brush under the same transform, lines up with the outline, so
        // only the rounded face is painted.
        painter.fillPath(outline, QBrush(cards[i]));
        painter.restore();
    }
    return image;
}
