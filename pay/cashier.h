#pragma once

// Turns a hand's pay class and the bet on the hand into the credits won, by the game's table.

#include <cstdint>

#include "core/game.h"

class PayTable;

class cCashier {
public:
    // Credits won by a hand of that pay class at that bet (0..5) in the game: the bet times the
    // row's amount per credit; 0 for the losing class. Reads nothing but its arguments, so any
    // thread may call it.
    int32_t payout(PayClass payClass, int16_t bet, const Game& game) const;

    // The same by a pay table: the bet times what the row pays per credit at that bet.
    int32_t payout(PayClass payClass, int16_t bet, const PayTable& table) const;
};
