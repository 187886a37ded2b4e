#include "eval/joker_poker_evaluator.h"

#include "eval/merge_sort.h"
#include "eval/wild_orders.h"

int cHE_JokerPoker::countWilds(const FiveCards& hand) {
    if (hand.suitAt(3) == kJokerSuit)
        return 2;
    if (hand.suitAt(4) == kJokerSuit)
        return 1;
    return 0;
}

HandRank cHE_JokerPoker::evaluateHand(std::span<int16_t, 5> codes, const CardTable& cards) const {
    sortFive(codes);
    const FiveCards hand(codes, cards);
    switch (countWilds(hand)) {
        case 1:
            return wild_orders::oneWildOrder(hand, countWilds);
        case 2:
            return wild_orders::twoWildsOrder(hand, countWilds);
        default:
            return wild_orders::noWildOrder(hand);
    }
}
