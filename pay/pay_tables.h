#pragma once

// The pay tables of the eight games: the only copy of the numbers. The cashier pays from them and
// the pay-table pictures are drawn from them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

struct PayRow {
    std::string_view handName;
    int16_t perCredit;  // payout = bet * perCredit
};

// The rows of a game's table, in the order the cashier compares names (strongest hand first).
// Empty for a code outside 333..340.
std::span<const PayRow> payTableRows(int32_t variant);

// The first of the rows that names the hand, compared exactly (case and spaces count), as an
// index into rows; rows.size() when none does, as for the empty name of a losing hand.
size_t payRowOf(std::span<const PayRow> rows, std::string_view handName);
