#pragma once

// What the game makes of one hand: its name and what it pays at each bet.

#include <array>
#include <cstdint>
#include <ostream>
#include <string_view>

#include "pay/pay_table.h"

struct HandReport {
    std::string_view handName;       // empty for a losing hand
    std::array<int32_t, 5> payouts;  // for bets of 1 to 5 credits
};

// Names the five codes (each within the game's deck, all different) through the evaluator
// front; the payouts come from the cashier, by the table.
HandReport reportHand(const PayTable& table, std::array<int16_t, 5> codes);

// "NAME<TAB>P1<TAB>P2<TAB>P3<TAB>P4<TAB>P5", with "(none)" for a losing hand.
void printHandReport(std::ostream& out, const HandReport& report);
