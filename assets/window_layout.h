#pragma once

// Where the main window's controls lie, in twips as the window is laid out (15 twips to a pixel),
// for the pictures that must line up with them.

#include <QRectF>
#include <array>

namespace window_layout {

inline constexpr int kTwipsPerPixel = 15;

// A control's rectangle in pixels from its left, top, width and height in twips.
constexpr QRectF fromTwips(int left, int top, int width, int height) {
    return QRectF(qreal(left) / kTwipsPerPixel, qreal(top) / kTwipsPerPixel,
                  qreal(width) / kTwipsPerPixel, qreal(height) / kTwipsPerPixel);
}

inline constexpr QRectF kFirstGameButton = fromTwips(120, 515, 975, 720);
inline constexpr QRectF kLastGameButton = fromTwips(7500, 515, 975, 720);

// Card rows, top row (hand 3) first: the leftmost and the rightmost card of each.
inline constexpr std::array<QRectF, 3> kFirstCards{fromTwips(240, 1350, 1395, 2040),
                                                   fromTwips(240, 3515, 1395, 2040),
                                                   fromTwips(240, 5715, 1395, 2040)};
inline constexpr std::array<QRectF, 3> kLastCards{fromTwips(6840, 1350, 1395, 2040),
                                                  fromTwips(6840, 3515, 1395, 2040),
                                                  fromTwips(6840, 5715, 1395, 2040)};

// The bet display of each hand, top row (hand 3) first.
inline constexpr std::array<QRectF, 3> kHandBetDisplays{fromTwips(8480, 3120, 495, 195),
                                                        fromTwips(8480, 5300, 495, 195),
                                                        fromTwips(8480, 7450, 495, 195)};

inline constexpr QRectF kBetDisplay = fromTwips(11040, 6150, 975, 195);
inline constexpr QRectF kLastWinDisplay = fromTwips(11040, 6460, 975, 195);
inline constexpr QRectF kBalanceDisplay = fromTwips(11040, 6770, 975, 195);

// The command buttons along the bottom, from Cash Out on the left to Deal on the right.
inline constexpr QRectF kCommandRow = fromTwips(240, 8615, 6840 + 1335 - 240, 375);

}  // namespace window_layout
