#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/asset_root.h"
#include "memory_settings.h"
#include "sound/sound_manager.h"
#include "sound_fixtures.h"

namespace {

using Clock = std::chrono::steady_clock;

// With no audio driver that can start, sound files are found but nothing can play them.
TEST(NoAudioDeviceTest, RequestsPlayNothingAndNeverBlock) {
    useAudioDriver("no-such-driver");
    TemporaryFolder assets;
    setAssetRoot(assets.path());
    writeNoiseWave(assets.path() / "Sounds/quitting/1.wav", {8000, 8, 1}, 30, 1);
    writeNoiseWave(assets.path() / "Sounds/misc/2.wav", {8000, 8, 1}, 30, 2);
    MemorySettings settings;
    frmSoundManager manager(settings);
    manager.setPlayStatus(true);

    const auto start = Clock::now();
    manager.pumpTheJam("quitting");
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(settings.soundValue(stored::kQuittingNumber.key), "2");

    manager.pumpTheJam("about");
    while (manager.soundThread().isBusy() && Clock::now() - start < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(manager.soundThread().isBusy());
    setAssetRoot(".");
}

}  // namespace
