#include "eval/joker_poker_evaluator.h"

#include "eval/merge_sort.h"
#include "eval/wild_orders.h"

int cHE_JokerPoker::countWilds(FiveCards hand) {
    if (suitOf(hand[3]) == kJokerSuit)
        return 2;
    if (suitOf(hand[4]) == kJokerSuit)
        return 1;
    return 0;
}

std::string_view cHE_JokerPoker::evaluateHand(std::span<int16_t, 5> hand) const {
    sortFive(hand);
    switch (countWilds(hand)) {
        case 1:
            return wild_orders::oneWildOrder(hand, countWilds);
        case 2:
            return wild_orders::twoWildsOrder(hand, countWilds);
        default:
            return wild_orders::noWildOrder(hand);
    }
}
