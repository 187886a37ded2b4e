/*
 * Plays WAV files through SDL's disk audio driver, which records what the device receives into a
 * file, and then checks that recording for the expected bytes. Each test writes noise as WAV files
 * under a temporary asset root and drives either a cWavePlayer directly or a frmSoundManager by
 * name. It reads the recording only after the player or manager has gone out of scope.
 * convertedForTheDevice repeats SDL's own conversion so that files in other formats can be
 * matched. contains looks for the samples as one unbroken run, since the device may play silence
 * around them.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include "core/asset_root.h"
#include "memory_settings.h"
#include "sound/sound_manager.h"
#include "sound/wave_player.h"
#include "sound_fixtures.h"

namespace {

// True when samples appear as one contiguous run inside played: silence the device adds before or
// after them does not matter, but a dropped or changed byte in the middle does. An empty samples
// vector matches any recording that is not empty.
bool contains(const std::vector<uint8_t>& played, const std::vector<uint8_t>& samples) {
    return std::search(played.begin(), played.end(),
                       std::boyer_moore_searcher(samples.begin(), samples.end())) != played.end();
}

// The samples as the device gets them: converted from the file's format to the one the player
// asks for, which SDL's disk driver grants unchanged.
std::vector<uint8_t> convertedForTheDevice(WaveFormat format, const std::vector<uint8_t>& samples) {
    // WAV stores 8-bit samples unsigned and wider ones as signed little-endian; every width other
    // than 8 is treated as 16-bit here.
    const SDL_AudioFormat fileFormat = format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    // The stream converts from the file's format, channels and rate to the player's preferred
    // ones, and the deleter frees it on every return.
    const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream(
        SDL_NewAudioStream(fileFormat, static_cast<Uint8>(format.channels), format.rate,
                           cWavePlayer::kPreferredFormat, cWavePlayer::kPreferredChannels,
                           cWavePlayer::kPreferredRate),
        SDL_FreeAudioStream);
    SDL_AudioStreamPut(stream.get(), samples.data(), static_cast<int>(samples.size()));
    // Flushing makes the stream hand over what it still buffers, so the size read next covers all
    // the converted bytes and not only those ready so far.
    SDL_AudioStreamFlush(stream.get());
    std::vector<uint8_t> converted(static_cast<size_t>(SDL_AudioStreamAvailable(stream.get())));
    SDL_AudioStreamGet(stream.get(), converted.data(), static_cast<int>(converted.size()));
    return converted;
}

// Waits, ten seconds at most, until the manager's worker has nothing left to play.
void waitUntilQuiet(const frmSoundManager& manager) {
    // The deadline keeps a stuck worker from hanging the test; the expectation after the loop then
    // records the failure without stopping the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (manager.soundThread().isBusy() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(manager.soundThread().isBusy());
}

// SDL's disk driver writes everything the device plays, in the device's format, to a file
// that is complete once the device is closed.
class DiskAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver and its output path are chosen before any test opens a device, and the asset
        // root points at the temporary folder, so the files written under its Sounds folder are
        // the ones the player finds.
        useAudioDriver("disk");
        setenv("SDL_DISKAUDIOFILE", playedFile().c_str(), 1);
        setAssetRoot(m_folder.path());
    }
    // Restores the working folder as asset root so that no later test looks into this test's
    // temporary folder.
    void TearDown() override { setAssetRoot("."); }

    std::filesystem::path playedFile() const { return m_folder.path() / "played.raw"; }
    std::filesystem::path soundFile(const std::string& relative) const {
        return m_folder.path() / "Sounds" / relative;
    }

    TemporaryFolder m_folder;
};

TEST_F(DiskAudioTest, PlaysEverySampleOfTheFile) {
    const WaveFormat formats[] = {
        {cWavePlayer::kPreferredRate, 16, cWavePlayer::kPreferredChannels},  // no conversion
        {cWavePlayer::kPreferredRate, 8, 1},
        {cWavePlayer::kPreferredRate, 16, 1},
    };
    // Each format gets its own seed (11, 12, 13), so a match can only be this round's noise and
    // never a leftover of an earlier round.
    uint32_t seed = 10;
    for (const WaveFormat& format : formats) {
        SCOPED_TRACE(std::to_string(format.bitsPerSample) + " bits, " +
                     std::to_string(format.channels) + " channels");
        const std::filesystem::path file = soundFile("test.wav");
        const std::vector<uint8_t> samples = noiseBytes(
            static_cast<size_t>(format.rate / 5) * format.channels * (format.bitsPerSample / 8),
            ++seed);
        writeWave(file, format, samples);
        {
            cWavePlayer player;
            player.play(file, {});
        }
        const std::vector<uint8_t> expected = convertedForTheDevice(format, samples);
        // For the first format the conversion must leave the bytes unchanged, which confirms that
        // the helper and the device agree on the preferred format.
        if (format.bitsPerSample == 16 && format.channels == cWavePlayer::kPreferredChannels) {
            EXPECT_EQ(expected, samples);
        }
        EXPECT_TRUE(contains(readBytes(playedFile()), expected));
    }
}

TEST_F(DiskAudioTest, ANewRequestCutsOffTheSoundStillPlaying) {
    const WaveFormat format{cWavePlayer::kPreferredRate, 16, cWavePlayer::kPreferredChannels};
    // 44100 * 4 * 3 = 529200 bytes against 44100 * 4 / 5 = 35280: the long sound is fifteen times
    // the short one.
    const std::vector<uint8_t> longSound = noiseBytes(44100 * 4 * 3, 1);
    const std::vector<uint8_t> shortSound = noiseBytes(44100 * 4 / 5, 2);
    writeWave(soundFile("misc/2.wav"), format, longSound);
    writeWave(soundFile("startup/1.wav"), format, shortSound);
    MemorySettings settings;
    {
        frmSoundManager manager(settings);
        manager.setPlayStatus(true);
        manager.pumpTheJam("about");
        // The pause lets the long sound reach the device before the second request arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        manager.pumpTheJam("startup");
        waitUntilQuiet(manager);
    }
    const std::vector<uint8_t> played = readBytes(playedFile());
    EXPECT_TRUE(contains(played, shortSound));
    // Neither the whole long sound nor even its last 4096 bytes may appear, so it was cut off and
    // not finished after the short one.
    EXPECT_FALSE(contains(played, longSound));
    // The long sound's end never reached the device.
    EXPECT_FALSE(contains(played, {longSound.end() - 4096, longSound.end()}));
}

TEST_F(DiskAudioTest, QuittingCutsOffTheSoundStillPlayingAndHasPlayedToItsEndWhenItReturns) {
    const WaveFormat format{cWavePlayer::kPreferredRate, 16, cWavePlayer::kPreferredChannels};
    const std::vector<uint8_t> longSound = noiseBytes(44100 * 4 * 3, 3);
    const std::vector<uint8_t> quittingSound = noiseBytes(44100 * 4 / 5, 4);
    writeWave(soundFile("misc/2.wav"), format, longSound);
    writeWave(soundFile("quitting/1.wav"), format, quittingSound);
    MemorySettings settings;
    {
        frmSoundManager manager(settings);
        manager.setPlayStatus(true);
        manager.pumpTheJam("about");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        manager.pumpTheJam("quitting");
        // Checked right after the call returns: the quitting request has already played its sound
        // by then, which leaves the worker idle.
        EXPECT_FALSE(manager.soundThread().isBusy());
    }  // closing the device completes the file of what it played
    const std::vector<uint8_t> played = readBytes(playedFile());
    EXPECT_TRUE(contains(played, quittingSound));
    EXPECT_FALSE(contains(played, {longSound.end() - 4096, longSound.end()}));
}

// One way to make opening the audio device fail: breakDevice runs before the first request and
// mendDevice before the second, and both get the path the recording should go to.
struct DeviceFailureCase {
    const char* description;
    std::function<void(const std::filesystem::path& played)> breakDevice;
    std::function<void(const std::filesystem::path& played)> mendDevice;
};

TEST_F(DiskAudioTest, AnAudioDeviceThatCouldNotBeOpenedIsTriedAgainByTheNextRequest) {
    const auto createFolder = [](const std::filesystem::path& played) {
        std::filesystem::create_directories(played.parent_path());
    };
    // In the first case an unknown driver name is the only fault, because the folder is created.
    // In the second case nothing is done beforehand: the recording's folder does not exist until
    // mendDevice creates it.
    const DeviceFailureCase cases[] = {
        {"no audio driver",
         [&](auto& played) {
             useAudioDriver("no-such-driver");
             createFolder(played);
         },
         [](auto&) { useAudioDriver("disk"); }},
        {"no folder for what the device plays", [](auto&) {}, createFolder},
    };
    const WaveFormat format{cWavePlayer::kPreferredRate, 16, cWavePlayer::kPreferredChannels};
    const std::vector<uint8_t> chime = noiseBytes(44100 * 4 / 5, 5);
    writeWave(soundFile("misc/2.wav"), format, chime);
    for (const DeviceFailureCase& c : cases) {
        SCOPED_TRACE(c.description);
        // Each case records into its own folder, named by its description, so one case's recording
        // cannot satisfy the next.
        const std::filesystem::path played = m_folder.path() / c.description / "played.raw";
        setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
        MemorySettings settings;
        {
            frmSoundManager manager(settings);
            manager.setPlayStatus(true);
            c.breakDevice(played);
            manager.pumpTheJam("about");
            waitUntilQuiet(manager);
            // The failed first request left no recording behind.
            EXPECT_FALSE(std::filesystem::exists(played));
            c.mendDevice(played);
            // The second request must open the device anew and not keep the earlier failure.
            manager.pumpTheJam("about");
            waitUntilQuiet(manager);
        }
        // Read after the manager is destroyed, when the device is closed and the file is complete.
        EXPECT_TRUE(contains(readBytes(played), chime));
    }
}

}  // namespace
