#include "pay/pay_tables.h"

#include <array>

#include "core/games.h"
#include "eval/hand_names.h"

namespace {

using namespace hand_names;

constexpr std::array<PayRow, 9> kJacksOrBetterRows{{
    {kRoyalFlush, 800},
    {kStraightFlush, 50},
    {kFourOfAKind, 25},
    {kFullHouse, 9},
    {kFlush, 6},
    {kStraight, 4},
    {kThreeOfAKind, 3},
    {kTwoPair, 2},
    {kJacksOrBetter, 1},
}};

constexpr std::array<PayRow, 9> kTensOrBetterRows{{
    {kRoyalFlush, 800},
    {kStraightFlush, 50},
    {kFourOfAKind, 20},
    {kFullHouse, 5},
    {kFlush, 5},
    {kStraight, 4},
    {kThreeOfAKind, 3},
    {kTwoPair, 2},
    {kTensOrBetter, 1},
}};

constexpr std::array<PayRow, 11> kBonusPokerRows{{
    {kRoyalFlush, 800},
    {kStraightFlush, 50},
    {kFourAces, 80},
    {kFourOfAKind234, 40},
    {kFourOfAKind5ToK, 25},
    {kFullHouse, 8},
    {kFlush, 5},
    {kStraight, 4},
    {kThreeOfAKind, 3},
    {kTwoPair, 2},
    {kJacksOrBetter, 1},
}};

constexpr std::array<PayRow, 11> kDoubleBonusPokerRows{{
    {kRoyalFlush, 800},
    {kStraightFlush, 50},
    {kFourAces, 160},
    {kFourOfAKind234, 80},
    {kFourOfAKind5ToK, 50},
    {kFullHouse, 10},
    {kFlush, 7},
    {kStraight, 5},
    {kThreeOfAKind, 3},
    {kTwoPair, 1},
    {kJacksOrBetter, 1},
}};

constexpr std::array<PayRow, 11> kJokerPokerRows{{
    {kNaturalRoyalFlush, 940},
    {kFiveOfAKind, 200},
    {kWildRoyalFlush, 100},
    {kStraightFlush, 50},
    {kFourOfAKind, 20},
    {kFullHouse, 7},
    {kFlush, 5},
    {kStraight, 3},
    {kThreeOfAKind, 2},
    {kTwoPair, 1},
    {kKingsOrBetter, 1},
}};

constexpr std::array<PayRow, 10> kDoubleJokerPokerRows{{
    {kNaturalRoyalFlush, 800},
    {kWildRoyalFlush, 100},
    {kFiveOfAKind, 50},
    {kStraightFlush, 25},
    {kFourOfAKind, 9},
    {kFullHouse, 5},
    {kFlush, 4},
    {kStraight, 3},
    {kThreeOfAKind, 2},
    {kTwoPair, 1},
}};

constexpr std::array<PayRow, 10> kDeucesWildRows{{
    {kNaturalRoyalFlush, 800},
    {kFourDeuces, 200},
    {kWildRoyalFlush, 25},
    {kFiveOfAKind, 15},
    {kStraightFlush, 9},
    {kFourOfAKind, 5},
    {kFullHouse, 3},
    {kFlush, 2},
    {kStraight, 2},
    {kThreeOfAKind, 1},
}};

constexpr std::array<PayRow, 11> kDeucesAndJokerRows{{
    {kFiveWild, 2000},
    {kNaturalRoyalFlush, 800},
    {kFourDeuces, 25},
    {kWildRoyalFlush, 12},
    {kFiveOfAKind, 9},
    {kStraightFlush, 6},
    {kFourOfAKind, 3},
    {kFullHouse, 3},
    {kFlush, 3},
    {kStraight, 2},
    {kThreeOfAKind, 1},
}};

}  // namespace

std::span<const PayRow> payTableRows(int32_t variant) {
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

size_t payRowOf(std::span<const PayRow> rows, std::string_view handName) {
    if (handName.empty())
        return rows.size();
    for (size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].handName == handName)
            return row;
    }
    return rows.size();
}
