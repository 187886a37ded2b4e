#pragma once

// Where the controls of the main window lie, in twips. The window places its controls here and the
// painted table background lines its captions up with them, so both read these positions. Arrays
// run left to right; hand-indexed arrays run from hand 1 (bottom row) to hand 3 (top row).

#include <array>
#include <cstddef>

#include "core/dealer.h"
#include "ui/twips_rect.h"

inline constexpr int kGameButtonCount = 8;
inline constexpr int kHandCount = 3;

// A row of controls that share a top, a width and a height, given by their lefts.
template <std::size_t count>
struct TwipsRow {
    std::array<int, count> lefts;
    int top;
    int width;
    int height;

    constexpr TwipsRect at(std::size_t index) const { return {lefts[index], top, width, height}; }
    constexpr TwipsRect front() const { return at(0); }
    constexpr TwipsRect back() const { return at(count - 1); }
};

namespace window_layout {

// The window's client area; the felt background picture covers it.
inline constexpr TwipsRect kClientArea{0, 0, 12315, 9105};

// Hand 1 sets its second card a little further right than the rows above it.
inline constexpr std::array<int, kHandSize> kCardLefts{240, 1890, 3540, 5190, 6840};
inline constexpr std::array<int, kHandSize> kHand1CardLefts{240, 1920, 3540, 5190, 6840};
inline constexpr int kCardWidth = 1395;
inline constexpr int kCardHeight = 2040;
inline constexpr std::array<TwipsRow<kHandSize>, kHandCount> kCardRows{{
    {kHand1CardLefts, 5715, kCardWidth, kCardHeight},
    {kCardLefts, 3515, kCardWidth, kCardHeight},
    {kCardLefts, 1350, kCardWidth, kCardHeight},
}};
inline constexpr TwipsRow<kHandSize> kHoldMarkers{{330, 2010, 3630, 5280, 6930}, 7380, 1215, 450};
inline constexpr TwipsRow<kHandSize> kHoldButtons{{517, 2197, 3817, 5467, 7117}, 7845, 840, 480};

// In the order of kGames.
inline constexpr TwipsRow<kGameButtonCount> kGameButtons{
    {120, 1174, 2228, 3282, 4336, 5390, 6444, 7500}, 515, 975, 720};

// The banner that names a hand's win, over the middle of its card row.
inline constexpr std::array<TwipsRect, kHandCount> kResultBanners{{
    {1770, 6600, 4935, 840},
    {1770, 4560, 4935, 840},
    {1770, 2280, 4935, 840},
}};

// The bet of each hand, at the right end of its card row.
inline constexpr std::array<TwipsRect, kHandCount> kHandBetDisplays{{
    {8480, 7450, 495, 195},
    {8480, 5300, 495, 195},
    {8480, 3120, 495, 195},
}};
inline constexpr TwipsRect kBetDisplay{11040, 6150, 975, 195};
inline constexpr TwipsRect kLastWinDisplay{11040, 6460, 975, 195};
inline constexpr TwipsRect kBalanceDisplay{11040, 6770, 975, 195};

inline constexpr TwipsRect kPayTable{9240, 360, 2805, 5400};

// A command button in the row along the bottom, which share a top and a height.
constexpr TwipsRect commandButton(int left, int width) {
    return {left, 8615, width, 375};
}

// From Cash Out on the left to Deal on the right.
inline constexpr TwipsRect kCashOutButton = commandButton(240, 1095);
inline constexpr TwipsRect kSpeedButton = commandButton(1440, 1095);
inline constexpr TwipsRect kAboutButton = commandButton(2640, 1095);
inline constexpr TwipsRect kBetOneButton = commandButton(3900, 1215);
inline constexpr TwipsRect kMaxBetButton = commandButton(5310, 1335);
inline constexpr TwipsRect kDealButton = commandButton(6840, 1335);

// On the right, below the displays; the Test button lies below the window's edge.
inline constexpr TwipsRect kSoundList{10560, 7440, 1455, 315};
inline constexpr TwipsRect kResetButton{10560, 7920, 1455, 375};
inline constexpr TwipsRect kTestButton{9480, 9240, 1815, 615};

}  // namespace window_layout
