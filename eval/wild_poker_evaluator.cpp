#include "eval/wild_poker_evaluator.h"

#include "eval/merge_sort.h"
#include "eval/wild_orders.h"

int cHE_WildPoker::countWilds(const FiveCards& hand) {
    int wilds = 0;
    for (size_t position = 0; position < 5; ++position) {
        if (hand.valueAt(position) > kHighestNaturalValue)
            ++wilds;
    }
    return wilds;
}

// Both natural cards are among ten, jack, queen, king and ace, in one suit.
bool cHE_WildPoker::isWildRoyalThreeWilds(const FiveCards& hand) {
    if (countWilds(hand) < 3)
        return false;
    const ValueList values = sortedValuesAcesHigh(hand);
    return hand.suitAt(0) == hand.suitAt(1) && values[0] >= kTen;
}

bool cHE_WildPoker::isFiveOfAKindThreeWilds(const FiveCards& hand) {
    return countWilds(hand) >= 3 && hand.valueAt(0) == hand.valueAt(1);
}

bool cHE_WildPoker::isFlushThreeWilds(const FiveCards& hand) {
    return countWilds(hand) >= 3 && hand.suitAt(0) == hand.suitAt(1);
}

// The two natural cards lie within five ranks, the ace playing low (with a three, four or five)
// or high (with a ten to king). Meant for two cards of one suit, where the code order puts the
// lower value first and an ace second.
bool cHE_WildPoker::isStraightThreeWilds(const FiveCards& hand) {
    if (countWilds(hand) < 3)
        return false;
    const int16_t p = hand.valueAt(1);
    const int16_t q = hand.valueAt(0);
    if (p == kAce) {
        if (q == kAce)
            return false;
        if (q <= kFive)
            return true;
        return q >= kTen;
    }
    return p - q < 5;
}

bool cHE_WildPoker::isStraightFlushThreeWilds(const FiveCards& hand) {
    const bool straight = isStraightThreeWilds(hand);
    const bool flush = isFlushThreeWilds(hand);
    return straight && flush;
}

// Exactly four cards carry the wild deuce value; the joker's 15 does not count.
bool cHE_WildPoker::isFourDeuces(const FiveCards& hand) {
    int deuces = 0;
    for (size_t position = 0; position < 5; ++position) {
        if (hand.valueAt(position) == kWildValue)
            ++deuces;
    }
    return deuces == 4;
}

// The one natural card, at position 0, is a royal rank.
bool cHE_WildPoker::isWildRoyalFourWilds(const FiveCards& hand) {
    const int16_t value = hand.valueAt(0);
    return value == kAce || value >= kTen;
}

HandRank cHE_WildPoker::threeWildsOrder(const FiveCards& hand) {
    if (isWildRoyalThreeWilds(hand))
        return HandRank::wildRoyalFlush;
    if (isFiveOfAKindThreeWilds(hand))
        return HandRank::fiveOfAKind;
    if (isStraightFlushThreeWilds(hand))
        return HandRank::straightFlush;
    return HandRank::fourOfAKind;
}

HandRank cHE_WildPoker::fourWildsOrder(const FiveCards& hand) {
    if (isFourDeuces(hand))
        return HandRank::fourDeuces;
    if (isWildRoyalFourWilds(hand))
        return HandRank::wildRoyalFlush;
    return HandRank::fiveOfAKind;
}

HandRank cHE_WildPoker::evaluateHand(std::span<int16_t, 5> codes, const CardTable& cards) const {
    sortFive(codes);
    const FiveCards hand(codes, cards);
    switch (countWilds(hand)) {
        case 5:
            return HandRank::fiveWild;
        case 4:
            return fourWildsOrder(hand);
        case 3:
            return threeWildsOrder(hand);
        case 2:
            return wild_orders::twoWildsOrder(hand, countWilds);
        case 1:
            return wild_orders::oneWildOrder(hand, countWilds);
        default:
            return wild_orders::noWildOrder(hand);
    }
}
