/*
 * Paints the two jokers and the card back over blankCard. drawJoker takes a colour set from
 * jokerColours and passes it on. drawJokerLetters writes JOKER down the top-left corner and,
 * through drawBothEnds, up the bottom-right. drawJesterCap draws three horns with bells, a band of
 * diamonds and a star. drawCardBack fills an inset red field, clips a crossing lattice to it, then
 * adds a gold frame and a spade medallion.
 */
#include "assets/card_specials.h"

#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QtMath>

#include "art/art_fonts.h"
#include "art/fitted_text.h"
#include "assets/card_canvas.h"

namespace {

struct JokerColours {
    QColor letters;
    QColor outerHorns;
    QColor middleHorn;
    QColor bells;
};

JokerColours jokerColours(Joker joker) {
    if (joker == Joker::Red) {
        // The red joker uses suit red for its letters and side horns and gold for the middle horn
        // and bells. Any other value gets the black joker's dark and silver tones.
        return {art_colors::kSuitRed, art_colors::kSuitRed, art_colors::kGold, art_colors::kGold};
    }
    return {art_colors::kSuitBlack, QColor(40, 40, 40), QColor(170, 170, 180),
            QColor(200, 200, 210)};
}

QPainterPath star(const QPointF& centre, qreal outerRadius, qreal innerRadius) {
    QPainterPath path;
    // Ten vertices alternate between the outer and inner radius, 36 degrees apart, starting
    // straight up at -90 degrees. This gives five points.
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? outerRadius : innerRadius;
        const qreal angle = qDegreesToRadians(-90.0 + 36.0 * i);
        const QPointF point = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

void drawJokerLetters(QPainter& painter, const QColor& color) {
    const QString word = QStringLiteral("JOKER");
    drawBothEnds(painter, [&] {
        for (int i = 0; i < word.size(); ++i) {
            // Each letter has its own 10-pixel box, stepped 10.5 pixels down. J starts at y 5, O
            // at 15.5 and R at 5 + 10.5 * 4 = 47.
            drawFittedText(painter, QRectF(2, 5 + 10.5 * i, 16, 10), word.mid(i, 1),
                           artFont(Typeface::SansBold, 11), color);
        }
    });
}

void drawJesterCap(QPainter& painter, const JokerColours& colours) {
    // All three horns are closed Bezier outlines that start and end on the band at y 86. The side
    // horns mirror each other about x 46.5, since 27 + 66 = 93 and 16 + 77 = 93.
    QPainterPath leftHorn;
    leftHorn.moveTo(27, 86);
    leftHorn.cubicTo(22, 70, 12, 60, 16, 42);
    leftHorn.cubicTo(28, 52, 36, 66, 42, 86);
    leftHorn.closeSubpath();
    QPainterPath middleHorn;
    middleHorn.moveTo(36, 86);
    middleHorn.cubicTo(35, 62, 40, 40, 46.5, 24);
    middleHorn.cubicTo(53, 40, 58, 62, 57, 86);
    middleHorn.closeSubpath();
    QPainterPath rightHorn;
    rightHorn.moveTo(66, 86);
    rightHorn.cubicTo(71, 70, 81, 60, 77, 42);
    rightHorn.cubicTo(65, 52, 57, 66, 51, 86);
    rightHorn.closeSubpath();

    const QPen outline(art_colors::kBlack, 1);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outline);
    painter.setBrush(colours.outerHorns);
    painter.drawPath(leftHorn);
    painter.drawPath(rightHorn);
    // The middle horn is drawn after the side horns, so it overlaps their inner edges.
    painter.setBrush(colours.middleHorn);
    painter.drawPath(middleHorn);

    painter.setBrush(colours.bells);
    // The bells sit on the horn tips, which are the end points of each horn's first curve.
    for (const QPointF& tip : {QPointF(16, 42), QPointF(46.5, 24), QPointF(77, 42)}) {
        painter.drawEllipse(tip, 4.5, 4.5);
    }

    const QRectF band(24, 84, 45, 10);
    painter.setBrush(art_colors::kBlack);
    painter.drawRoundedRect(band, 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.bells);
    // Four diamonds are centred on the band's middle line, starting 8 pixels in and spaced 9.7
    // apart: x 32, 41.7, 51.4 and 61.1.
    for (int i = 0; i < 4; ++i) {
        const QPointF centre(band.left() + 8 + i * 9.7, band.center().y());
        painter.drawPath(suitPath(Suit::Diamonds, QRectF(centre - QPointF(3, 3.5), QSizeF(6, 7))));
    }

    painter.setPen(outline);
    painter.setBrush(colours.middleHorn);
    // The star sits below the band on the card's vertical centre line, filled in the middle horn's
    // colour.
    painter.drawPath(star(QPointF(kCardCentre.x(), 109), 10, 4.2));
}

}  // namespace

QImage drawJoker(Joker joker) {
    const JokerColours colours = jokerColours(joker);
    QImage image = blankCard();
    QPainter painter(&image);
    drawJokerLetters(painter, colours.letters);
    drawJesterCap(painter, colours);
    return image;
}

QImage drawCardBack() {
    QImage image = blankCard();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF field = QRectF(QPointF(0, 0), kCardSize).adjusted(5, 5, -5, -5);
    QPainterPath fieldPath;
    fieldPath.addRoundedRect(field, 4, 4);
    painter.fillPath(fieldPath, QColor(150, 14, 30));

    painter.save();
    // Clipping to the rounded field keeps the lattice off the white rim and out of the corners.
    painter.setClipPath(fieldPath);
    painter.setPen(QPen(QColor(205, 70, 80), 1));
    constexpr qreal kSpacing = 8;
    // The offsets start a card-height to the left and run past width plus height. That way both
    // families of 45-degree lines cover the whole field, and the clip trims the excess.
    for (qreal offset = -kCardSize.height(); offset < kCardSize.width() + kCardSize.height();
         offset += kSpacing) {
        painter.drawLine(QPointF(offset, 0), QPointF(offset + kCardSize.height(), 136));
        painter.drawLine(QPointF(offset, 136), QPointF(offset + kCardSize.height(), 0));
    }
    painter.restore();

    painter.setPen(QPen(art_colors::kGold, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(field.adjusted(3, 3, -3, -3), 3, 3);

    // A 44 by 56 oval centred on the card; the spade fills its middle 24 by 32.
    const QRectF medallion(kCardCentre - QPointF(22, 28), QSizeF(44, 56));
    painter.setPen(QPen(art_colors::kGold, 2));
    painter.setBrush(QColor(120, 8, 24));
    painter.drawEllipse(medallion);
    painter.fillPath(suitPath(Suit::Spades, medallion.adjusted(10, 12, -10, -12)),
                     art_colors::kGold);
    return image;
}
