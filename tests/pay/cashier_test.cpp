#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/constants.h"
#include "core/games.h"
#include "eval/hand_names.h"
#include "pay/cashier.h"
#include "pay/pay_tables.h"

namespace {

using namespace hand_names;

struct PayCase {
    int32_t game;
    std::string_view hand;
    int16_t bet;
    int16_t expected;
};

void PrintTo(const PayCase& c, std::ostream* os) {
    *os << c.game << " '" << c.hand << "' bet " << c.bet;
}

class CashierTest : public ::testing::TestWithParam<PayCase> {};

TEST_P(CashierTest, PaysBetTimesTheRowsMultiplier) {
    const PayCase& c = GetParam();
    gameVariant = c.game;
    EXPECT_EQ(cCashier{}.payout(c.hand, c.bet), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Tables, CashierTest,
                         ::testing::Values(PayCase{kGameJacksOrBetter, kRoyalFlush, 5, 4000},
                                           PayCase{kGameJacksOrBetter, kRoyalFlush, 1, 800},
                                           PayCase{kGameJacksOrBetter, kJacksOrBetter, 3, 3},
                                           PayCase{kGameJokerPoker, kNaturalRoyalFlush, 5, 4700},
                                           PayCase{kGameDeucesAndJoker, kFiveWild, 5, 10000},
                                           PayCase{kGameBonusPoker, kFourOfAKind, 5, 0},
                                           PayCase{kGameDoubleBonusPoker, kFourOfAKind, 5, 0},
                                           PayCase{kGameBonusPoker, kFourAces, 2, 160},
                                           PayCase{kGameDoubleBonusPoker, kFourOfAKind234, 5, 400},
                                           PayCase{kGameJokerPoker, kKingsOrBetter, 4, 4},
                                           PayCase{kGameDoubleJokerPoker, kKingsOrBetter, 4, 0},
                                           PayCase{kGameDeucesWild, kTwoPair, 5, 0},
                                           PayCase{kGameDeucesAndJoker, kTwoPair, 5, 0},
                                           PayCase{kGameDoubleBonusPoker, kTwoPair, 3, 3},
                                           PayCase{kGameTensOrBetter, kFullHouse, 2, 10},
                                           PayCase{kGameTensOrBetter, kFlush, 2, 10},
                                           PayCase{kGameDeucesAndJoker, kFourOfAKind, 4, 12},
                                           PayCase{kGameDeucesAndJoker, kFullHouse, 4, 12},
                                           PayCase{kGameDeucesAndJoker, kFlush, 4, 12},
                                           PayCase{kGameDeucesWild, kFourDeuces, 5, 1000},
                                           PayCase{kGameJacksOrBetter, "royal flush", 5, 0},
                                           PayCase{kGameJacksOrBetter, "Royal  Flush", 5, 0},
                                           PayCase{kGameJacksOrBetter, kNone, 5, 0},
                                           PayCase{kGameJacksOrBetter, kRoyalFlush, 0, 0},
                                           PayCase{0, kRoyalFlush, 5, 0},
                                           PayCase{341, kRoyalFlush, 5, 0}));

TEST(PayTablesTest, EveryRowNamesAWinningHandOnceAndFitsSixteenBits) {
    for (const GameInfo& game : kGames) {
        std::set<std::string_view> names;
        for (const PayRow& row : payTableRows(game.variant)) {
            EXPECT_TRUE(names.insert(row.handName).second) << game.name << ": " << row.handName;
            EXPECT_NE(std::find(kAllWinning.begin(), kAllWinning.end(), row.handName),
                      kAllWinning.end());
            EXPECT_GT(row.perCredit, 0);
            EXPECT_LE(row.perCredit * 5, 32767);
        }
        EXPECT_GE(names.size(), 9u) << game.name;
    }
    EXPECT_TRUE(payTableRows(0).empty());
}

}  // namespace
