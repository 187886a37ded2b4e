#pragma once

// The colours of the table, shared by the pictures the asset generator draws and by the windows
// the game opens beside the table, so that they match. Free of Qt: each colour is a plain RGB
// triple that the caller turns into its own colour type.

#include <cstdint>

struct TableColour {
    uint8_t red;
    uint8_t green;
    uint8_t blue;

    // The colour as any type made from red, green and blue (QColor, for one).
    template <typename Colour>
    Colour as() const {
        return Colour(red, green, blue);
    }
};

namespace table_colours {

// The felt of the table, also the background of the card and pay-table boxes.
inline constexpr TableColour kFelt{0, 76, 7};
inline constexpr TableColour kGold{230, 184, 40};
inline constexpr TableColour kYellow{255, 222, 0};
inline constexpr TableColour kWhite{255, 255, 255};
inline constexpr TableColour kSuitRed{200, 0, 0};
// The navy panel of the pay table and its stripes.
inline constexpr TableColour kPanel{14, 20, 64};
inline constexpr TableColour kStripe{26, 34, 92};

}  // namespace table_colours
