#pragma once

// The pattern checks of a hand without wild cards. Each check reads the hand afresh and stands
// alone: it can be called in any order and never reorders the hand. On a hand with wild cards the
// value checks speak about the natural cards alone, since every wild value (15, 16) is above
// every natural value and matches none of them.

#include <string_view>

#include "eval/card_values.h"
#include "eval/hand_names.h"

namespace natural_checks {

// All five cards share a suit.
inline bool isFlush(FiveCards hand) {
    const int16_t suit = suitOf(hand[0]);
    return suitOf(hand[1]) == suit && suitOf(hand[2]) == suit && suitOf(hand[3]) == suit &&
           suitOf(hand[4]) == suit;
}

// The values are exactly A, 10, J, Q, K.
inline bool isRoyal(FiveCards hand) {
    const ValueList v = sortedValues(hand);
    return v[0] == kAce && v[1] == kTen && v[2] == kJack && v[3] == kQueen && v[4] == kKing;
}

// Five consecutive values, the ace playing low (A-2-3-4-5) or, through the royal pattern, high
// (10-J-Q-K-A). Nothing wraps around the ace.
inline bool isStraight(FiveCards hand) {
    const ValueList v = sortedValues(hand);
    const bool consecutive =
        v[1] == v[0] + 1 && v[2] == v[1] + 1 && v[3] == v[2] + 1 && v[4] == v[3] + 1;
    return consecutive || isRoyal(hand);
}

inline bool isFourOfAKind(FiveCards hand) {
    const ValueList v = sortedValues(hand);
    return (v[0] == v[1] && v[1] == v[2] && v[2] == v[3]) ||
           (v[1] == v[2] && v[2] == v[3] && v[3] == v[4]);
}

inline bool isFullHouse(FiveCards hand) {
    const ValueList v = sortedValues(hand);
    return (v[0] == v[1] && v[1] == v[2] && v[3] == v[4]) ||
           (v[0] == v[1] && v[2] == v[3] && v[3] == v[4]);
}

// True for any hand holding three cards of one value, full houses and fours included.
inline bool isThreeOfAKind(FiveCards hand) {
    const ValueList v = sortedValues(hand);
    return (v[0] == v[1] && v[1] == v[2]) || (v[1] == v[2] && v[2] == v[3]) ||
           (v[2] == v[3] && v[3] == v[4]);
}

// True for any hand holding two pairs, full houses and fours included.
inline bool isTwoPair(FiveCards hand) {
    const ValueList v = sortedValues(hand);
    return (v[0] == v[1] && (v[2] == v[3] || v[3] == v[4])) || (v[1] == v[2] && v[3] == v[4]);
}

// A pair of aces, or a pair of a value above pairThreshold.
inline bool isHighPair(FiveCards hand, int16_t pairThreshold) {
    const ValueList v = sortedValues(hand);
    if (v[0] == kAce && v[1] == kAce)
        return true;
    for (int i = 0; i < 4; ++i) {
        if (v[i] == v[i + 1] && v[i] > pairThreshold)
            return true;
    }
    return false;
}

// For a four-of-a-kind hand, in any order: "Four Aces", "Four of a Kind - 2,3,4" or
// "Four of a Kind - 5 to K" by the value of the four. Of any three cards of such a hand at least
// two belong to the four, so the first three cards decide.
inline std::string_view whatFlavorOfFourOfAKind(FiveCards hand) {
    const int16_t x = valueOf(hand[0]);
    const int16_t y = valueOf(hand[1]);
    const int16_t z = valueOf(hand[2]);
    const int16_t four = (x == y || x == z) ? x : y;
    if (four == kAce)
        return hand_names::kFourAces;
    if (four <= 4)
        return hand_names::kFourOfAKind234;
    return hand_names::kFourOfAKind5ToK;
}

}  // namespace natural_checks
