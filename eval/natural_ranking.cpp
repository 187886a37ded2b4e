#include "eval/natural_ranking.h"

#include "eval/natural_checks.h"

using namespace natural_checks;

HandRank rankNaturalHand(const FiveCards& hand, const NaturalRanking& ranking) {
    if (isFlush(hand)) {
        if (isStraight(hand) && isRoyal(hand))
            return ranking.royalFlush;
        if (isStraight(hand))
            return HandRank::straightFlush;
        return HandRank::flush;
    }
    if (isStraight(hand))
        return HandRank::straight;
    if (isFourOfAKind(hand))
        return HandRank::fourOfAKind;
    if (isFullHouse(hand))
        return HandRank::fullHouse;
    if (isThreeOfAKind(hand))
        return HandRank::threeOfAKind;
    if (isTwoPair(hand))
        return HandRank::twoPair;
    if (isHighPair(hand, ranking.pairThreshold))
        return ranking.highPair;
    return HandRank::none;
}
