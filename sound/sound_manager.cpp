#include "sound/sound_manager.h"

#include <charconv>

#include "core/asset_root.h"
#include "core/constants.h"

namespace {

constexpr std::string_view kSoundRoot = "Sounds\\";

// Category folders below the sound root. The two stored numbers are kept under their folder's
// name.
constexpr std::string_view kStartupFolder = stored::kStartupNumberKey;
constexpr std::string_view kQuittingFolder = stored::kQuittingNumberKey;
constexpr std::string_view kMiscFolder = "misc\\";
constexpr std::string_view kBigWinFolder = "big win\\";
constexpr std::string_view kSmallWinFolder = "small win\\";
constexpr std::string_view kNothingFolder = "nothing\\";
constexpr std::string_view kResetCredsFolder = "reset creds\\";

constexpr int kAboutFile = 2;
constexpr int kSuperFileOffset = 2;

// The top numbers of the cycles; every cycle goes on from its top number to 1.
constexpr int16_t kStoredTop = 35;
constexpr int16_t kBigWinTop = 35;
constexpr int16_t kSmallWinTop = 50;
constexpr int16_t kNothingTop = 70;
constexpr int16_t kResetCredsTop = 31;
constexpr int16_t kSuperTop = 5;

int16_t following(int16_t number, int16_t top) {
    return number >= top ? 1 : static_cast<int16_t>(number + 1);
}

// A stored number as a 16-bit integer; the missing number's "0", and any text that is not such
// a number, count as 1.
int16_t storedNumber(const ISettingsStore& settings, std::string_view key) {
    const std::string text = settings.read(stored::kApplication, stored::kSoundSection, key, "0");
    int16_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && number != 0 ? number : 1;
}

}  // namespace

frmSoundManager::frmSoundManager(ISettingsStore& settings)
    : m_settings(settings),
      m_bigWinNext(randomCard(kBigWinTop)),
      m_smallWinNext(randomCard(kSmallWinTop)),
      m_nothingNext(randomCard(kNothingTop)),
      m_resetCredsNext(randomCard(kResetCredsTop)),
      m_superNext(randomCard(kSuperTop)) {}

void frmSoundManager::pumpTheJam(std::string_view eventName) {
    using namespace sound_events;
    if (!m_soundsOn)
        return;
    if (eventName == kAbout) {
        play(kMiscFolder, kAboutFile, Playback::onWorker);
    } else if (eventName == kSuper) {
        play(kMiscFolder, m_superNext + kSuperFileOffset, Playback::onWorker);
        m_superNext = following(m_superNext, kSuperTop);
    } else if (eventName == kBigWin) {
        playInCycle(kBigWinFolder, m_bigWinNext, kBigWinTop);
    } else if (eventName == kSmallWin) {
        playInCycle(kSmallWinFolder, m_smallWinNext, kSmallWinTop);
    } else if (eventName == kNothing) {
        playInCycle(kNothingFolder, m_nothingNext, kNothingTop);
    } else if (eventName == kResetCreds) {
        playInCycle(kResetCredsFolder, m_resetCredsNext, kResetCredsTop);
    } else if (eventName == kQuitting) {
        playStoredInCycle(kQuittingFolder, m_quittingNext, Playback::onCallingThread);
    } else if (eventName == kStartup) {
        playStoredInCycle(kStartupFolder, m_startupNext, Playback::onWorker);
    }
}

void frmSoundManager::playMySound(const std::filesystem::path& soundFile, std::stop_token stop) {
    m_player.play(soundFile, stop);
}

void frmSoundManager::play(std::string_view folder, int number, Playback playback) {
    m_currentSound = std::string(folder) + std::to_string(number) + ".wav";
    // Resolved here, on the requesting thread: the worker gets its own copy of the path.
    std::filesystem::path soundFile = assetPath(std::string(kSoundRoot) + m_currentSound);
    if (playback == Playback::onCallingThread) {
        m_soundThread.stopThread();
        playMySound(soundFile, {});
        return;
    }
    m_soundThread.runMethod([this, soundFile = std::move(soundFile)](std::stop_token stop) {
        playMySound(soundFile, stop);
    });
}

void frmSoundManager::playInCycle(std::string_view folder, int16_t& next, int16_t top,
                                  Playback playback) {
    play(folder, next, playback);
    next = following(next, top);
}

void frmSoundManager::playStoredInCycle(std::string_view folder, int16_t& next, Playback playback) {
    next = storedNumber(m_settings, folder);
    playInCycle(folder, next, kStoredTop, playback);
    // A number that cannot be stored only repeats a sound at the next run; sound failures are
    // not reported.
    m_settings.write(stored::kApplication, stored::kSoundSection, folder, std::to_string(next));
}
