// Whole-game returns against the published figures of the standard tables among ours, and the
// suit symmetry that the analysis relies on.

#include "analysis/game_return.h"

#include <gtest/gtest.h>

#include <numeric>

#include "analysis/card_sets.h"
#include "analysis/combinations.h"
#include "analysis/parallel_for.h"
#include "analysis/suit_symmetry.h"
#include "analysis_fixture.h"
#include "tests/eval/card_notation.h"

namespace {

GameReturn returnOf(int32_t variant) {
    return computeReturn(tablesOf(*findGame(variant)), defaultThreadCount());
}

TEST(GameReturnTest, JacksOrBetterMatchesThePublishedDistribution) {
    const GameReturn result = returnOf(kGameJacksOrBetter);
    std::vector<std::pair<std::string_view, int64_t>> lines;
    for (const ReturnLine& line : result.lines)
        lines.emplace_back(line.handName, line.combinations);
    const std::vector<std::pair<std::string_view, int64_t>> published{
        {"Royal Flush", 493'512'264},
        {"Straight Flush", 2'178'883'296},
        {"Four of a Kind", 47'093'167'764},
        {"Full House", 229'475'482'596},
        {"Flush", 219'554'786'160},
        {"Straight", 223'837'565'784},
        {"Three of a Kind", 1'484'003'070'324},
        {"Two Pair", 2'576'946'164'148},
        {"Jacks or Better", 4'277'372'890'968},
        {"", 10'872'274'993'896}};
    EXPECT_EQ(lines, published);
    EXPECT_EQ(result.totalCombinations, 19'933'230'517'200);
    EXPECT_EQ(result.totalCombinations, combinations::choose(52, 5) * 7'669'695);
    EXPECT_NEAR(result.value(), 0.995439, 5e-7);
}

struct PublishedReturn {
    int32_t game;
    double value;
    double precision;  // half a unit of the published figure's last digit
};

class PublishedReturnTest : public ::testing::TestWithParam<PublishedReturn> {};

TEST_P(PublishedReturnTest, MatchesTheFigure) {
    const GameReturn result = returnOf(GetParam().game);
    EXPECT_NEAR(result.value(), GetParam().value, GetParam().precision);
}

INSTANTIATE_TEST_SUITE_P(StandardTables, PublishedReturnTest,
                         ::testing::Values(PublishedReturn{kGameBonusPoker, 0.991660, 5e-7},
                                           PublishedReturn{kGameDoubleBonusPoker, 1.001725, 5e-7},
                                           PublishedReturn{kGameDeucesWild, 1.007620, 5e-7},
                                           PublishedReturn{kGameDoubleJokerPoker, 0.9997, 5e-5}));

class EveryGameReturnTest : public ::testing::TestWithParam<GameInfo> {};

// Each deal's weight is shared out whole among the draws of its best hold, and the return is what
// those outcomes pay.
TEST_P(EveryGameReturnTest, SharesOutEveryDealsWeightWhole) {
    std::vector<double> reported;
    const GameReturn result = computeReturn(tablesOf(GetParam()), defaultThreadCount(),
                                            [&](double fraction) { reported.push_back(fraction); });
    const int64_t sum = std::accumulate(
        result.lines.begin(), result.lines.end(), int64_t{0},
        [](int64_t total, const ReturnLine& line) { return total + line.combinations; });
    EXPECT_EQ(sum, result.totalCombinations);
    EXPECT_EQ(result.lines.back().handName, "");
    double paid = 0;
    for (const ReturnLine& line : result.lines)
        paid += result.contribution(line);
    EXPECT_DOUBLE_EQ(paid, result.value());
    ASSERT_FALSE(reported.empty());
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_EQ(reported.front(), 0.0);
    EXPECT_LE(reported.back(), 1.0);
}

// Renaming the suits changes no hand's class, so one deal of each class of renamed deals stands
// for all of them.
TEST_P(EveryGameReturnTest, NoHandChangesClassWhenTheSuitsAreRenamed) {
    const GameTables& tables = tablesOf(GetParam());
    // Swapping spades and hearts and turning all four suits one step generate every renaming.
    const auto renamed = [](int16_t code, const std::array<int, 4>& to) -> int16_t {
        if (code < 44)
            return static_cast<int16_t>(to[code / 11] * 11 + code % 11);
        if (code < 52)
            return static_cast<int16_t>(code - (code - 44) % 4 + to[(code - 44) % 4]);
        return code;
    };
    int changed = 0;
    for (const std::array<int, 4>& to : {std::array<int, 4>{1, 0, 2, 3}, {1, 2, 3, 0}}) {
        card_sets::forEachSet<5>(tables.rules().deckSize(), [&](const Deal& hand, uint32_t) {
            Deal image{};
            std::transform(hand.begin(), hand.end(), image.begin(),
                           [&](int16_t code) { return renamed(code, to); });
            std::sort(image.begin(), image.end());
            changed += tables.handsContaining(hand) != tables.handsContaining(image);
        });
    }
    EXPECT_EQ(changed, 0);
}

INSTANTIATE_TEST_SUITE_P(Games, EveryGameReturnTest, ::testing::ValuesIn(kGames), gameTestName);

TEST(SuitSymmetryTest, RepresentativesStandForEveryDealOnce) {
    for (int deckSize : {52, 53, 54}) {
        int64_t covered = 0;
        card_sets::forEachSet<5>(
            deckSize, [&](const Deal& deal, uint32_t) { covered += suitClassSize(deal); });
        EXPECT_EQ(covered, combinations::choose(deckSize, 5)) << deckSize << " cards";
    }
}

TEST(SuitSymmetryTest, ClassSizesFollowTheSuitsThatHoldTheSameRanks) {
    struct Case {
        std::string_view cards;
        int size;
    };
    for (const Case& c :
         {Case{"As Ks Qs Js Ts", 4}, Case{"As Ah Ks Kh 3s", 12}, Case{"3s 3h 3d 3c Jk", 1},
          Case{"9s 8h 7d 6c 5s", 24}, Case{"As Ah Kh Ks 3s", 12}, Case{"Ah As Ks Kh 3h", 0}}) {
        Deal deal = handOf(c.cards);
        std::sort(deal.begin(), deal.end());
        EXPECT_EQ(suitClassSize(deal), c.size) << c.cards;
    }
}

}  // namespace
