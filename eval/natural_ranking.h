#pragma once

// The decision order for a hand without wild cards, shared by the natural-deck evaluators and by
// the wild evaluators' hands that hold no wild card. Games differ only in the name of the royal
// flush and in the lowest paying pair.

#include <cstdint>

#include "core/hand_rank.h"
#include "eval/card_values.h"

struct NaturalRanking {
    HandRank royalFlush;
    // A pair pays when its value is above this, or when it is a pair of aces.
    int16_t pairThreshold;
    HandRank highPair;
};

inline constexpr NaturalRanking kJacksOrBetterRanking{HandRank::royalFlush, kTen,
                                                      HandRank::jacksOrBetter};
inline constexpr NaturalRanking kTensOrBetterRanking{HandRank::royalFlush, kTen - 1,
                                                     HandRank::tensOrBetter};
inline constexpr NaturalRanking kKingsOrBetterRanking{HandRank::naturalRoyalFlush, kQueen,
                                                      HandRank::kingsOrBetter};

// The hand under that ranking; HandRank::none for a losing hand. The hand is only read. With one
// deck of distinct cards a flush holds no pair, so the flush is tested first.
HandRank rankNaturalHand(const FiveCards& hand, const NaturalRanking& ranking);
