#pragma once

// Reduction of a picture to the 256 colours a GIF can hold.

#include <QImage>

// The picture as an 8-bit indexed image without dithering. A picture of at most 256 colours keeps
// every colour exactly. A richer one is split by median cut into 256 groups of similar colours,
// each shown in its most frequent colour, so flat areas keep their exact colour and only the soft
// edges between them shift slightly. The same picture always gives the same palette.
QImage toIndexed256(const QImage& image);
