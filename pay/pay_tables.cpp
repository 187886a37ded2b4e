#include "pay/pay_tables.h"

#include <array>

namespace {

constexpr std::array<PayLine, 9> kJacksOrBetterRows{{
    {HandRank::royalFlush, 800},
    {HandRank::straightFlush, 50},
    {HandRank::fourOfAKind, 25},
    {HandRank::fullHouse, 9},
    {HandRank::flush, 6},
    {HandRank::straight, 4},
    {HandRank::threeOfAKind, 3},
    {HandRank::twoPair, 2},
    {HandRank::jacksOrBetter, 1},
}};

constexpr std::array<PayLine, 9> kTensOrBetterRows{{
    {HandRank::royalFlush, 800},
    {HandRank::straightFlush, 50},
    {HandRank::fourOfAKind, 20},
    {HandRank::fullHouse, 5},
    {HandRank::flush, 5},
    {HandRank::straight, 4},
    {HandRank::threeOfAKind, 3},
    {HandRank::twoPair, 2},
    {HandRank::tensOrBetter, 1},
}};

constexpr std::array<PayLine, 11> kBonusPokerRows{{
    {HandRank::royalFlush, 800},
    {HandRank::straightFlush, 50},
    {HandRank::fourAces, 80},
    {HandRank::fourOfAKind234, 40},
    {HandRank::fourOfAKind5ToK, 25},
    {HandRank::fullHouse, 8},
    {HandRank::flush, 5},
    {HandRank::straight, 4},
    {HandRank::threeOfAKind, 3},
    {HandRank::twoPair, 2},
    {HandRank::jacksOrBetter, 1},
}};

constexpr std::array<PayLine, 11> kDoubleBonusPokerRows{{
    {HandRank::royalFlush, 800},
    {HandRank::straightFlush, 50},
    {HandRank::fourAces, 160},
    {HandRank::fourOfAKind234, 80},
    {HandRank::fourOfAKind5ToK, 50},
    {HandRank::fullHouse, 10},
    {HandRank::flush, 7},
    {HandRank::straight, 5},
    {HandRank::threeOfAKind, 3},
    {HandRank::twoPair, 1},
    {HandRank::jacksOrBetter, 1},
}};

constexpr std::array<PayLine, 11> kJokerPokerRows{{
    {HandRank::naturalRoyalFlush, 940},
    {HandRank::fiveOfAKind, 200},
    {HandRank::wildRoyalFlush, 100},
    {HandRank::straightFlush, 50},
    {HandRank::fourOfAKind, 20},
    {HandRank::fullHouse, 7},
    {HandRank::flush, 5},
    {HandRank::straight, 3},
    {HandRank::threeOfAKind, 2},
    {HandRank::twoPair, 1},
    {HandRank::kingsOrBetter, 1},
}};

constexpr std::array<PayLine, 10> kDoubleJokerPokerRows{{
    {HandRank::naturalRoyalFlush, 800},
    {HandRank::wildRoyalFlush, 100},
    {HandRank::fiveOfAKind, 50},
    {HandRank::straightFlush, 25},
    {HandRank::fourOfAKind, 9},
    {HandRank::fullHouse, 5},
    {HandRank::flush, 4},
    {HandRank::straight, 3},
    {HandRank::threeOfAKind, 2},
    {HandRank::twoPair, 1},
}};

constexpr std::array<PayLine, 10> kDeucesWildRows{{
    {HandRank::naturalRoyalFlush, 800},
    {HandRank::fourDeuces, 200},
    {HandRank::wildRoyalFlush, 25},
    {HandRank::fiveOfAKind, 15},
    {HandRank::straightFlush, 9},
    {HandRank::fourOfAKind, 5},
    {HandRank::fullHouse, 3},
    {HandRank::flush, 2},
    {HandRank::straight, 2},
    {HandRank::threeOfAKind, 1},
}};

constexpr std::array<PayLine, 11> kDeucesAndJokerRows{{
    {HandRank::fiveWild, 2000},
    {HandRank::naturalRoyalFlush, 800},
    {HandRank::fourDeuces, 25},
    {HandRank::wildRoyalFlush, 12},
    {HandRank::fiveOfAKind, 9},
    {HandRank::straightFlush, 6},
    {HandRank::fourOfAKind, 3},
    {HandRank::fullHouse, 3},
    {HandRank::flush, 3},
    {HandRank::straight, 2},
    {HandRank::threeOfAKind, 1},
}};

}  // namespace

std::span<const PayLine> standardPayTable(int32_t variant) {
    switch (variant) {
        case kGameJacksOrBetter:
            return kJacksOrBetterRows;
        case kGameBonusPoker:
            return kBonusPokerRows;
        case kGameDoubleBonusPoker:
            return kDoubleBonusPokerRows;
        case kGameJokerPoker:
            return kJokerPokerRows;
        case kGameDoubleJokerPoker:
            return kDoubleJokerPokerRows;
        case kGameDeucesWild:
            return kDeucesWildRows;
        case kGameTensOrBetter:
            return kTensOrBetterRows;
        case kGameDeucesAndJoker:
            return kDeucesAndJokerRows;
        default:
            return {};
    }
}
