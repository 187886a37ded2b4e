#pragma once

// Lengths in twips, the unit of the window layouts: 15 twips make one pixel at 96 dots per inch.
// Free of Qt, so that programs without a user interface can share the layouts.

inline constexpr int kTwipsPerPixel = 15;

// A rectangle as its left, top, width and height in twips.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;

    constexpr int right() const { return left + width; }
};
