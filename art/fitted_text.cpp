/*
 * Letters text by turning it into a painter path and filling it, scaled to fit its box. inkWidth
 * measures the same path, so callers size columns by the same ink the drawing uses.
 */
#include "art/fitted_text.h"

#include <QFontMetricsF>
#include <QPainterPath>

void drawFittedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                    const QColor& color, Qt::Alignment alignment, qreal minStretch) {
    QPainterPath outline;
    outline.addText(0, 0, font, text);
    const QRectF ink = outline.boundingRect();
    if (ink.isEmpty())
        return;

    // Example: ink 200 wide in a box of 150 gives fit 0.75, and with minStretch 0.75 the height
    // stays whole. A fit of 0.6 instead scales the height by 0.6 / 0.75 = 0.8.
    const qreal fit = qMin<qreal>(1.0, box.width() / ink.width());
    const qreal scaleX = fit;
    const qreal scaleY = fit < minStretch ? fit / minStretch : 1.0;
    const qreal width = ink.width() * scaleX;

    qreal left = box.left() + (box.width() - width) / 2;
    if (alignment & Qt::AlignLeft)
        left = box.left();
    if (alignment & Qt::AlignRight)
        left = box.right() - width;
    const qreal capHeight = QFontMetricsF(font).capHeight() * scaleY;
    const qreal baseline = box.center().y() + capHeight / 2;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(left, baseline);
    painter.scale(scaleX, scaleY);
    painter.translate(-ink.left(), 0);
    painter.fillPath(outline, color);
    painter.restore();
}

qreal inkWidth(const QString& text, const QFont& font) {
    QPainterPath outline;
    outline.addText(0, 0, font, text);
    return outline.boundingRect().width();
}
