#pragma once

// Turns a hand name and the bet on the hand into the credits won, by the selected game's table.

#include <cstdint>
#include <span>
#include <string_view>

#include "pay/pay_tables.h"

class cCashier {
public:
    // Credits won by a hand of that name at that bet (1..5) in the game gameVariant selects:
    // bet times the row's multiplier; 0 for a name the table does not list (compared exactly),
    // for the empty name and for an unknown game.
    int16_t payout(std::string_view handName, int16_t bet) const;

private:
    int16_t payJacksOrBetter(std::string_view handName, int16_t bet) const;
    int16_t payBonusPoker(std::string_view handName, int16_t bet) const;
    int16_t payDoubleBonusPoker(std::string_view handName, int16_t bet) const;
    int16_t payJokerPoker(std::string_view handName, int16_t bet) const;
    int16_t payDoubleJokerPoker(std::string_view handName, int16_t bet) const;
    int16_t payDeucesWild(std::string_view handName, int16_t bet) const;
    int16_t payTensOrBetter(std::string_view handName, int16_t bet) const;
    int16_t payDeucesAndJoker(std::string_view handName, int16_t bet) const;

    static int16_t payFrom(std::span<const PayRow> rows, std::string_view handName, int16_t bet);
};
