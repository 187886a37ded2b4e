// The holds of a deal as the trainer judges them: the best hold, errors and their cost.

#include "control/trainer/deal_analysis.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "pay/standard_games.h"
#include "tests/eval/card_notation.h"

namespace {

class DealAnalysisTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_tables = std::make_unique<GameTables>(*findStandardGame(kGameJacksOrBetter), 2);
    }
    static void TearDownTestSuite() { s_tables.reset(); }

    // The deal valued by the standard table for the bets.
    static cDealAnalysis analyse(std::string_view deal, const HandBets& bets = {5, 5, 5}) {
        return {*s_tables, handOf(deal), PayTable::standard(s_tables->game().info()), bets};
    }

    static std::unique_ptr<GameTables> s_tables;
};

std::unique_ptr<GameTables> DealAnalysisTest::s_tables;

TEST(HeldMaskTest, KeepsThePositionsNotToBeReplaced) {
    const struct {
        HoldFlags discard;
        uint8_t held;
    } cases[] = {
        {{true, true, true, true, true}, 0},
        {{false, false, false, false, false}, 0b11111},
        {{false, true, true, false, true}, 0b01001},
        {{true, true, true, true, false}, 0b10000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(heldMaskOf(c.discard), c.held);
}

TEST_F(DealAnalysisTest, ADealtRoyalIsKeptAndBreakingItCostsTheDifferenceForTheBet) {
    const cDealAnalysis analysis = analyse("As Ks Qs Js Ts");
    EXPECT_EQ(analysis.best().heldMask, 0b11111);
    EXPECT_EQ(analysis.rankOf(0b11111), 0);

    const HoldRow royal = analysis.row(0b11111);
    EXPECT_DOUBLE_EQ(royal.valuePerCredit, 800);
    EXPECT_DOUBLE_EQ(royal.expectedWin, 12000);
    EXPECT_EQ(royal.lossAgainstBest, 0);

    // Four to the royal with the ten thrown away, which cannot come back: eight spades make a
    // flush (6), three tens a straight (4) and twelve jacks to aces a pair that pays (1), of 47.
    const double fourToRoyal = (8 * 6 + 3 * 4 + 12 * 1) / 47.0;
    const HoldRow broken = analysis.row(0b01111);
    EXPECT_DOUBLE_EQ(broken.valuePerCredit, fourToRoyal);
    EXPECT_DOUBLE_EQ(broken.expectedWin, fourToRoyal * 15);
    EXPECT_DOUBLE_EQ(broken.lossAgainstBest, (800 - fourToRoyal) * 15);
    EXPECT_TRUE(analysis.isError(0b01111));
    EXPECT_DOUBLE_EQ(analyse("As Ks Qs Js Ts", {2, 1, 1}).row(0b01111).lossAgainstBest,
                     (800 - fourToRoyal) * 4);
}

TEST_F(DealAnalysisTest, HoldsOfEqualValueAreNeverErrorsAgainstEachOther) {
    const struct {
        const char* deal;
        uint8_t first, second;  // two holds of exactly equal value
        bool best;              // whether they are as good as the best hold
    } cases[] = {
        // Four nines pay the same with or without the kicker; the tie rule recommends fewer cards.
        {"9s 9h 9d 9c 4s", 0b01111, 0b11111, true},
        // A queen of hearts or of diamonds alone: the same deal once hearts and diamonds swap.
        {"Qh Qd 4c 6s 9s", 0b00001, 0b00010, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deal);
        const cDealAnalysis analysis = analyse(c.deal);
        ASSERT_EQ(compareValues(analysis.hold(c.first), analysis.hold(c.second)),
                  std::strong_ordering::equal);
        const HoldRow first = analysis.row(c.first);
        const HoldRow second = analysis.row(c.second);
        EXPECT_EQ(first.lossAgainstBest, second.lossAgainstBest);
        EXPECT_EQ(analysis.isError(c.first), !c.best);
        EXPECT_EQ(analysis.isError(c.second), !c.best);
        if (c.best) {
            EXPECT_EQ(analysis.best().heldMask, c.first);
            EXPECT_EQ(first.lossAgainstBest, 0);
            EXPECT_EQ(second.lossAgainstBest, 0);
        } else {
            EXPECT_GT(first.lossAgainstBest, 0);
        }
    }
}

TEST_F(DealAnalysisTest, RowsStandBestFirstAndRankOfFindsEachHold) {
    const cDealAnalysis analysis = analyse("Kh Kd 5c 7s 9h", {1, 1, 1});
    const std::vector<HoldRow> rows = analysis.rows();
    ASSERT_EQ(rows.size(), 32u);
    EXPECT_EQ(rows.front().heldMask, 0b00011) << "the pair of kings";
    EXPECT_EQ(rows.front().lossAgainstBest, 0);
    for (size_t rank = 1; rank < rows.size(); ++rank) {
        EXPECT_GE(rows[rank - 1].valuePerCredit, rows[rank].valuePerCredit);
        EXPECT_GE(rows[rank].lossAgainstBest, rows[rank - 1].lossAgainstBest);
    }
    for (int mask = 0; mask < 32; ++mask) {
        const int rank = analysis.rankOf(static_cast<uint8_t>(mask));
        EXPECT_EQ(rows[rank].heldMask, mask);
        EXPECT_DOUBLE_EQ(rows[rank].expectedWin, rows[rank].valuePerCredit * 3);
    }
}

// With a royal of 250 per credit at one to four credits and 800 at five, three to the royal
// and four to the flush change places between the bets: each hand values the hold at its own bet.
TEST_F(DealAnalysisTest, AHoldIsWorthTheSumOverTheHandsOfTheBetTimesItsValueAtThatBet) {
    const PayTable shortRoyal(s_tables->game().info(),
                              {"Short royal", {250, 50, 25, 9, 6, 4, 3, 2, 1}, 800});
    const Deal dealt = handOf("Qs Js Ts 4s 8h");
    constexpr uint8_t threeToTheRoyal = 0b00111;
    constexpr uint8_t fourToTheFlush = 0b01111;
    // Each hold's value per credit at each bet, alone.
    std::array<std::array<double, 32>, kMaxBetPerHand + 1> valueAt{};
    for (int bet = 1; bet <= kMaxBetPerHand; ++bet) {
        for (const HoldValue& hold :
             valueHolds(*s_tables, dealt, payPerCredit(shortRoyal.gameAt(bet))))
            valueAt[bet][hold.heldMask] = hold.expectedPay();
    }
    ASSERT_GT(valueAt[5][threeToTheRoyal], valueAt[5][fourToTheFlush]);
    ASSERT_LT(valueAt[1][threeToTheRoyal], valueAt[1][fourToTheFlush]);

    const struct {
        HandBets bets;
        uint8_t best;
    } cases[] = {
        {{5, 0, 0}, threeToTheRoyal},
        {{1, 1, 1}, fourToTheFlush},
        {{5, 1, 1}, threeToTheRoyal},  // 5 x 1.464 + 2 x 0.956 against 7 x 1.277
        {{5, 4, 4}, fourToTheFlush},   // 5 x 1.464 + 8 x 0.956 against 13 x 1.277
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bets));
        const cDealAnalysis analysis(*s_tables, dealt, shortRoyal, c.bets);
        EXPECT_EQ(analysis.best().heldMask, c.best);
        EXPECT_TRUE(analysis.isError(c.best == threeToTheRoyal ? fourToTheFlush : threeToTheRoyal));
        const int totalBet = c.bets[0] + c.bets[1] + c.bets[2];
        for (int mask = 0; mask < 32; ++mask) {
            double expected = 0;
            for (const int16_t bet : c.bets)
                expected += bet == 0 ? 0 : bet * valueAt[bet][mask];
            const HoldRow row = analysis.row(static_cast<uint8_t>(mask));
            EXPECT_NEAR(row.expectedWin, expected, 1e-9) << mask;
            EXPECT_NEAR(row.valuePerCredit, expected / totalBet, 1e-9) << mask;
        }
    }
}

// Four to the royal with a heart thrown away, of 47 cards: the ten of spades makes the royal
// (by a table of 250 per credit, 800 at five credits), eight more spades a flush (6), three tens a
// straight (4), twelve aces to jacks a pair that pays (1), and 23 cards nothing.
TEST_F(DealAnalysisTest, TheHandsInPlaySpreadIndependentlyEachAtItsOwnBet) {
    const auto variance = [](double royal, double perCredit) {
        const double mean = (royal + perCredit * (8 * 6 + 3 * 4 + 12 * 1)) / 47;
        const double square = (royal * royal + perCredit * perCredit * (8 * 36 + 3 * 16 + 12)) / 47;
        return square - mean * mean;
    };
    const PayTable shortRoyal(s_tables->game().info(),
                              {"Short royal", {250, 50, 25, 9, 6, 4, 3, 2, 1}, 800});
    const double atFive = variance(4000, 5);
    const double atOne = variance(250, 1);
    const struct {
        HandBets bets;
        double expected;
    } cases[] = {
        {{5, 0, 0}, atFive},
        {{1, 0, 0}, atOne},
        {{5, 1, 0}, atFive + atOne},
        {{0, 1, 1}, 2 * atOne},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bets));
        const cDealAnalysis analysis(*s_tables, handOf("As Ks Qs Js 2h"), shortRoyal, c.bets);
        EXPECT_NEAR(analysis.winVariance(0b01111), c.expected, 1e-9 * c.expected);
        EXPECT_EQ(analysis.winVariance(0b11111), 0) << "a hand kept whole pays alike every time";
    }
}

TEST_F(DealAnalysisTest, RefusesNoBetAndATableOfOtherRows) {
    const Deal dealt = handOf("Kh Kd 5c 7s 9h");
    const PayTable jacks = PayTable::standard(s_tables->game().info());
    EXPECT_THROW(cDealAnalysis(*s_tables, dealt, jacks, {0, 0, 0}), std::invalid_argument);
    EXPECT_THROW(cDealAnalysis(*s_tables, dealt, PayTable::standard(*findGame(kGameTensOrBetter)),
                               {1, 1, 1}),
                 std::invalid_argument);
}

}  // namespace
