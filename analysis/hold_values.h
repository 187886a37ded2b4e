#pragma once

// The exact value of every way to play five dealt cards: each of the 32 holds, from drawing all
// five to keeping all five.

#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <span>

#include "analysis/game_tables.h"

using Deal = std::array<int16_t, 5>;

// What keeping some of the dealt cards and drawing the rest is worth. Every draw of the missing
// cards from the deck less the five dealt cards is equally likely.
struct HoldValue {
    uint8_t heldMask = 0;   // bit p set: the card at position p of the deal is kept
    int64_t totalPay = 0;   // the pay for one credit, summed over every possible draw
    int64_t drawCount = 0;  // the number of possible draws: C(cards left in the deck, 5 - held)
    std::array<int32_t, kMaxPayClasses> outcomes{};  // how many of the draws end in each class

    int heldCount() const { return std::popcount(heldMask); }
    bool holds(int position) const { return (heldMask >> position & 1) != 0; }
    // The expected payout for one credit bet; for comparisons use compareValues, which is exact.
    double perCredit() const {
        return static_cast<double>(totalPay) / static_cast<double>(drawCount);
    }
};

// Orders two holds by their value exactly (the pay per draw, as fractions).
std::strong_ordering compareValues(const HoldValue& a, const HoldValue& b);

// The 32 holds of five different dealt codes of the game's deck, in any order, best first.
// Holds of equal value stand in this order: the one that keeps fewer cards first, then the one
// whose mask is lower, so the first hold is the best hold the analysis recommends.
std::array<HoldValue, 32> rankHolds(const GameTables& tables, const Deal& dealt);

// The 32 holds of the deal, indexed by their mask (bit p = position p kept), unranked.
std::array<HoldValue, 32> valueHolds(const GameTables& tables, const Deal& dealt);

// Whether a should stand before b among holds: better value, then the tie rule above.
bool ranksBefore(const HoldValue& a, const HoldValue& b);

// The hold that rankHolds puts first, found among holds in any order without sorting them.
const HoldValue& bestHold(std::span<const HoldValue, 32> holds);
