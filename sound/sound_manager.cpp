#include "sound/sound_manager.h"

#include "core/asset_root.h"
#include "core/constants.h"

namespace {

constexpr std::string_view kSoundRoot = "Sounds\\";

// The two stored numbers are kept under their folder's name.
constexpr bool isFolderKey(std::string_view key, const SoundFileRange& files) {
    return key.size() == files.folder.size() + 1 && key.starts_with(files.folder) &&
           key.ends_with('\\');
}
static_assert(isFolderKey(stored::kStartupNumber.key, sound_catalog::kStartup));
static_assert(isFolderKey(stored::kQuittingNumber.key, sound_catalog::kQuitting));

// A cycle's first number, drawn at random from 1 to the count of its files, so that the first
// request plays one of the cycle's own files.
int16_t randomStart(const SoundFileRange& files) {
    return static_cast<int16_t>(1 + randomCard(static_cast<int16_t>(files.count() - 1)));
}

// Every cycle goes on from its top number, the count of its files, to 1.
int16_t following(int16_t number, const SoundFileRange& files) {
    return number >= files.count() ? 1 : static_cast<int16_t>(number + 1);
}

// The stored number of a cycle; the missing number's 0, and anything that is not a number of
// the cycle, count as 1.
int16_t storedNumber(const ISettingsStore& settings, const StoredValue& value,
                     const SoundFileRange& files) {
    const std::optional<int32_t> number = readStoredNumber(settings, value);
    if (!number || *number < 1 || *number > files.count())
        return 1;
    return static_cast<int16_t>(*number);
}

}  // namespace

frmSoundManager::frmSoundManager(ISettingsStore& settings)
    : m_settings(settings),
      m_bigWinNext(randomStart(sound_catalog::kBigWin)),
      m_smallWinNext(randomStart(sound_catalog::kSmallWin)),
      m_nothingNext(randomStart(sound_catalog::kNothing)),
      m_resetCredsNext(randomStart(sound_catalog::kResetCredits)),
      m_superNext(randomStart(sound_catalog::kSuper)) {}

void frmSoundManager::pumpTheJam(std::string_view eventName) {
    using namespace sound_events;
    if (!m_soundsOn)
        return;
    if (eventName == kAbout) {
        play(sound_catalog::kAbout, sound_catalog::kAbout.first, Playback::onWorker);
    } else if (eventName == kSuper) {
        playInCycle(sound_catalog::kSuper, m_superNext);
    } else if (eventName == kBigWin) {
        playInCycle(sound_catalog::kBigWin, m_bigWinNext);
    } else if (eventName == kSmallWin) {
        playInCycle(sound_catalog::kSmallWin, m_smallWinNext);
    } else if (eventName == kNothing) {
        playInCycle(sound_catalog::kNothing, m_nothingNext);
    } else if (eventName == kResetCreds) {
        playInCycle(sound_catalog::kResetCredits, m_resetCredsNext);
    } else if (eventName == kQuitting) {
        playStoredInCycle(stored::kQuittingNumber, sound_catalog::kQuitting, m_quittingNext,
                          Playback::onCallingThread);
    } else if (eventName == kStartup) {
        playStoredInCycle(stored::kStartupNumber, sound_catalog::kStartup, m_startupNext,
                          Playback::onWorker);
    }
}

void frmSoundManager::playMySound(const std::filesystem::path& soundFile, std::stop_token stop) {
    m_player.play(soundFile, stop);
}

void frmSoundManager::play(const SoundFileRange& files, int number, Playback playback) {
    m_currentSound = std::string(files.folder) + '\\' + std::to_string(number) + ".wav";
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

// Number 1 of a cycle stands for the first file of its range.
void frmSoundManager::playInCycle(const SoundFileRange& files, int16_t& next, Playback playback) {
    play(files, files.first - 1 + next, playback);
    next = following(next, files);
}

void frmSoundManager::playStoredInCycle(const StoredValue& value, const SoundFileRange& files,
                                        int16_t& next, Playback playback) {
    next = storedNumber(m_settings, value, files);
    playInCycle(files, next, playback);
    // A number that cannot be stored only repeats a sound at the next run; sound failures are
    // not reported.
    writeStoredNumber(m_settings, value, next);
}
