// How long the drill waits for a close call: one search of each game for a margin per credit of
// 0.0001 to 0.5, on one thread with the game's tables built, each search from its own seed;
// and how long a search takes to give up when no deal is close enough.
// Every repetition is a single search, so the median and the 95th percentile are those of single
// searches; found's mean is the share of searches that found one before giving up, deals_tried is
// about how many deals a search valued (a few random words more go to cards that came twice).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "analysis/close_calls.h"
#include "analysis/parallel_for.h"
#include "pay/standard_games.h"

namespace {

const GameTables& tablesOf(const Game& game) {
    static std::map<int32_t, std::unique_ptr<GameTables>> built;
    std::unique_ptr<GameTables>& tables = built[game.code()];
    if (!tables)
        tables = std::make_unique<GameTables>(game, defaultThreadCount());
    return *tables;
}

void findACloseCall(benchmark::State& state, const Game& game, double margin) {
    const GameTables& tables = tablesOf(game);
    static uint64_t seed = 1;
    std::mt19937_64 generator(seed++);
    int64_t words = 0;
    const RandomWords random = [&] {
        ++words;
        return generator();
    };
    bool found = true;
    for (auto _ : state)
        found = findCloseCall(tables, {payPerCredit(game), 1, margin, kCloseCallDealLimit}, random)
                    .has_value();
    state.counters["found"] = found ? 1 : 0;
    state.counters["deals_tried"] = static_cast<double>(words) / 5.0;
}

// A margin no deal is under: the search samples its whole limit of deals and gives up.
void giveUp(benchmark::State& state, const Game& game) {
    const GameTables& tables = tablesOf(game);
    std::mt19937_64 generator(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(findCloseCall(
            tables, {payPerCredit(game), 1, 0, kCloseCallDealLimit}, std::ref(generator)));
    }
}

double percentile95(const std::vector<double>& values) {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted[static_cast<size_t>(0.95 * static_cast<double>(sorted.size() - 1))];
}

const bool kRegistered = [] {
    for (const Game& game : standardGames()) {
        for (const double margin : {0.0001, 0.001, 0.01, 0.1, 0.5}) {
            char marginText[16];
            std::snprintf(marginText, sizeof marginText, "%g", margin);
            const std::string name = "CloseCall/" + std::string(game.name()) + "/" + marginText;
            benchmark::RegisterBenchmark(name.c_str(), findACloseCall, game, margin)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->Repetitions(41)
                ->ComputeStatistics("p95", percentile95)
                ->ReportAggregatesOnly(true)
                ->UseRealTime();
        }
        benchmark::RegisterBenchmark(("GiveUp/" + std::string(game.name())).c_str(), giveUp, game)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            ->UseRealTime();
    }
    return true;
}();

}  // namespace
