#pragma once

// Window layouts are given in twips: 15 twips make one pixel at 96 dots per inch.

#include <QRect>

inline constexpr int kTwipsPerPixel = 15;

// The nearest whole pixel to a non-negative length in twips.
constexpr int twipsToPixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// A rectangle given as left, top, width and height in twips.
constexpr QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}
