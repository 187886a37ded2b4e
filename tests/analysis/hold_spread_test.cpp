// The spread of a hold's win against every draw played out and paid one by one.

#include "analysis/hold_spread.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis_fixture.h"
#include "pay/pay_table.h"
#include "tests/eval/card_notation.h"

namespace {

__extension__ using Wide = __int128;

// What a hand bet `bet` credits wins per final class: in Jacks or Better by a table whose royal
// pays 250 per credit, 800 at five credits; in the other games by their standard tables.
PerClass payAtBet(const Game& game, int bet) {
    const PayTable table =
        game.code() == kGameJacksOrBetter
            ? PayTable(game.info(), {"Short royal", {250, 50, 25, 9, 6, 4, 3, 2, 1}, 800})
            : PayTable::standard(game.info());
    PerClass pay{};
    for (size_t row = 0; row < table.perCredit().size(); ++row)
        pay[row] = int64_t{bet} * table.perCredit(PayClass(row), bet);
    return pay;
}

// n * sum(x^2) - sum(x)^2 over n^2, from every draw's pay, in whole numbers until the division.
double bruteForceVariance(const Game& game, const Deal& dealt, uint8_t heldMask,
                          const PerClass& pay) {
    Wide draws = 0, sum = 0, squares = 0;
    forEveryFinalHand(game, dealt, heldMask, [&](PayClass payClass) {
        const Wide won = pay[indexOf(payClass)];
        ++draws;
        sum += won;
        squares += won * won;
    });
    return static_cast<double>(draws * squares - sum * sum) / static_cast<double>(draws * draws);
}

TEST(HoldSpreadTest, EveryHoldsVarianceIsThatOfItsDrawsPlayedOut) {
    const struct {
        int32_t game;
        const char* deal;
        int bet;
    } cases[] = {
        // Four to the royal: at five credits the royal pays 4000, at one credit 250.
        {kGameJacksOrBetter, "As Ks Qs Js 2h", 5},
        {kGameJacksOrBetter, "As Ks Qs Js 2h", 1},
        {kGameDeucesWild, "2s 7c 8c 9c Tc", 5},
        {kGameJokerPoker, "Jk Kh Kd 4s 9c", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.deal) + " at " + std::to_string(c.bet));
        const GameTables& tables = tablesOf(*findGame(c.game));
        const Deal dealt = handOf(c.deal);
        const PerClass pay = payAtBet(tables.game(), c.bet);
        for (const HoldValue& hold : valueHolds(tables, dealt, pay)) {
            const double expected = bruteForceVariance(tables.game(), dealt, hold.heldMask, pay);
            EXPECT_NEAR(winVariance(hold, pay), expected, 1e-9 * std::max(1.0, expected))
                << "mask " << int(hold.heldMask);
        }
    }
}

TEST(HoldSpreadTest, AHoldWhoseEveryDrawPaysAlikeDoesNotSpread) {
    const GameTables& tables = tablesOf(*findGame(kGameJacksOrBetter));
    const PerClass pay = payAtBet(tables.game(), 5);
    const std::array<HoldValue, 32> holds = valueHolds(tables, handOf("As Ks Qs Js Ts"), pay);
    EXPECT_EQ(winVariance(holds[0b11111], pay), 0);
}

}  // namespace
