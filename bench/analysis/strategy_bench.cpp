// Strategy charts: a game's chart generated from a cold start (the game's tables, the value of
// every hold of every deal, the search and the chart's exact cost), and a deal played by the
// chart as `kelvory-analyze play` plays it (its holds valued, then the chart's line found).
// Wall-clock times with the analysis on every processor; quote the medians.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "analysis/game_tables.h"
#include "analysis/parallel_for.h"
#include "analysis/strategy/chart_cost.h"
#include "analysis/strategy/chart_generator.h"
#include "analysis/strategy/hold_options.h"
#include "pay/standard_games.h"

namespace {

void generateFromColdStart(benchmark::State& state, const Game& game) {
    ChartCost cost;
    size_t lines = 0;
    for (auto _ : state) {
        const GameTables tables(game, defaultThreadCount());
        const HoldOptions options(tables, defaultThreadCount());
        const StrategyChart chart =
            generateChart(options, chartLineBudget(game), defaultThreadCount());
        cost = chartCost(chart, options);
        lines = chart.lines().size();
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["chart"] = cost.chartReturn();
    state.counters["optimal"] = cost.optimalReturn();
    state.counters["cost"] = cost.optimalReturn() - cost.chartReturn();
}

// Random deals of the game's deck, the same every run.
std::vector<Deal> randomDeals(const Game& game, int count) {
    std::mt19937 random(12345);
    std::vector<int16_t> deck(game.deckSize());
    for (int16_t code = 0; code <= game.deckMax(); ++code)
        deck[code] = code;
    std::vector<Deal> deals;
    while (static_cast<int>(deals.size()) < count) {
        std::shuffle(deck.begin(), deck.end(), random);
        deals.push_back({deck[0], deck[1], deck[2], deck[3], deck[4]});
    }
    return deals;
}

void playADealByTheChart(benchmark::State& state, const Game& game) {
    const GameTables tables(game, defaultThreadCount());
    const HoldOptions options(tables, defaultThreadCount());
    const StrategyChart chart = generateChart(options, chartLineBudget(game), defaultThreadCount());
    const std::vector<Deal> deals = randomDeals(game, 4096);
    size_t next = 0;
    for (auto _ : state) {
        const Deal& deal = deals[next++ % deals.size()];
        benchmark::DoNotOptimize(chart.play(deal, valueHolds(tables, deal)));
    }
}

const bool kRegistered = [] {
    for (const Game& game : standardGames()) {
        benchmark::RegisterBenchmark(
            ("GenerateChartFromColdStart/" + std::string(game.name())).c_str(),
            generateFromColdStart, game)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Iterations(1)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
    }
    benchmark::RegisterBenchmark("PlayADealByTheChart/Deuces and Joker", playADealByTheChart,
                                 *findStandardGame(kGameDeucesAndJoker))
        ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
