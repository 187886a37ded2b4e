#pragma once

// Plays wave files through the default audio output of SDL. The device is opened by the first
// play that can open it and kept open, paused between sounds, so that stopping a sound costs no
// more than clearing its queue; while it cannot be opened, every play tries again. Calls of play
// must not overlap; they may come from different threads one after the other.

#include <SDL_audio.h>

#include <filesystem>
#include <stop_token>

struct SdlAudio;

class cWavePlayer {
public:
    // The format asked of the device. A device may give another; every file is converted to
    // the format the device gives.
    static constexpr int kPreferredRate = 44100;
    static constexpr SDL_AudioFormat kPreferredFormat = AUDIO_S16SYS;
    static constexpr int kPreferredChannels = 2;

    cWavePlayer() = default;
    cWavePlayer(const cWavePlayer&) = delete;
    cWavePlayer& operator=(const cWavePlayer&) = delete;
    ~cWavePlayer();

    // Plays the file to its end, or until a stop is requested, and only then returns. Returns
    // after one try, reporting nothing, when the file cannot be read or no audio device can be
    // opened.
    void play(const std::filesystem::path& waveFile, std::stop_token stop);

private:
    bool openDevice();

    const SdlAudio* m_sdl = nullptr;  // taken by the first play
    bool m_audioStarted = false;      // SDL's audio subsystem, held until the player goes
    SDL_AudioDeviceID m_device = 0;
    SDL_AudioSpec m_deviceSpec{};
};
