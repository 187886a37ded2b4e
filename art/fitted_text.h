#pragma once

// One line of text drawn as filled outlines into a box, the way every caption of the generated
// pictures is lettered.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

// Draws text in the font and colour, its capitals centred on the box's vertical middle and
// placed by the horizontal part of the alignment. A text wider than the box is first narrowed,
// down to minStretch of its width, and then scaled down as a whole until it fits.
void drawFittedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                    const QColor& color, Qt::Alignment alignment = Qt::AlignHCenter,
                    qreal minStretch = 0.75);

// The width the text's ink takes in the font, before any narrowing.
qreal inkWidth(const QString& text, const QFont& font);
