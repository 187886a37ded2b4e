#include "eval/wild_poker_evaluator.h"

#include "eval/hand_names.h"
#include "eval/merge_sort.h"
#include "eval/wild_orders.h"

using namespace hand_names;

int cHE_WildPoker::countWilds(FiveCards hand) {
    int wilds = 0;
    for (int16_t code : hand) {
        if (valueOf(code) > kHighestNaturalValue)
            ++wilds;
    }
    return wilds;
}

// Both natural cards are among ten, jack, queen, king and ace, in one suit.
bool cHE_WildPoker::isWildRoyalThreeWilds(FiveCards hand) {
    if (countWilds(hand) < 3)
        return false;
    const ValueList values = sortedValuesAcesHigh(hand);
    return suitOf(hand[0]) == suitOf(hand[1]) && values[0] >= kTen;
}

bool cHE_WildPoker::isFiveOfAKindThreeWilds(FiveCards hand) {
    return countWilds(hand) >= 3 && valueOf(hand[0]) == valueOf(hand[1]);
}

bool cHE_WildPoker::isFlushThreeWilds(FiveCards hand) {
    return countWilds(hand) >= 3 && suitOf(hand[0]) == suitOf(hand[1]);
}

// The two natural cards lie within five ranks, the ace playing low (with a three, four or five)
// or high (with a ten to king). Meant for two cards of one suit, where the code order puts the
// lower value first and an ace second.
bool cHE_WildPoker::isStraightThreeWilds(FiveCards hand) {
    if (countWilds(hand) < 3)
        return false;
    const int16_t p = valueOf(hand[1]);
    const int16_t q = valueOf(hand[0]);
    if (p == kAce) {
        if (q == kAce)
            return false;
        if (q <= 5)
            return true;
        return q >= kTen;
    }
    return p - q < 5;
}

bool cHE_WildPoker::isStraightFlushThreeWilds(FiveCards hand) {
    const bool straight = isStraightThreeWilds(hand);
    const bool flush = isFlushThreeWilds(hand);
    return straight && flush;
}

// Exactly four cards carry the wild deuce value; the joker's 15 does not count.
bool cHE_WildPoker::isFourDeuces(FiveCards hand) {
    int deuces = 0;
    for (int16_t code : hand) {
        if (valueOf(code) == kWildValue)
            ++deuces;
    }
    return deuces == 4;
}

// The one natural card, at position 0, is a royal rank.
bool cHE_WildPoker::isWildRoyalFourWilds(FiveCards hand) {
    const int16_t value = valueOf(hand[0]);
    return value == kAce || value >= kTen;
}

std::string_view cHE_WildPoker::threeWildsOrder(FiveCards hand) {
    if (isWildRoyalThreeWilds(hand))
        return kWildRoyalFlush;
    if (isFiveOfAKindThreeWilds(hand))
        return kFiveOfAKind;
    if (isStraightFlushThreeWilds(hand))
        return kStraightFlush;
    return kFourOfAKind;
}

std::string_view cHE_WildPoker::fourWildsOrder(FiveCards hand) {
    if (isFourDeuces(hand))
        return kFourDeuces;
    if (isWildRoyalFourWilds(hand))
        return kWildRoyalFlush;
    return kFiveOfAKind;
}

std::string_view cHE_WildPoker::evaluateHand(std::span<int16_t, 5> hand) const {
    sortFive(hand);
    switch (countWilds(hand)) {
        case 5:
            return kFiveWild;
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
