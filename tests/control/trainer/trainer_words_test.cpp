// The trainer's words about holds, with a fake view: every hold named by its pattern and its line
// in the game's strategy chart once the chart is known, the hold played against the best one after
// the draw and in the error alert, and the strategy window's chart with the line that decides the
// hand on the table. The tables are the real ones; the chart is a small one the test writes, made
// on the chart worker.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "analysis/strategy/hold_patterns.h"
#include "control/trainer/trainer.h"
#include "pay/standard_games.h"
#include "tests/analysis/posted_tasks.h"
#include "tests/control/fake_settings_store.h"
#include "tests/control/trainer/fake_trainer_view.h"
#include "tests/eval/card_notation.h"

namespace {

using Stage = AnalysisReport::Stage;

const Game& jacks = *findStandardGame(kGameJacksOrBetter);
const Game& deucesWild = *findStandardGame(kGameDeucesWild);
constexpr HandBets kMaxBets{5, 5, 5};

// A low pair beside four to a flush: the flush draw is the best hold in Jacks or Better.
constexpr std::string_view kPairOrFlush = "3h 3s 7h 9h Qh";
constexpr uint8_t kLowPair = 0b00011;
constexpr uint8_t kFourToAFlush = 0b11101;
// One deuce beside three to a straight flush.
constexpr std::string_view kOneDeuce = "2c 5h 6h 7h Kd";
constexpr uint8_t kDeuceOnly = 0b00001;

HoldFlags discardOf(uint8_t heldMask) {
    HoldFlags discard{};
    for (int position = 0; position < kHandSize; ++position)
        discard[position] = (heldMask >> position & 1) == 0;
    return discard;
}

HoldPattern patternOf(const Game& game, std::string_view cards, uint8_t heldMask) {
    const FiveCodes codes = handOf(cards);
    return holdPattern(game, Deal{codes[0], codes[1], codes[2], codes[3], codes[4]}, heldMask);
}

std::string nameOf(const Game& game, std::string_view cards, uint8_t heldMask) {
    return std::string(patternName(patternOf(game, cards, heldMask)));
}

// A chart of the given holds' patterns, one line each in that order, or a failure.
struct WrittenChart {
    std::vector<std::pair<std::string_view, uint8_t>> lines;  // a deal and a hold of it
    bool fails = false;

    MakeChart make() const {
        return [*this](const GameTables&, const Game& pricing, std::stop_token) {
            if (fails)
                throw std::bad_alloc();
            std::vector<ChartLine> chartLines;
            for (const auto& [cards, heldMask] : lines)
                chartLines.push_back({{patternOf(pricing, cards, heldMask)}});
            KnownChart made{StrategyChart(pricing, std::move(chartLines)), {}};
            made.cost.lines.resize(lines.size());
            made.cost.dealCount = 1;
            made.cost.totalWeight = 1;
            return made;
        };
    }
};

class TrainerWordsTest : public ::testing::Test {
protected:
    void start(const Game& game, const WrittenChart& chart) {
        trainer.emplace(view, store, owner.poster(), exactAnalysis(2), chart.make(),
                        [] { return 0; });
        trainer->gameSelected(game);
        trainer->begin();
    }

    void dealWhenReady(std::string_view cards) {
        const FiveCodes codes = handOf(cards);
        trainer->dealt(Cards(codes), kMaxBets);
        owner.runUntil([&] { return view.analysis.stage == Stage::holding; });
    }

    // Until the chart has named a hold of the hand on the table, or failed.
    void awaitChart() {
        owner.runUntil([&] {
            return std::ranges::any_of(view.analysis.holds,
                                       [](const HoldRow& row) { return row.chartLine > 0; }) ||
                   view.strategy.stage == StrategyReport::Stage::unavailable;
        });
    }

    // Holds, presses Deal and draws: the final hands do not matter to the words.
    void drawHolding(uint8_t heldMask) {
        trainer->holdsChanged(discardOf(heldMask));
        if (trainer->confirmDraw(discardOf(heldMask))) {
            const PayClass lost = jacks.losingClass();
            trainer->drawn({lost, lost, lost}, kMaxBets, {});
        }
    }

    PostedTasks owner;
    FakeTrainerView view;
    FakeSettingsStore store;
    std::optional<cTrainer> trainer;
};

TEST_F(TrainerWordsTest, SaysWhatWasPlayedAndWhatWasBestWithTheirLines) {
    const WrittenChart chart{{{kPairOrFlush, kFourToAFlush}, {kPairOrFlush, kLowPair}}};
    const std::string flush = nameOf(jacks, kPairOrFlush, kFourToAFlush);
    const std::string pair = nameOf(jacks, kPairOrFlush, kLowPair);
    struct Case {
        const char* name;
        uint8_t held;
        std::string played;
    };
    const Case cases[] = {
        {"played below best", kLowPair,
         "You held " + pair + " (line 2); best was " + flush + " (line 1)"},
        {"played best", kFourToAFlush, "You held " + flush + " (line 1), the best play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view = {};
        start(jacks, chart);
        trainer->strategyOpened();
        dealWhenReady(kPairOrFlush);
        awaitChart();
        ASSERT_EQ(view.analysis.holds.front().heldMask, kFourToAFlush);
        drawHolding(c.held);
        EXPECT_EQ(view.analysis.playedText, c.played);
        trainer.reset();
    }
}

TEST_F(TrainerWordsTest, NamesEveryHoldAndAddsLinesOnceTheChartIsKnown) {
    start(jacks, WrittenChart{{{kPairOrFlush, kFourToAFlush}, {kPairOrFlush, kLowPair}}});
    dealWhenReady(kPairOrFlush);
    // No window or alert wants the chart: the holds are named, without lines.
    for (const HoldRow& row : view.analysis.holds) {
        EXPECT_EQ(row.pattern, nameOf(jacks, kPairOrFlush, row.heldMask));
        EXPECT_EQ(row.chartLine, 0);
    }
    drawHolding(kLowPair);
    EXPECT_EQ(view.analysis.playedText, "You held " + nameOf(jacks, kPairOrFlush, kLowPair) +
                                            "; best was " +
                                            nameOf(jacks, kPairOrFlush, kFourToAFlush));

    // The analysis window wants it: the lines follow on the hand already drawn.
    trainer->analysisOpened();
    awaitChart();
    for (const HoldRow& row : view.analysis.holds) {
        const int expected = row.heldMask == kFourToAFlush ? 1 : row.heldMask == kLowPair ? 2 : 0;
        EXPECT_EQ(row.chartLine, expected) << int{row.heldMask};
    }
}

TEST_F(TrainerWordsTest, TheErrorAlertSaysTheHoldsInOneLine) {
    start(jacks, WrittenChart{{{kPairOrFlush, kFourToAFlush}, {kPairOrFlush, kLowPair}}});
    trainer->setErrorAlert(true);
    dealWhenReady(kPairOrFlush);
    awaitChart();
    view.drawAnyway = false;
    trainer->holdsChanged(discardOf(kLowPair));
    EXPECT_FALSE(trainer->confirmDraw(discardOf(kLowPair)));
    ASSERT_FALSE(view.alerts.empty());
    EXPECT_EQ(view.alerts.back().holdsText,
              "You hold " + nameOf(jacks, kPairOrFlush, kLowPair) + " (line 2); best is " +
                  nameOf(jacks, kPairOrFlush, kFourToAFlush) + " (line 1)");
}

TEST_F(TrainerWordsTest, AWildHoldIsNamedWithItsWildCount) {
    start(deucesWild, WrittenChart{{{kOneDeuce, kDeuceOnly}}});
    trainer->strategyOpened();
    dealWhenReady(kOneDeuce);
    awaitChart();
    const HoldRow best = view.analysis.holds.front();
    ASSERT_NE(best.heldMask, kDeuceOnly);
    drawHolding(kDeuceOnly);
    EXPECT_EQ(view.analysis.playedText, "You held One Deuce only (line 1); best was " +
                                            nameOf(deucesWild, kOneDeuce, best.heldMask));
    EXPECT_TRUE(best.pattern.starts_with("One Deuce")) << best.pattern;
}

TEST_F(TrainerWordsTest, TheStrategyWindowShowsTheDecidingLineAndTheBetterPlay) {
    // The chart ranks the low pair above the flush draw: it plays this deal worse than best.
    start(jacks, WrittenChart{{{kPairOrFlush, kLowPair}, {kPairOrFlush, kFourToAFlush}}});
    trainer->strategyOpened();
    EXPECT_EQ(view.strategy.gameName, "Jacks or Better");
    dealWhenReady(kPairOrFlush);
    awaitChart();
    ASSERT_EQ(view.strategy.stage, StrategyReport::Stage::ready);
    ASSERT_EQ(view.strategy.lines.size(), 2u);
    EXPECT_EQ(view.strategy.lines[0].text, nameOf(jacks, kPairOrFlush, kLowPair));
    EXPECT_EQ(view.strategy.lines[1].number, 2);
    EXPECT_EQ(view.strategy.dealLine, 0);
    const auto rowOf = [&](uint8_t mask) {
        return *std::ranges::find(view.analysis.holds, mask, &HoldRow::heldMask);
    };
    char more[32];
    std::snprintf(more, sizeof more, "%.4f",
                  rowOf(kFourToAFlush).valuePerCredit - rowOf(kLowPair).valuePerCredit);
    EXPECT_EQ(view.strategy.bestPlayNote,
              "Best play here: " + nameOf(jacks, kPairOrFlush, kFourToAFlush) +
                  " (line 2), worth " + more + " more per credit");

    // A deal the chart plays as well as the best hold: no note; one no line holds: no line.
    struct Case {
        std::string_view cards;
        std::optional<int> line;
    };
    for (const Case& c : {Case{"3h 3s 7c 9d Qh", 0}, Case{"4c 6d 8h Ts Qh", std::nullopt}}) {
        SCOPED_TRACE(c.cards);
        const FiveCodes codes = handOf(c.cards);
        trainer->dealt(Cards(codes), kMaxBets);
        EXPECT_EQ(view.strategy.dealLine, c.line);
        EXPECT_EQ(view.strategy.bestPlayNote, "");
    }

    // Another game: its chart is prepared, the old one is not shown for it.
    trainer->gameSelected(deucesWild);
    EXPECT_EQ(view.strategy.stage, StrategyReport::Stage::preparing);
    EXPECT_EQ(view.strategy.gameName, "Deuces Wild");
    EXPECT_TRUE(view.strategy.lines.empty());
}

TEST_F(TrainerWordsTest, AFailedChartIsReportedAndTheGamePlaysOn) {
    WrittenChart failing;
    failing.fails = true;
    start(jacks, failing);
    trainer->strategyOpened();
    dealWhenReady(kPairOrFlush);
    awaitChart();
    EXPECT_EQ(view.strategy.stage, StrategyReport::Stage::unavailable);
    drawHolding(kLowPair);
    EXPECT_EQ(view.analysis.stage, Stage::drawn);
    EXPECT_EQ(view.analysis.holds.front().chartLine, 0);
}

}  // namespace
