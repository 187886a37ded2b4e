#include "sound/wave_player.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "sound/interruptible_wait.h"
#include "sound/sdl_audio.h"

namespace {

using std::chrono::microseconds;

constexpr Uint16 kDeviceBufferFrames = 1024;
constexpr microseconds kQueuePollInterval{5000};
// Converted and queued per step, so that a stop waits for one step at most.
constexpr Uint32 kConversionStepFrames = 16 * 1024;

struct WaveFreer {
    const SdlAudio* sdl;
    void operator()(Uint8* samples) const { sdl->FreeWAV(samples); }
};

struct StreamFreer {
    const SdlAudio* sdl;
    void operator()(SDL_AudioStream* stream) const { sdl->FreeAudioStream(stream); }
};

// A loaded file's samples in its own format.
struct Wave {
    SDL_AudioSpec spec{};
    std::unique_ptr<Uint8, WaveFreer> samples;
    Uint32 length = 0;

    Uint32 frameBytes() const { return SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels; }
};

Wave loadWave(const SdlAudio& sdl, const std::filesystem::path& file) {
    Wave wave{{}, {nullptr, WaveFreer{&sdl}}};
    Uint8* samples = nullptr;
    if (sdl.LoadWAV_RW(sdl.RWFromFile(file.c_str(), "rb"), 1, &wave.spec, &samples, &wave.length) !=
        nullptr) {
        wave.samples.reset(samples);
        // A cut-off last frame cannot be converted; it is dropped.
        wave.length -= wave.length % wave.frameBytes();
    }
    return wave;
}

// Moves what the stream has converted so far into the device's queue.
void queueConverted(const SdlAudio& sdl, SDL_AudioStream* stream, SDL_AudioDeviceID device) {
    std::vector<Uint8> converted(static_cast<size_t>(sdl.AudioStreamAvailable(stream)));
    const int got =
        sdl.AudioStreamGet(stream, converted.data(), static_cast<int>(converted.size()));
    if (got > 0)
        sdl.QueueAudio(device, converted.data(), static_cast<Uint32>(got));
}

// SDL keeps data per thread (its error text) for every thread that calls it, and releases it
// by itself only for threads that SDL created. Players run on other threads, which end without
// telling SDL, so every play releases it on the way out.
class SdlThreadDataRelease {
public:
    explicit SdlThreadDataRelease(const SdlAudio& sdl) : m_sdl(sdl) {}
    SdlThreadDataRelease(const SdlThreadDataRelease&) = delete;
    SdlThreadDataRelease& operator=(const SdlThreadDataRelease&) = delete;
    ~SdlThreadDataRelease() { m_sdl.TLSCleanup(); }

private:
    const SdlAudio& m_sdl;
};

// Pauses the device and drops what it has not played yet, however playing ends.
class PlayingDevice {
public:
    PlayingDevice(const SdlAudio& sdl, SDL_AudioDeviceID device) : m_sdl(sdl), m_device(device) {}
    PlayingDevice(const PlayingDevice&) = delete;
    PlayingDevice& operator=(const PlayingDevice&) = delete;
    ~PlayingDevice() {
        m_sdl.PauseAudioDevice(m_device, 1);
        m_sdl.ClearQueuedAudio(m_device);
    }

private:
    const SdlAudio& m_sdl;
    SDL_AudioDeviceID m_device;
};

}  // namespace

cWavePlayer::~cWavePlayer() {
    if (m_device != 0)
        m_sdl->CloseAudioDevice(m_device);
    if (m_audioStarted)
        m_sdl->QuitSubSystem(SDL_INIT_AUDIO);
}

bool cWavePlayer::openDevice() {
    if (m_device != 0)
        return true;
    if (!m_audioStarted) {
        // The termination signals are the game's to handle; SDL must not take them over.
        m_sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_audioStarted = m_sdl->InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    if (!m_audioStarted)
        return false;
    SDL_AudioSpec preferred{};
    preferred.freq = kPreferredRate;
    preferred.format = kPreferredFormat;
    preferred.channels = kPreferredChannels;
    preferred.samples = kDeviceBufferFrames;
    m_device =
        m_sdl->OpenAudioDevice(nullptr, 0, &preferred, &m_deviceSpec, SDL_AUDIO_ALLOW_ANY_CHANGE);
    return m_device != 0;
}

void cWavePlayer::play(const std::filesystem::path& waveFile, std::stop_token stop) {
    if (m_sdl == nullptr)
        m_sdl = sdlAudio();
    if (m_sdl == nullptr)
        return;
    const SdlAudio& sdl = *m_sdl;
    const SdlThreadDataRelease releaseOnReturn(sdl);
    const Wave wave = loadWave(sdl, waveFile);
    if (!wave.samples || !openDevice())
        return;
    const std::unique_ptr<SDL_AudioStream, StreamFreer> stream(
        sdl.NewAudioStream(wave.spec.format, wave.spec.channels, wave.spec.freq,
                           m_deviceSpec.format, m_deviceSpec.channels, m_deviceSpec.freq),
        StreamFreer{&sdl});
    if (!stream)
        return;

    const PlayingDevice playing(sdl, m_device);
    const Uint32 stepBytes = kConversionStepFrames * wave.frameBytes();
    for (Uint32 offset = 0; offset < wave.length; offset += stepBytes) {
        if (stop.stop_requested())
            return;
        const int step = static_cast<int>(std::min(stepBytes, wave.length - offset));
        if (sdl.AudioStreamPut(stream.get(), wave.samples.get() + offset, step) != 0)
            return;
        queueConverted(sdl, stream.get(), m_device);
        sdl.PauseAudioDevice(m_device, 0);
    }
    sdl.AudioStreamFlush(stream.get());
    queueConverted(sdl, stream.get(), m_device);

    while (sdl.GetQueuedAudioSize(m_device) > 0) {
        if (!waitUnlessStopped(stop, kQueuePollInterval))
            return;
    }
    // The device's last buffer is still sounding once the queue is empty.
    const microseconds lastBuffer{1'000'000LL * m_deviceSpec.samples / m_deviceSpec.freq};
    waitUnlessStopped(stop, lastBuffer);
}
