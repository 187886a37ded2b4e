/*
 * Paints a button face in one of three looks. A rounded rectangle is shaded top to bottom by a
 * gradient over the felt, an inner rim line is drawn inside it, and the label lines are stacked in
 * rows of equal height. faceColours chooses the gradient ends and the rim colour, drawButton lays
 * down the shapes, and drawLines fits each text line into its row.
 */
#include "assets/button_art.h"

#include <QLinearGradient>
#include <QPainter>

#include "art/art_colors.h"
#include "art/art_fonts.h"
#include "art/fitted_text.h"

namespace {

constexpr qreal kCornerRadius = 7;

struct FaceColours {
    QColor top;
    QColor bottom;
    QColor rim;
};

// Up runs from light to darker with a white rim, Down runs from dark to lighter with a dark rim,
// and Disabled is flat grey. The empty return after the switch is reached only for a value outside
// the enum.
FaceColours faceColours(ButtonLook look) {
    switch (look) {
        case ButtonLook::Up:
            return {QColor(244, 244, 244), QColor(172, 172, 172), QColor(255, 255, 255)};
        case ButtonLook::Down:
            return {QColor(128, 128, 128), QColor(168, 168, 168), QColor(96, 96, 96)};
        case ButtonLook::Disabled:
            return {QColor(200, 200, 200), QColor(200, 200, 200), QColor(214, 214, 214)};
    }
    return {};
}

void drawLines(QPainter& painter, const QRectF& area, const QStringList& lines, ButtonLook look) {
    // Labels of two or more lines get the smaller size so they fit the shared height. On a
    // 48-pixel game button the text area is 47 - 8 = 39 pixels tall, so two lines get rows of 19.5
    // each.
    const int fontSize = lines.size() > 1 ? 12 : 15;
    const QFont font = artFont(Typeface::SansBold, fontSize);
    const qreal lineHeight = area.height() / lines.size();
    for (int i = 0; i < lines.size(); ++i) {
        const QRectF box(area.left(), area.top() + i * lineHeight, area.width(), lineHeight);
        if (look == ButtonLook::Disabled) {
            // Disabled letters look engraved: a white copy one pixel down-right sits under the
            // grey letters.
            drawFittedText(painter, box.translated(1, 1), lines[i], font, art_colors::kWhite);
            drawFittedText(painter, box, lines[i], font, QColor(140, 140, 140));
        } else {
            drawFittedText(painter, box, lines[i], font, art_colors::kBlack);
        }
    }
}

}  // namespace

QImage drawButton(QSize size, const QStringList& lines, ButtonLook look) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(art_colors::kFelt);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const FaceColours colours = faceColours(look);
    // The half-pixel inset puts the 1-pixel outline on whole pixels instead of smearing it across
    // two.
    const QRectF outer = QRectF(QPointF(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient shading(outer.topLeft(), outer.bottomLeft());
    shading.setColorAt(0, colours.top);
    shading.setColorAt(1, colours.bottom);
    painter.setPen(QPen(QColor(30, 30, 30), 1));
    painter.setBrush(shading);
    painter.drawRoundedRect(outer, kCornerRadius, kCornerRadius);

    // The rim light falls on the upper edge of a raised face and on the lower edge of a sunken one.
    const QRectF rim = outer.adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(colours.rim, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rim, kCornerRadius - 1.5, kCornerRadius - 1.5);

    // The text area is 5 pixels in from the sides and 4 from the top and bottom. Down then shifts
    // it one more pixel right and down to match the pressed-in face.
    QRectF textArea = outer.adjusted(5, 4, -5, -4);
    if (look == ButtonLook::Down)
        textArea.translate(1, 1);
    drawLines(painter, textArea, lines, look);
    return image;
}
