#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/game.h"
#include "eval/hand_names.h"
#include "pay/cashier.h"
#include "pay/pay_tables.h"
#include "pay/standard_games.h"

namespace {

using namespace hand_names;

struct PayCase {
    int32_t game;
    HandRank hand;
    int16_t bet;
    int16_t expected;
};

void PrintTo(const PayCase& c, std::ostream* os) {
    *os << c.game << " '" << handName(c.hand) << "' bet " << c.bet;
}

class CashierTest : public ::testing::TestWithParam<PayCase> {};

TEST_P(CashierTest, PaysBetTimesTheRowsMultiplier) {
    const PayCase& c = GetParam();
    const Game& game = *findStandardGame(c.game);
    EXPECT_EQ(cCashier{}.payout(game.classOf(c.hand), c.bet, game), c.expected);
}

using enum HandRank;
INSTANTIATE_TEST_SUITE_P(Tables, CashierTest,
                         ::testing::Values(PayCase{kGameJacksOrBetter, royalFlush, 5, 4000},
                                           PayCase{kGameJacksOrBetter, royalFlush, 1, 800},
                                           PayCase{kGameJacksOrBetter, jacksOrBetter, 3, 3},
                                           PayCase{kGameJokerPoker, naturalRoyalFlush, 5, 4700},
                                           PayCase{kGameDeucesAndJoker, fiveWild, 5, 10000},
                                           PayCase{kGameBonusPoker, fourOfAKind, 5, 0},
                                           PayCase{kGameDoubleBonusPoker, fourOfAKind, 5, 0},
                                           PayCase{kGameBonusPoker, fourAces, 2, 160},
                                           PayCase{kGameDoubleBonusPoker, fourOfAKind234, 5, 400},
                                           PayCase{kGameJokerPoker, kingsOrBetter, 4, 4},
                                           PayCase{kGameDoubleJokerPoker, kingsOrBetter, 4, 0},
                                           PayCase{kGameDeucesWild, twoPair, 5, 0},
                                           PayCase{kGameDeucesAndJoker, twoPair, 5, 0},
                                           PayCase{kGameDoubleBonusPoker, twoPair, 3, 3},
                                           PayCase{kGameTensOrBetter, fullHouse, 2, 10},
                                           PayCase{kGameTensOrBetter, flush, 2, 10},
                                           PayCase{kGameDeucesAndJoker, fourOfAKind, 4, 12},
                                           PayCase{kGameDeucesAndJoker, fullHouse, 4, 12},
                                           PayCase{kGameDeucesAndJoker, flush, 4, 12},
                                           PayCase{kGameDeucesWild, fourDeuces, 5, 1000},
                                           PayCase{kGameJacksOrBetter, naturalRoyalFlush, 5, 0},
                                           PayCase{kGameJacksOrBetter, none, 5, 0},
                                           PayCase{kGameJacksOrBetter, royalFlush, 0, 0}));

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

// The pay classes of every game against the names players read, and what each pays.
TEST(PayTablesTest, EveryGamePaysItsRowsInOrderAtEveryBet) {
    const cCashier cashier;
    for (const PaidTable& table : kPaidTables) {
        const Game& game = *findStandardGame(table.game);
        ASSERT_EQ(game.rows().size(), table.rows.size()) << table.game;
        ASSERT_EQ(game.classCount(), static_cast<int>(table.rows.size()) + 1);
        for (size_t i = 0; i < table.rows.size(); ++i) {
            const auto& [name, perCredit] = table.rows[i];
            const PayClass row{static_cast<uint8_t>(i)};
            EXPECT_EQ(handName(game.handOf(row)), name) << table.game << " row " << i;
            EXPECT_EQ(game.classOf(game.handOf(row)), row);
            for (int16_t bet = 1; bet <= 5; ++bet) {
                EXPECT_EQ(cashier.payout(row, bet, game), bet * perCredit)
                    << table.game << " '" << name << "' bet " << bet;
            }
        }
        EXPECT_EQ(game.handOf(game.losingClass()), HandRank::none);
        EXPECT_EQ(cashier.payout(game.losingClass(), 5, game), 0);
    }
    EXPECT_TRUE(standardPayTable(0).empty());
}

}  // namespace
