#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "core/asset_root.h"
#include "memory_settings.h"
#include "sound/sound_manager.h"
#include "sound_fixtures.h"

namespace {

// What a request costs the user-interface thread while the sound of the request before it is
// playing: handing the new request to the worker, which cuts that sound off.
void BM_PumpTheJamWhileASoundPlays(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // a real device only when one is asked for
    TemporaryFolder assets;
    setAssetRoot(assets.path());
    writeNoiseWave(assets.path() / "Sounds/misc/2.wav", {22050, 16, 1}, 10, 1);
    MemorySettings settings;
    frmSoundManager manager(settings);
    manager.setPlayStatus(true);
    manager.pumpTheJam("about");

    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the sound is under way
        if (!manager.soundThread().isBusy())
            state.SkipWithError("no sound is playing");
        state.ResumeTiming();
        manager.pumpTheJam("about");
    }
    setAssetRoot(".");
}
BENCHMARK(BM_PumpTheJamWhileASoundPlays)
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
