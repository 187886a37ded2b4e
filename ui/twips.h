#pragma once

// Window layouts in twips, placed on whole pixels.

#include <QRect>

#include "ui/twips_rect.h"

// The nearest whole pixel to a non-negative length in twips.
constexpr int twipsToPixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// A rectangle given as left, top, width and height in twips.
constexpr QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

// The same for a rectangle of a window layout.
constexpr QRect twipsRect(const TwipsRect& rect) {
    return twipsRect(rect.left, rect.top, rect.width, rect.height);
}
