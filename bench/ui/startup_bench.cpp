// Start-up cost of the game window: building it with every control and reading every picture it
// shows (window pictures, button looks, card back, the 54 card faces and a pay table).

#include <benchmark/benchmark.h>

#include <QPixmapCache>

#include "control/game_globals.h"
#include "core/asset_root.h"
#include "offscreen_application.h"
#include "ui/main_window.h"

namespace {

void BM_BuildMainWindowWithPictures(benchmark::State& state) {
    offscreenApplication();
    setAssetRoot(KELVORY_ASSET_DIR);
    buildCardTable();
    for (auto _ : state) {
        state.PauseTiming();
        QPixmapCache::clear();  // every picture is read from its file, as at a real start
        state.ResumeTiming();
        MainWindow window;
        const MissingFile missing[] = {
            window.loadButtonPictures(), window.loadCardBack("Cards/back.gif"),
            window.initCardImages(), window.showPayTable("PayTables/JacksOrBetterPays/1pay.gif")};
        for (const MissingFile& file : missing) {
            if (file)
                state.SkipWithError(("missing picture " + *file).c_str());
        }
        window.showCardBacks();
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BM_BuildMainWindowWithPictures)->Unit(benchmark::kMillisecond);

}  // namespace
