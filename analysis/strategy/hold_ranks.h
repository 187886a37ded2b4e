#pragma once

// Ranks as the vocabulary of holds reads them: sets of ranks as bits, the ace high, and the
// straights a set of ranks can still make.

#include <array>
#include <cstdint>

#include "core/card_codes.h"

namespace hold_ranks {

// Ranks as bits: bit r for the natural value r (ace 1 .. king 13).
using RankBits = uint16_t;
constexpr RankBits bitOf(int rank) {
    return static_cast<RankBits>(1u << rank);
}
// The detail bit of a single card beside wild cards that makes a paying pair with one.
constexpr uint16_t kHighBit = 8;
constexpr RankBits kRoyalRanks =
    bitOf(kTen) | bitOf(kJack) | bitOf(kQueen) | bitOf(kKing) | bitOf(kAce);

// The ranks of a royal flush, ten first.
inline constexpr std::array<int, 5> kRoyalOrder{kTen, kJack, kQueen, kKing, kAce};

// The rank of a card where higher beats lower: the ace above the king.
constexpr int highRank(int rank) {
    return rank == kAce ? kAceHigh : rank;
}

// The number of straights (ace-to-five up to ten-to-ace) that hold every rank of the bits. Where
// the deuces are wild, a straight through the deuce is left out: only a wild card fills it.
inline int straightWays(RankBits ranks, bool wildDeuces) {
    int ways = 0;
    for (int low = wildDeuces ? kThree : kAce; low <= kTen; ++low) {
        uint32_t held = ranks;
        if (low == kTen && (held & bitOf(kAce)) != 0)
            held = (held & ~uint32_t{bitOf(kAce)}) | (1u << kAceHigh);
        const uint32_t window = 0x1fu << low;
        if ((held & ~window) == 0)
            ++ways;
    }
    return ways;
}

}  // namespace hold_ranks
