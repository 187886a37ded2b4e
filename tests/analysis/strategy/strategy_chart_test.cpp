// Generated charts: every deal decided, never above the optimal return, costed exactly as the
// chart plays, and the top of the Jacks or Better chart in the order published charts give it.

#include "analysis/strategy/strategy_chart.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "analysis/card_sets.h"
#include "analysis/game_return.h"
#include "analysis/parallel_for.h"
#include "analysis/strategy/chart_cost.h"
#include "analysis/strategy/chart_generator.h"
#include "analysis/suit_symmetry.h"
#include "cards_text.h"
#include "pay/standard_games.h"
#include "tests/eval/eval_fixture.h"

namespace {

// Each game's chart, generated once per test program.
const GeneratedChart& chartOf(const GameInfo& info) {
    static std::map<int32_t, std::unique_ptr<GeneratedChart>> charts;
    std::unique_ptr<GeneratedChart>& chart = charts[info.variant];
    if (!chart)
        chart = std::make_unique<GeneratedChart>(standardGame(info));
    return *chart;
}

class ChartOfEveryGameTest : public ::testing::TestWithParam<GameInfo> {};

TEST_P(ChartOfEveryGameTest, DecidesEveryDealWithinItsLinesAndNeverBeatsTheBestPlay) {
    const GeneratedChart& generated = chartOf(GetParam());
    const ChartCost cost = chartCost(generated.chart, generated.options);
    EXPECT_EQ(cost.undecided, 0);
    EXPECT_LE(generated.chart.lines().size(),
              static_cast<size_t>(chartLineBudget(generated.tables.game())));
    for (size_t line = 0; line < cost.lines.size(); ++line) {
        EXPECT_GT(cost.lines[line].deals, 0) << generated.chart.lineName(static_cast<int>(line));
        EXPECT_LE(cost.lines[line].minValue, cost.lines[line].maxValue);
    }
    EXPECT_LE(cost.chartTotal, cost.optimalTotal);

    // The optimal total is the return's, to the last combination.
    const GameReturn best = computeReturn(generated.tables, defaultThreadCount());
    int64_t paid = 0;
    for (const ReturnLine& line : best.lines)
        paid += line.combinations * line.perCredit;
    EXPECT_EQ(cost.optimalTotal, paid);
    EXPECT_EQ(cost.totalWeight, best.totalCombinations);
}

// The chart's cost against the chart played deal by deal, each hold valued afresh, weighed as the
// return weighs the deals.
TEST_P(ChartOfEveryGameTest, CostsExactlyWhatPlayingTheChartDealByDealPays) {
    const GeneratedChart& generated = chartOf(GetParam());
    const Game& game = generated.tables.game();
    const int n = game.deckSize();
    const int64_t dealWeight = drawWeight(n - 5);
    std::vector<int64_t> totals(n, 0);
    card_sets::forEachTopInParallel<5>(n, defaultThreadCount(), {}, [&](int16_t top, int) {
        card_sets::forEachSetTopped<5>(top, [&](const Deal& deal, uint32_t) {
            const int classSize = suitClassSize(deal);
            if (classSize == 0)
                return;
            const std::array<HoldValue, 32> holds = valueHolds(generated.tables, deal);
            const std::optional<ChartPlay> play = generated.chart.play(deal, holds);
            ASSERT_TRUE(play.has_value());
            const HoldValue& held = holds[play->heldMask];
            totals[top] += classSize * held.totalPay * (dealWeight / held.drawCount);
        });
    });
    int64_t played = 0;
    for (const int64_t total : totals)
        played += total;
    EXPECT_EQ(chartCost(generated.chart, generated.options).chartTotal, played);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, ChartOfEveryGameTest, ::testing::ValuesIn(kGames),
                         gameTestName);

// Two holds on one line: the higher cards, whatever their values; then the greater value; then
// the hold of fewer cards, then the lower mask.
TEST(TieRuleTest, PlaysTheHigherCardsThenTheGreaterValue) {
    const Game& game = *findStandardGame(kGameDeucesWild);
    const Deal dealt = heldDealOf("Kh Qh Jh 2s", "Jc").dealt;
    const auto mask = [](std::initializer_list<int> positions) {
        uint8_t bits = 0;
        for (const int position : positions)
            bits |= static_cast<uint8_t>(1u << position);
        return bits;
    };
    using std::strong_ordering;
    EXPECT_TRUE(playsBefore(game, dealt, mask({0, 1}), mask({1, 2}), strong_ordering::less));
    EXPECT_FALSE(playsBefore(game, dealt, mask({1, 2}), mask({0, 1}), strong_ordering::greater));
    // The deuce is wild: it adds no card to compare.
    EXPECT_TRUE(playsBefore(game, dealt, mask({2, 3}), mask({4, 3}), strong_ordering::greater));
    EXPECT_FALSE(playsBefore(game, dealt, mask({2, 3}), mask({4, 3}), strong_ordering::less));
    EXPECT_TRUE(playsBefore(game, dealt, mask({2}), mask({4}), strong_ordering::equal));
    EXPECT_FALSE(playsBefore(game, dealt, mask({4}), mask({2}), strong_ordering::equal));
}

struct PublishedPlay {
    std::string held;
    std::string discarded;
};

void PrintTo(const PublishedPlay& play, std::ostream* os) {
    *os << "[" << play.held << "] [" << play.discarded << "]";
}

class JacksOrBetterChartTest : public ::testing::TestWithParam<PublishedPlay> {};

// Deals on which two of the top lines of published 9/6 Jacks or Better charts meet: the chart
// keeps the cards of the higher line.
TEST_P(JacksOrBetterChartTest, PlaysTheTopLinesInThePublishedOrder) {
    const GeneratedChart& generated = chartOf(*findGame(kGameJacksOrBetter));
    const HeldDeal deal = heldDealOf(GetParam().held, GetParam().discarded);
    const std::optional<ChartPlay> play =
        generated.chart.play(deal.dealt, valueHolds(generated.tables, deal.dealt));
    ASSERT_TRUE(play.has_value());
    EXPECT_EQ(play->heldMask, deal.heldMask) << patternName(play->pattern);
}

INSTANTIATE_TEST_SUITE_P(
    PublishedOrder, JacksOrBetterChartTest,
    ::testing::Values(
        // Four of a kind above a full house's three; a full house above its three of a kind.
        PublishedPlay{"9s 9h 9d 9c", "3h"}, PublishedPlay{"Qs Qh Qd 4c 4d", ""},
        // Four to a royal above a made straight, a made flush and a high pair.
        PublishedPlay{"Ts Js Qs Ks", "9h"}, PublishedPlay{"As Ks Qs Js", "3s"},
        PublishedPlay{"As Ks Qs Js", "Ah"},
        // A made straight above four to a straight flush; four to a straight flush above a
        // high pair.
        PublishedPlay{"5s 6s 7s 8s 9h", ""}, PublishedPlay{"8s 9s Ts Js", "Jh"},
        // Two pair above one of its pairs; a high pair above three to a royal.
        PublishedPlay{"Js Jh 4s 4h", "9c"}, PublishedPlay{"Ks Kh", "Qs Js 3d"},
        // Three to a royal above four to a flush; four to a flush above a low pair.
        PublishedPlay{"Ks Qs Js", "4s 3d"}, PublishedPlay{"Ks Qs 7s 4s", "4h"},
        // A low pair above four to an outside straight.
        PublishedPlay{"5h 5d", "6s 7c 8d"}));

}  // namespace

// A line names a pattern's penalty variants in as few words as a player reads them, measured
// against the variants the whole chart holds.
TEST(ChartLineNameTest, NamesSplitPenaltyVariantsShortly) {
    const Game& game = standardGame(kGames[0]);
    const auto patternOf = [&](const std::string& discarded) {
        const HeldDeal held = heldDealOf("Qh Kh", discarded);
        return holdPattern(game, held.dealt, held.heldMask);
    };
    const HoldPattern none = patternOf("2c 5d 7s");
    const HoldPattern flush = patternOf("2h 5d 7s");
    const HoldPattern straight = patternOf("Tc 5d 7s");
    const HoldPattern both = patternOf("2h Tc 7s");
    const HeldDeal aceAlone = heldDealOf("Ac", "2c 5d 7s 9h");
    const HoldPattern other = holdPattern(game, aceAlone.dealt, aceAlone.heldMask);
    struct Case {
        std::vector<std::vector<HoldPattern>> lines;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases{
        {{{none, flush, straight, both}}, {"Suited QK"}},
        {{{none, flush, straight}, {both}},
         {"Suited QK, unless flush and straight penalty", "Suited QK, flush and straight penalty"}},
        {{{flush, straight, both}, {none}}, {"Suited QK, any penalty", "Suited QK, no penalty"}},
        {{{none, flush}, {straight, both}},
         {"Suited QK, no penalty or flush penalty",
          "Suited QK, straight penalty or flush and straight penalty"}},
        {{{none, other}, {flush}},
         {"Suited QK, no penalty / Ace alone", "Suited QK, flush penalty"}},
    };
    for (const Case& c : cases) {
        std::vector<ChartLine> lines;
        for (const std::vector<HoldPattern>& patterns : c.lines)
            lines.push_back(ChartLine{patterns});
        const StrategyChart chart(game, lines);
        for (size_t line = 0; line < c.names.size(); ++line)
            EXPECT_EQ(chart.lineName(static_cast<int>(line)), c.names[line]);
    }
}
