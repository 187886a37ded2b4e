#include "eval/natural_ranking.h"

#include "eval/natural_checks.h"

using namespace natural_checks;

std::string_view rankNaturalHand(const FiveCards& hand, const NaturalRanking& ranking) {
    if (isFlush(hand)) {
        if (isStraight(hand) && isRoyal(hand))
            return ranking.royalFlushName;
        if (isStraight(hand))
            return hand_names::kStraightFlush;
        return hand_names::kFlush;
    }
    if (isStraight(hand))
        return hand_names::kStraight;
    if (isFourOfAKind(hand))
        return hand_names::kFourOfAKind;
    if (isFullHouse(hand))
        return hand_names::kFullHouse;
    if (isThreeOfAKind(hand))
        return hand_names::kThreeOfAKind;
    if (isTwoPair(hand))
        return hand_names::kTwoPair;
    if (isHighPair(hand, ranking.pairThreshold))
        return ranking.highPairName;
    return hand_names::kNone;
}
