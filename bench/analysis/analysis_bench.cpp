// The exact analysis of each game: building its tables, valuing the 32 holds of a deal with the
// tables built and from a cold start, the whole game's return as `kelvory-analyze return`
// computes it, and the return of an edited pay table with the game's tables already built.
// Wall-clock times, with the analysis on every processor; for the edited table also the CPU time
// of all its threads, which a busy machine does not inflate.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "analysis/game_return.h"
#include "analysis/game_tables.h"
#include "analysis/hold_values.h"
#include "analysis/parallel_for.h"
#include "core/game.h"
#include "pay/pay_table.h"
#include "pay/standard_games.h"

namespace {

// Random deals of the game's deck, the same every run.
std::vector<Deal> randomDeals(const Game& game, int count) {
    std::mt19937 random(12345);
    std::vector<Deal> deals;
    while (static_cast<int>(deals.size()) < count) {
        std::vector<int16_t> deck(game.deckSize());
        for (int16_t code = 0; code <= game.deckMax(); ++code)
            deck[code] = code;
        std::shuffle(deck.begin(), deck.end(), random);
        deals.push_back({deck[0], deck[1], deck[2], deck[3], deck[4]});
    }
    return deals;
}

void buildTables(benchmark::State& state, const Game& game) {
    for (auto _ : state)
        benchmark::DoNotOptimize(GameTables(game, defaultThreadCount()).memoryBytes());
}

void rankHoldsOfADeal(benchmark::State& state, const Game& game) {
    const GameTables tables(game, defaultThreadCount());
    const std::vector<Deal> deals = randomDeals(game, 1024);
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rankHolds(tables, deals[next++ % deals.size()]));
    }
    state.counters["table_MiB"] = static_cast<double>(tables.memoryBytes()) / (1 << 20);
}

// The first deal of a game whose tables do not exist yet.
void rankHoldsFromColdStart(benchmark::State& state, const Game& game) {
    const Deal deal = randomDeals(game, 1)[0];
    for (auto _ : state) {
        const GameTables tables(game, defaultThreadCount());
        benchmark::DoNotOptimize(rankHolds(tables, deal));
    }
}

void returnOfTheGame(benchmark::State& state, const Game& game) {
    for (auto _ : state) {
        const GameTables tables(game, defaultThreadCount());
        benchmark::DoNotOptimize(computeReturn(tables, defaultThreadCount()).value());
    }
}

// The standard table with the royal row paying a quarter less at one to four credits, as an
// editor's change would leave it: every amount is priced anew, the tables are the game's.
void returnOfAnEditedTable(benchmark::State& state, const Game& game) {
    const GameTables tables(game, defaultThreadCount());
    PayTableDraft draft = PayTable::standard(game.info()).draft();
    const PayClass royal = *PayTable::standard(game.info()).royalRow();
    draft.royalAtFive = draft.perCredit[indexOf(royal)];
    draft.perCredit[indexOf(royal)] = draft.perCredit[indexOf(royal)] * 3 / 4;
    const PayTable edited(game.info(), draft);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            computeReturn(tables, edited.gameAt(1), defaultThreadCount()).value());
    }
}

const bool kRegistered = [] {
    for (const Game& game : standardGames()) {
        const std::string name(game.name());
        benchmark::RegisterBenchmark(("BuildTables/" + name).c_str(), buildTables, game)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("RankHolds/" + name).c_str(), rankHoldsOfADeal, game)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("ColdFirstDeal/" + name).c_str(), rankHoldsFromColdStart,
                                     game)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("Return/" + name).c_str(), returnOfTheGame, game)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("EditedTableReturn/" + name).c_str(), returnOfAnEditedTable,
                                     game)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->UseRealTime();
    }
    return true;
}();

}  // namespace
