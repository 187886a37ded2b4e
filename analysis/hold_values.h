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
    int64_t totalPay = 0;   // what every possible draw pays by the amounts valued by, summed
    int64_t drawCount = 0;  // the number of possible draws: C(cards left in the deck, 5 - held)
    std::array<int32_t, kMaxPayClasses> outcomes{};  // how many of the draws end in each class

    int heldCount() const { return std::popcount(heldMask); }
    bool holds(int position) const { return (heldMask >> position & 1) != 0; }
    // The expected pay by the amounts valued by: per credit by a game's own amounts. For
    // comparisons use compareValues, which is exact.
    double expectedPay() const {
        return static_cast<double>(totalPay) / static_cast<double>(drawCount);
    }
};

// What a final hand of each pay class pays per credit in the game; 0 for the losing class and
// beyond.
PerClass payPerCredit(const Game& game);

// Orders two holds by their value exactly (the pay per draw, as fractions).
std::strong_ordering compareValues(const HoldValue& a, const HoldValue& b);

// The 32 holds of five different dealt codes of the game's deck, in any order, best first, each
// final hand paying what `pay` gives its class (by default what the tables' game pays per
// credit; at most 1,500,000 a class, 0 beyond the game's classes). Holds of equal value stand in
// this order: the one that keeps fewer cards first, then the one whose mask is lower, so the first
// hold is the best hold the analysis recommends.
std::array<HoldValue, 32> rankHolds(const GameTables& tables, const Deal& dealt);
std::array<HoldValue, 32> rankHolds(const GameTables& tables, const Deal& dealt,
                                    const PerClass& pay);

// The 32 holds of the deal, indexed by their mask (bit p = position p kept), unranked.
std::array<HoldValue, 32> valueHolds(const GameTables& tables, const Deal& dealt);
std::array<HoldValue, 32> valueHolds(const GameTables& tables, const Deal& dealt,
                                     const PerClass& pay);

// Whether a should stand before b among holds: better value, then the tie rule above.
bool ranksBefore(const HoldValue& a, const HoldValue& b);

// The hold that rankHolds puts first, found among holds in any order without sorting them.
const HoldValue& bestHold(std::span<const HoldValue, 32> holds);
