/*
 * Paints a result banner into a new image. It fills the band with teal, then adds lighter strips
 * on the top and left edges and darker strips on the bottom and right for a bevel, and two gold
 * rules inside. The capitalised text is fitted into the box twice.
 */
#include "assets/banner_art.h"

#include <QPainter>

#include "art/art_colors.h"
#include "art/art_fonts.h"
#include "art/fitted_text.h"

QImage drawBanner(const QString& text, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(art_colors::kTeal);
    QPainter painter(&image);
    const int width = size.width();
    const int height = size.height();
    painter.fillRect(0, 0, width, 3, QColor(90, 200, 200));
    painter.fillRect(0, height - 3, width, 3, QColor(0, 72, 72));
    painter.fillRect(0, 0, 2, height, QColor(90, 200, 200));
    painter.fillRect(width - 2, 0, 2, height, QColor(0, 72, 72));
    painter.fillRect(QRect(5, 5, width - 10, 1), art_colors::kGold);
    painter.fillRect(QRect(5, height - 6, width - 10, 1), art_colors::kGold);

    const QRectF textBox(14, 6, width - 28, height - 12);
    const QFont font = artFont(Typeface::SansBold, 26);
    const QString capitals = text.toUpper();
    // The dark copy goes down first, two pixels down-right, so the white text drawn next lies over
    // it as a shadow.
    drawFittedText(painter, textBox.translated(2, 2), capitals, font, QColor(0, 50, 50));
    drawFittedText(painter, textBox, capitals, font, art_colors::kWhite);
    return image;
}
