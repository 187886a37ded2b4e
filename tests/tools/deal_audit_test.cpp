#include "tools/deal_audit.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/constants.h"
#include "pay/standard_games.h"
#include "tools/chi_square.h"

namespace {

TEST(ChiSquareTest, MatchesHandComputedValues) {
    const std::vector<int64_t> even{10, 10, 10, 10};
    const ChiSquareResult flat = chiSquareUniform(even);
    EXPECT_DOUBLE_EQ(flat.statistic, 0);
    EXPECT_EQ(flat.degreesOfFreedom, 3);
    EXPECT_DOUBLE_EQ(flat.pValue, 1);

    // (15 - 10)^2 / 10 + (5 - 10)^2 / 10 = 5 with one degree of freedom.
    const std::vector<int64_t> skewed{15, 5};
    const ChiSquareResult five = chiSquareUniform(skewed);
    EXPECT_DOUBLE_EQ(five.statistic, 5);
    EXPECT_EQ(five.degreesOfFreedom, 1);
    EXPECT_NEAR(five.pValue, 0.025347, 1e-6);

    const std::vector<int64_t> lopsided{20, 0};
    EXPECT_NEAR(chiSquareUniform(lopsided).pValue, 7.744e-6, 1e-8);
}

class DealAuditTest : public ::testing::TestWithParam<int32_t> {};

TEST_P(DealAuditTest, FindsTheDealersCardsUniformOverTheGamesDeck) {
    const Game& game = *findStandardGame(GetParam());
    seedRandomCard(2026);
    const std::vector<AuditLine> lines = auditDeals(game, 20000);

    ASSERT_EQ(lines.size(), 4u);
    const char* const sources[] = {"dealt", "hand1-drawn", "hand2-drawn", "hand3-drawn"};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].source, sources[i]);
        EXPECT_EQ(lines[i].result.degreesOfFreedom, game.deckMax());
        EXPECT_GT(lines[i].result.pValue, 0.001) << lines[i].source;
    }
}

INSTANTIATE_TEST_SUITE_P(Decks, DealAuditTest,
                         ::testing::Values(kGameJacksOrBetter, kGameJokerPoker,
                                           kGameDoubleJokerPoker));

TEST(DealAuditTest, PrintsAHeaderAndOneTabSeparatedLinePerSource) {
    std::ostringstream out;
    printAudit(out, {{"dealt", {12.5, 51, 0.25}}, {"hand1-drawn", {60, 51, 0.5}}});
    EXPECT_EQ(out.str(),
              "source\tchi_square\tdf\tp_value\n"
              "dealt\t12.5\t51\t0.25\n"
              "hand1-drawn\t60\t51\t0.5\n");
}

}  // namespace
