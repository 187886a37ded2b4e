#pragma once

// The game's event sounds. Each event plays the next file of a numbered set in its own folder
// under "Sounds/", so that repeated events do not always sound alike. Sounds play on a worker,
// and a new request cuts off a sound still playing; only "quitting" plays on the calling thread
// and returns when its sound has ended. The public operations other than playMySound are called
// on the user-interface thread only.

#include <cstdint>
#include <filesystem>
#include <stop_token>
#include <string>
#include <string_view>

#include "control/settings_store.h"
#include "control/sound_requests.h"
#include "control/stored_values.h"
#include "sound/p_thread.h"
#include "sound/sound_catalog.h"
#include "sound/wave_player.h"

class frmSoundManager : public ISoundManager {
public:
    // Draws the start numbers of the in-memory cycles with randomCard. The settings keep the
    // numbers of "startup" and "quitting" across runs and must outlive the manager. Starts
    // switched off.
    explicit frmSoundManager(ISettingsStore& settings);

    // Stops a playing worker before it returns; the process goes on running.
    ~frmSoundManager() override = default;

    void pumpTheJam(std::string_view eventName) override;
    void setPlayStatus(bool on) override { m_soundsOn = on; }

    // Plays one sound file on the calling thread until it ends or a stop is requested.
    void playMySound(const std::filesystem::path& soundFile, std::stop_token stop);

    // The worker that plays the requested sounds.
    const pThread& soundThread() const { return m_soundThread; }
    bool soundsOn() const { return m_soundsOn; }
    // The chosen file below the sound root, such as "big win\12.wav"; empty before the first.
    const std::string& currentSound() const { return m_currentSound; }

    int16_t bigWinNext() const { return m_bigWinNext; }
    int16_t smallWinNext() const { return m_smallWinNext; }
    int16_t nothingNext() const { return m_nothingNext; }
    int16_t resetCredsNext() const { return m_resetCredsNext; }
    // The next "super" file is number superNext + 2 of the "misc\" folder.
    int16_t superNext() const { return m_superNext; }
    int16_t quittingNext() const { return m_quittingNext; }
    int16_t startupNext() const { return m_startupNext; }

private:
    enum class Playback { onWorker, onCallingThread };

    void play(const SoundFileRange& files, int number, Playback playback);
    void playInCycle(const SoundFileRange& files, int16_t& next,
                     Playback playback = Playback::onWorker);
    void playStoredInCycle(const StoredValue& value, const SoundFileRange& files, int16_t& next,
                           Playback playback);

    ISettingsStore& m_settings;
    bool m_soundsOn = false;
    std::string m_currentSound;
    int16_t m_bigWinNext;
    int16_t m_smallWinNext;
    int16_t m_nothingNext;
    int16_t m_resetCredsNext;
    int16_t m_superNext;
    int16_t m_quittingNext = 1;
    int16_t m_startupNext = 1;
    cWavePlayer m_player;
    pThread m_soundThread;  // declared after the player: the worker stops before the player goes
};
