// The pay-table editor's wait for a return: from an edit of the table to its exact return handed
// to the owner's thread by the pricing worker, with the game's tables already built, as the
// editor sees it after the first edit of a game. Wall-clock time, on the threads given (the game
// uses all processors but one), and the CPU time of all the process's threads.

#include <benchmark/benchmark.h>

#include <chrono>

#include "analysis/table_pricer.h"
#include "pay/pay_table.h"
#include "pay/standard_games.h"
#include "tests/analysis/task_queue.h"

namespace {

void editToReturn(benchmark::State& state, const Game& game) {
    TaskQueue owner;
    TablePricer pricer(owner.poster(), exactPricing(static_cast<int>(state.range(0))));
    bool priced = false;
    bool failed = false;
    pricer.setListener([&](const PricedGames& result) {
        priced = true;
        failed = failed || !result;
    });
    const auto awaitReturn = [&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
        while (!priced && owner.runNext(deadline)) {
        }
    };
    pricer.price({game});  // builds the tables
    awaitReturn();

    const PayTable standard = PayTable::standard(game.info());
    PayTableDraft draft = standard.draft();
    const size_t royal = indexOf(*standard.royalRow());
    int edit = 0;
    for (auto _ : state) {
        // A keystroke: the royal's amount changes, so nothing priced before can be reused.
        draft.perCredit[royal] = 700 + edit++ % 100;
        priced = false;
        pricer.price({PayTable(game.info(), draft).gameAt(kMaxBetPerHand)});
        awaitReturn();
    }
    if (failed)
        state.SkipWithError("the pricing failed");
}

const bool kRegistered = [] {
    for (const Game& game : standardGames()) {
        benchmark::RegisterBenchmark(("EditToPricedReturn/" + std::string(game.name())).c_str(),
                                     editToReturn, game)
            ->ArgName("threads")
            ->Arg(1)
            ->Arg(2)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->UseRealTime();
    }
    return true;
}();

}  // namespace
