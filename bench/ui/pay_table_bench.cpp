// The cost of a pay table that has no picture file: drawn in full colour, reduced to a GIF's 256
// colours, and shown by the window, which does all of it on its own thread.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "art/art_fonts.h"
#include "art/pay_table_picture.h"
#include "control/game_globals.h"
#include "core/asset_root.h"
#include "ui/main_window.h"

namespace {

// The game of the benchmark's argument, an index of kGames, with a table of the player's own: a
// name of the longest length and the royal's own amount at five credits.
PayTable ownTable(const benchmark::State& state) {
    const GameInfo& game = kGames[size_t(state.range(0))];
    PayTableDraft draft = PayTable::standard(game).draft();
    draft.name = std::string(kMaxPayTableNameLength, 'W');
    const size_t royal = indexOf(*PayTable::standard(game).royalRow());
    draft.royalAtFive = draft.perCredit[royal] + 200;
    return PayTable(game, draft);
}

void BM_DrawFullColourPayTable(benchmark::State& state) {
    const PayTable table = ownTable(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(drawFullColourPayTable(table, kMaxBetPerHand));
}
BENCHMARK(BM_DrawFullColourPayTable)->Arg(0)->Arg(7)->Unit(benchmark::kMillisecond);

void BM_DrawPayTablePicture(benchmark::State& state) {
    const PayTable table = ownTable(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(drawPayTablePicture(table, kMaxBetPerHand));
}
BENCHMARK(BM_DrawPayTablePicture)->Arg(0)->Arg(7)->Unit(benchmark::kMillisecond);

void BM_ShowCustomPayTable(benchmark::State& state) {
    MainWindow window;
    const PayTable table = ownTable(state);
    for (auto _ : state)
        window.showCustomPayTable(table, kMaxBetPerHand);
}
BENCHMARK(BM_ShowCustomPayTable)->Arg(0)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace

// The application lives in main, not in a static: Qt's own statics, which it needs to unload the
// typefaces, are gone by the time a static application would end.
int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    loadArtFonts();
    setAssetRoot(KELVORY_ASSET_DIR);
    buildCardTable();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
