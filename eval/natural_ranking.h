#pragma once

// The decision order for a hand without wild cards, shared by the natural-deck evaluators and by
// the wild evaluators' hands that hold no wild card. Games differ only in the name of the royal
// flush and in the lowest paying pair.

#include <cstdint>
#include <string_view>

#include "eval/card_values.h"
#include "eval/hand_names.h"

struct NaturalRanking {
    std::string_view royalFlushName;
    // A pair pays when its value is above this, or when it is a pair of aces.
    int16_t pairThreshold;
    std::string_view highPairName;
};

inline constexpr NaturalRanking kJacksOrBetterRanking{hand_names::kRoyalFlush, kTen,
                                                      hand_names::kJacksOrBetter};
inline constexpr NaturalRanking kTensOrBetterRanking{hand_names::kRoyalFlush, kTen - 1,
                                                     hand_names::kTensOrBetter};
inline constexpr NaturalRanking kKingsOrBetterRanking{hand_names::kNaturalRoyalFlush, kQueen,
                                                      hand_names::kKingsOrBetter};

// The name of the hand under that ranking; the empty name for a losing hand. The hand is only
// read. With one deck of distinct cards a flush holds no pair, so the flush is tested first.
std::string_view rankNaturalHand(const FiveCards& hand, const NaturalRanking& ranking);
