#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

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

struct PaidTable {
    int32_t game;
    std::vector<std::pair<std::string_view, int16_t>> rows;  // name, per credit; in table order
};

const PaidTable kPaidTables[] = {
    {kGameJacksOrBetter,
     {{"Royal Flush", 800},
      {"Straight Flush", 50},
      {"Four of a Kind", 25},
      {"Full House", 9},
      {"Flush", 6},
      {"Straight", 4},
      {"Three of a Kind", 3},
      {"Two Pair", 2},
      {"Jacks or Better", 1}}},
    {kGameTensOrBetter,
     {{"Royal Flush", 800},
      {"Straight Flush", 50},
      {"Four of a Kind", 20},
      {"Full House", 5},
      {"Flush", 5},
      {"Straight", 4},
      {"Three of a Kind", 3},
      {"Two Pair", 2},
      {"Tens or Better", 1}}},
    {kGameBonusPoker,
     {{"Royal Flush", 800},
      {"Straight Flush", 50},
      {"Four Aces", 80},
      {"Four of a Kind - 2,3,4", 40},
      {"Four of a Kind - 5 to K", 25},
      {"Full House", 8},
      {"Flush", 5},
      {"Straight", 4},
      {"Three of a Kind", 3},
      {"Two Pair", 2},
      {"Jacks or Better", 1}}},
    {kGameDoubleBonusPoker,
     {{"Royal Flush", 800},
      {"Straight Flush", 50},
      {"Four Aces", 160},
      {"Four of a Kind - 2,3,4", 80},
      {"Four of a Kind - 5 to K", 50},
      {"Full House", 10},
      {"Flush", 7},
      {"Straight", 5},
      {"Three of a Kind", 3},
      {"Two Pair", 1},
      {"Jacks or Better", 1}}},
    {kGameJokerPoker,
     {{"Natural Royal Flush", 940},
      {"Five of a Kind", 200},
      {"Wild Royal Flush", 100},
      {"Straight Flush", 50},
      {"Four of a Kind", 20},
      {"Full House", 7},
      {"Flush", 5},
      {"Straight", 3},
      {"Three of a Kind", 2},
      {"Two Pair", 1},
      {"Kings or Better", 1}}},
    {kGameDoubleJokerPoker,
     {{"Natural Royal Flush", 800},
      {"Wild Royal Flush", 100},
      {"Five of a Kind", 50},
      {"Straight Flush", 25},
      {"Four of a Kind", 9},
      {"Full House", 5},
      {"Flush", 4},
      {"Straight", 3},
      {"Three of a Kind", 2},
      {"Two Pair", 1}}},
    {kGameDeucesWild,
     {{"Natural Royal Flush", 800},
      {"Four Deuces", 200},
      {"Wild Royal Flush", 25},
      {"Five of a Kind", 15},
      {"Straight Flush", 9},
      {"Four of a Kind", 5},
      {"Full House", 3},
      {"Flush", 2},
      {"Straight", 2},
      {"Three of a Kind", 1}}},
    {kGameDeucesAndJoker,
     {{"Five Wild", 2000},
      {"Natural Royal Flush", 800},
      {"Four Deuces", 25},
      {"Wild Royal Flush", 12},
      {"Five of a Kind", 9},
      {"Straight Flush", 6},
      {"Four of a Kind", 3},
      {"Full House", 3},
      {"Flush", 3},
      {"Straight", 2},
      {"Three of a Kind", 1}}},
};

TEST(PayTablesTest, EveryGamePaysItsRowsInOrderAtEveryBet) {
    const cCashier cashier;
    for (const PaidTable& table : kPaidTables) {
        const auto rows = payTableRows(table.game);
        ASSERT_EQ(rows.size(), table.rows.size()) << table.game;
        gameVariant = table.game;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& [name, perCredit] = table.rows[i];
            EXPECT_EQ(rows[i].handName, name) << table.game << " row " << i;
            for (int16_t bet = 1; bet <= 5; ++bet) {
                EXPECT_EQ(cashier.payout(name, bet), bet * perCredit)
                    << table.game << " '" << name << "' bet " << bet;
            }
        }
    }
}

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
