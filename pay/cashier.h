#pragma once

// Turns a hand name and the bet on the hand into the credits won, by the selected game's table.

#include <cstdint>
#include <string_view>

class cCashier {
public:
    // Credits won by a hand of that name at that bet (1..5) in the game gameVariant selects:
    // bet times the row's multiplier; 0 for a name the table does not list (compared exactly),
    // for the empty name and for an unknown game.
    int16_t payout(std::string_view handName, int16_t bet) const;

    // The same in the game of code variant, whatever game is selected; reads no global, so any
    // thread may call it.
    int16_t payout(std::string_view handName, int16_t bet, int32_t variant) const;
};
