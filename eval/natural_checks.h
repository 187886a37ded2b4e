#pragma once

// The pattern checks of a hand without wild cards. Each check reads the hand afresh and stands
// alone: it can be called in any order and never reorders the hand. On a hand with wild cards the
// value checks speak about the natural cards alone, since every wild value (15, 16) is above
// every natural value and matches none of them.

#include "core/hand_rank.h"
#include "eval/card_values.h"

namespace natural_checks {

// All five cards share a suit.
inline bool isFlush(const FiveCards& hand) {
    const int16_t suit = hand.suitAt(0);
    return hand.suitAt(1) == suit && hand.suitAt(2) == suit && hand.suitAt(3) == suit &&
           hand.suitAt(4) == suit;
}

namespace detail {

// An ascending value list is exactly A, 10, J, Q, K.
inline bool isRoyalPattern(const ValueList& v) {
    return v[0] == kAce && v[1] == kTen && v[2] == kJack && v[3] == kQueen && v[4] == kKing;
}

}  // namespace detail

// The values are exactly A, 10, J, Q, K.
inline bool isRoyal(const FiveCards& hand) {
    return detail::isRoyalPattern(sortedValues(hand));
}

// Five consecutive values, the ace playing low (A-2-3-4-5) or, through the royal pattern, high
// (10-J-Q-K-A). Nothing wraps around the ace.
inline bool isStraight(const FiveCards& hand) {
    const ValueList v = sortedValues(hand);
    const bool consecutive =
        v[1] == v[0] + 1 && v[2] == v[1] + 1 && v[3] == v[2] + 1 && v[4] == v[3] + 1;
    return consecutive || detail::isRoyalPattern(v);
}

inline bool isFourOfAKind(const FiveCards& hand) {
    const ValueList v = sortedValues(hand);
    return (v[0] == v[1] && v[1] == v[2] && v[2] == v[3]) ||
           (v[1] == v[2] && v[2] == v[3] && v[3] == v[4]);
}

inline bool isFullHouse(const FiveCards& hand) {
    const ValueList v = sortedValues(hand);
    return (v[0] == v[1] && v[1] == v[2] && v[3] == v[4]) ||
           (v[0] == v[1] && v[2] == v[3] && v[3] == v[4]);
}

// True for any hand holding three cards of one value, full houses and fours included.
inline bool isThreeOfAKind(const FiveCards& hand) {
    const ValueList v = sortedValues(hand);
    return (v[0] == v[1] && v[1] == v[2]) || (v[1] == v[2] && v[2] == v[3]) ||
           (v[2] == v[3] && v[3] == v[4]);
}

// True for any hand holding two pairs, full houses and fours included.
inline bool isTwoPair(const FiveCards& hand) {
    const ValueList v = sortedValues(hand);
    return (v[0] == v[1] && (v[2] == v[3] || v[3] == v[4])) || (v[1] == v[2] && v[3] == v[4]);
}

// A pair of aces, or a pair of a value above pairThreshold.
inline bool isHighPair(const FiveCards& hand, int16_t pairThreshold) {
    const ValueList v = sortedValues(hand);
    if (v[0] == kAce && v[1] == kAce)
        return true;
    for (int i = 0; i < 4; ++i) {
        if (v[i] == v[i + 1] && v[i] > pairThreshold)
            return true;
    }
    return false;
}

// For a four-of-a-kind hand, in any order: four aces, four of 2 to 4 or four of 5 to king, by
// the value of the four. Of any three cards of such a hand at least
// two belong to the four, so the first three cards decide.
inline HandRank whatFlavorOfFourOfAKind(const FiveCards& hand) {
    const int16_t x = hand.valueAt(0);
    const int16_t y = hand.valueAt(1);
    const int16_t z = hand.valueAt(2);
    const int16_t four = (x == y || x == z) ? x : y;
    if (four == kAce)
        return HandRank::fourAces;
    if (four < kFive)
        return HandRank::fourOfAKind234;
    return HandRank::fourOfAKind5ToK;
}

}  // namespace natural_checks
