#pragma once

// The decision orders that both wild evaluators apply to hands with one, two or no wild cards.
// In each order the first true row names the hand.

#include "core/hand_rank.h"
#include "eval/natural_checks.h"
#include "eval/natural_ranking.h"
#include "eval/wild_checks.h"

namespace wild_orders {

// A code-sorted hand with one wild card; HandRank::none when no row holds.
template <WildCounter CountWilds>
HandRank oneWildOrder(const FiveCards& hand, const CountWilds& countWilds) {
    using namespace wild_checks;
    if (isWildRoyalOneWild(hand, countWilds))
        return HandRank::wildRoyalFlush;
    if (natural_checks::isFourOfAKind(hand))
        return HandRank::fiveOfAKind;
    if (isStraightFlushOneWild(hand, countWilds))
        return HandRank::straightFlush;
    if (natural_checks::isThreeOfAKind(hand))
        return HandRank::fourOfAKind;
    if (natural_checks::isTwoPair(hand))
        return HandRank::fullHouse;
    if (isFlushOneWild(hand, countWilds))
        return HandRank::flush;
    if (isStraightOneWild(hand, countWilds))
        return HandRank::straight;
    if (isThreeOfAKindOneWild(hand, countWilds))
        return HandRank::threeOfAKind;
    if (isKingsOrBetterOneWild(hand, countWilds))
        return HandRank::kingsOrBetter;
    return HandRank::none;
}

// A code-sorted hand with two wild cards; never below "Three of a Kind".
template <WildCounter CountWilds>
HandRank twoWildsOrder(const FiveCards& hand, const CountWilds& countWilds) {
    using namespace wild_checks;
    if (isWildRoyalTwoWilds(hand, countWilds))
        return HandRank::wildRoyalFlush;
    if (natural_checks::isThreeOfAKind(hand))
        return HandRank::fiveOfAKind;
    if (isStraightFlushTwoWilds(hand, countWilds))
        return HandRank::straightFlush;
    if (isFourOfAKindTwoWilds(hand, countWilds))
        return HandRank::fourOfAKind;
    if (isFlushTwoWilds(hand, countWilds))
        return HandRank::flush;
    if (isStraightTwoWilds(hand, countWilds))
        return HandRank::straight;
    return HandRank::threeOfAKind;
}

// A hand without wild cards: the natural order with "Natural Royal Flush" at the top and a pair
// of kings or aces at the bottom.
inline HandRank noWildOrder(const FiveCards& hand) {
    return rankNaturalHand(hand, kKingsOrBetterRanking);
}

}  // namespace wild_orders
