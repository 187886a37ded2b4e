#pragma once

// The decision orders that both wild evaluators apply to hands with one, two or no wild cards.
// In each order the first true row names the hand.

#include <string_view>

#include "eval/hand_names.h"
#include "eval/natural_checks.h"
#include "eval/natural_ranking.h"
#include "eval/wild_checks.h"

namespace wild_orders {

// A code-sorted hand with one wild card; the empty name when no row holds.
template <WildCounter CountWilds>
std::string_view oneWildOrder(const FiveCards& hand, const CountWilds& countWilds) {
    using namespace hand_names;
    using namespace wild_checks;
    if (isWildRoyalOneWild(hand, countWilds))
        return kWildRoyalFlush;
    if (natural_checks::isFourOfAKind(hand))
        return kFiveOfAKind;
    if (isStraightFlushOneWild(hand, countWilds))
        return kStraightFlush;
    if (natural_checks::isThreeOfAKind(hand))
        return kFourOfAKind;
    if (natural_checks::isTwoPair(hand))
        return kFullHouse;
    if (isFlushOneWild(hand, countWilds))
        return kFlush;
    if (isStraightOneWild(hand, countWilds))
        return kStraight;
    if (isThreeOfAKindOneWild(hand, countWilds))
        return kThreeOfAKind;
    if (isKingsOrBetterOneWild(hand, countWilds))
        return kKingsOrBetter;
    return kNone;
}

// A code-sorted hand with two wild cards; never below "Three of a Kind".
template <WildCounter CountWilds>
std::string_view twoWildsOrder(const FiveCards& hand, const CountWilds& countWilds) {
    using namespace hand_names;
    using namespace wild_checks;
    if (isWildRoyalTwoWilds(hand, countWilds))
        return kWildRoyalFlush;
    if (natural_checks::isThreeOfAKind(hand))
        return kFiveOfAKind;
    if (isStraightFlushTwoWilds(hand, countWilds))
        return kStraightFlush;
    if (isFourOfAKindTwoWilds(hand, countWilds))
        return kFourOfAKind;
    if (isFlushTwoWilds(hand, countWilds))
        return kFlush;
    if (isStraightTwoWilds(hand, countWilds))
        return kStraight;
    return kThreeOfAKind;
}

// A hand without wild cards: the natural order with "Natural Royal Flush" at the top and a pair
// of kings or aces at the bottom.
inline std::string_view noWildOrder(const FiveCards& hand) {
    return rankNaturalHand(hand, kKingsOrBetterRanking);
}

}  // namespace wild_orders
