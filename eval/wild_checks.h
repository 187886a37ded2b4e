#pragma once

// The completion checks for hands with one or two wild cards, shared by the joker and the
// deuces-wild evaluators. Each check takes the code-sorted hand (natural cards first, wild cards
// last) and the owning evaluator's wild-card count, asks that count itself, and answers false
// when the hand holds fewer wild cards than it needs. Checks only read the hand.

#include <type_traits>

#include "eval/card_values.h"

// The owning evaluator's count of the wild cards in a code-sorted hand.
template <typename F>
concept WildCounter = std::is_invocable_r_v<int, const F&, const FiveCards&>;

namespace wild_checks {

namespace detail {

inline bool isRoyalRank(int16_t value) {
    return value == kAce || (value >= kTen && value <= kKing);
}

// The first `naturals` values of an ascending list are different royal ranks.
inline bool areDifferentRoyalRanks(const ValueList& values, int naturals) {
    for (int i = 0; i < naturals; ++i) {
        if (!detail::isRoyalRank(values[i]))
            return false;
        if (i > 0 && values[i] == values[i - 1])
            return false;
    }
    return true;
}

// The first `naturals` values of an ascending list are different and span at most five ranks,
// so the wild cards can fill the gaps and ends to five consecutive values.
inline bool fitInFiveRanks(const ValueList& values, int naturals) {
    for (int i = 1; i < naturals; ++i) {
        if (values[i] == values[i - 1])
            return false;
    }
    return values[naturals - 1] - values[0] <= 4;
}

// The natural cards complete to a straight with the ace playing low, or else playing high.
inline bool completeToStraight(const FiveCards& hand, int naturals) {
    return fitInFiveRanks(sortedValues(hand), naturals) ||
           fitInFiveRanks(sortedValuesAcesHigh(hand), naturals);
}

// The natural cards at positions 0..naturals-1 share a suit.
inline bool shareSuit(const FiveCards& hand, int naturals) {
    for (int i = 1; i < naturals; ++i) {
        if (hand.suitAt(i) != hand.suitAt(0))
            return false;
    }
    return true;
}

}  // namespace detail

template <WildCounter CountWilds>
bool isFlushOneWild(const FiveCards& hand, const CountWilds& countWilds) {
    return countWilds(hand) >= 1 && detail::shareSuit(hand, 4);
}

template <WildCounter CountWilds>
bool isFlushTwoWilds(const FiveCards& hand, const CountWilds& countWilds) {
    return countWilds(hand) >= 2 && detail::shareSuit(hand, 3);
}

// One card completes the four natural values to five consecutive values.
template <WildCounter CountWilds>
bool isStraightOneWild(const FiveCards& hand, const CountWilds& countWilds) {
    return countWilds(hand) >= 1 && detail::completeToStraight(hand, 4);
}

// Two cards complete the three natural values to five consecutive values.
template <WildCounter CountWilds>
bool isStraightTwoWilds(const FiveCards& hand, const CountWilds& countWilds) {
    return countWilds(hand) >= 2 && detail::completeToStraight(hand, 3);
}

template <WildCounter CountWilds>
bool isStraightFlushOneWild(const FiveCards& hand, const CountWilds& countWilds) {
    const bool flush = isFlushOneWild(hand, countWilds);
    const bool straight = isStraightOneWild(hand, countWilds);
    return flush && straight;
}

template <WildCounter CountWilds>
bool isStraightFlushTwoWilds(const FiveCards& hand, const CountWilds& countWilds) {
    const bool straight = isStraightTwoWilds(hand, countWilds);
    const bool flush = isFlushTwoWilds(hand, countWilds);
    return straight && flush;
}

// The four natural cards share a suit and are four different royal ranks.
template <WildCounter CountWilds>
bool isWildRoyalOneWild(const FiveCards& hand, const CountWilds& countWilds) {
    return isFlushOneWild(hand, countWilds) &&
           detail::areDifferentRoyalRanks(sortedValues(hand), 4);
}

// The three natural cards share a suit and are three different royal ranks.
template <WildCounter CountWilds>
bool isWildRoyalTwoWilds(const FiveCards& hand, const CountWilds& countWilds) {
    return isFlushTwoWilds(hand, countWilds) &&
           detail::areDifferentRoyalRanks(sortedValues(hand), 3);
}

// Two neighbouring values of the sorted list are equal: with one wild card, two natural cards
// share a value.
template <WildCounter CountWilds>
bool isThreeOfAKindOneWild(const FiveCards& hand, const CountWilds& countWilds) {
    if (countWilds(hand) < 1)
        return false;
    const ValueList v = sortedValues(hand);
    return v[0] == v[1] || v[1] == v[2] || v[2] == v[3] || v[3] == v[4];
}

// With two wild cards, two of the three natural cards share a value.
template <WildCounter CountWilds>
bool isFourOfAKindTwoWilds(const FiveCards& hand, const CountWilds& countWilds) {
    if (countWilds(hand) < 2)
        return false;
    const ValueList v = sortedValues(hand);
    return v[0] == v[1] || v[1] == v[2];
}

// One of the four natural cards is a king or an ace.
template <WildCounter CountWilds>
bool isKingsOrBetterOneWild(const FiveCards& hand, const CountWilds& countWilds) {
    if (countWilds(hand) < 1)
        return false;
    for (int i = 0; i < 4; ++i) {
        const int16_t value = hand.valueAt(i);
        if (value == kKing || value == kAce)
            return true;
    }
    return false;
}

}  // namespace wild_checks
