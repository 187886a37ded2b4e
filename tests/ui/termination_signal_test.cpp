// The game program itself, started on the offscreen platform with a settings folder of its own,
// is sent a termination signal once it handles them.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "control/settings/ini_settings_store.h"
#include "control/stored_values.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds kPatience{60};
constexpr std::array kTerminationSignals{SIGTERM, SIGINT, SIGHUP};

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The signal numbers in a mask line of /proc/<pid>/status ("SigCgt:", "SigIgn:").
std::optional<uint64_t> signalMask(pid_t pid, const std::string& line) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string text; std::getline(status, text);) {
        if (text.starts_with(line + ":"))
            return std::stoull(text.substr(line.size() + 1), nullptr, 16);
    }
    return std::nullopt;
}

bool inMask(uint64_t mask, int signal) {
    return (mask >> (signal - 1)) & 1;
}

bool isListed(const std::vector<int>& list, int signal) {
    return std::find(list.begin(), list.end(), signal) != list.end();
}

// The game, started with the termination signals at their default handling except those listed
// as ignored, and ended by SIGKILL if it still runs when the test is over.
class RunningGame {
public:
    RunningGame(const std::filesystem::path& settingsFolder, const std::vector<int>& ignored = {}) {
        std::vector<std::string> settings = {"QT_QPA_PLATFORM=offscreen", "SDL_AUDIODRIVER=dummy",
                                             "XDG_CONFIG_HOME=" + settingsFolder.string()};
        std::vector<char*> environment;
        for (char** variable = environ; *variable; ++variable)
            environment.push_back(*variable);
        for (std::string& variable : settings)
            environment.push_back(variable.data());
        environment.push_back(nullptr);

        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int signal : kTerminationSignals) {
            if (!isListed(ignored, signal))
                sigaddset(&defaults, signal);
        }
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        // A program inherits the signals its parent ignores: the test ignores them while it
        // starts the game.
        std::vector<std::pair<int, struct sigaction>> own(ignored.size());
        for (size_t i = 0; i < ignored.size(); ++i) {
            struct sigaction ignore {};
            ignore.sa_handler = SIG_IGN;
            own[i].first = ignored[i];
            sigaction(ignored[i], &ignore, &own[i].second);
        }

        char* arguments[] = {const_cast<char*>(KELVORY_GAME_PROGRAM), nullptr};
        m_spawnError = posix_spawn(&m_pid, KELVORY_GAME_PROGRAM, nullptr, &attributes, arguments,
                                   environment.data());
        posix_spawnattr_destroy(&attributes);
        for (const auto& [signal, action] : own)
            sigaction(signal, &action, nullptr);
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    ~RunningGame() {
        if (!m_status && m_spawnError == 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    bool started() const { return m_spawnError == 0; }
    pid_t pid() const { return m_pid; }

    // Waits until the game catches the termination signals other than those it was started with
    // ignored; false when it did not within the patience, or ended first.
    bool handlesTerminationSignals(const std::vector<int>& ignored = {}) {
        const auto deadline = Clock::now() + kPatience;
        while (Clock::now() < deadline && !ended()) {
            const std::optional<uint64_t> caught = signalMask(m_pid, "SigCgt");
            const bool all = caught && std::all_of(kTerminationSignals.begin(),
                                                   kTerminationSignals.end(), [&](int signal) {
                                                       return isListed(ignored, signal) ||
                                                              inMask(*caught, signal);
                                                   });
            if (all)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // The exit status once the game has ended by itself; nothing when it still ran at the end
    // of the patience or was ended by a signal.
    std::optional<int> exitStatus() {
        const auto deadline = Clock::now() + kPatience;
        while (Clock::now() < deadline && !ended())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!m_status || !WIFEXITED(*m_status))
            return std::nullopt;
        return WEXITSTATUS(*m_status);
    }

private:
    bool ended() {
        if (m_status)
            return true;
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid)
            m_status = status;
        return m_status.has_value();
    }

    pid_t m_pid = 0;
    int m_spawnError = 0;
    std::optional<int> m_status;
};

class TerminationSignalTest : public ::testing::Test {
protected:
    // A stored balance of 0 starts the game with 80, so storing the balance would change it.
    void SetUp() override {
        ASSERT_TRUE(m_settingsFolder.isValid());
        store(stored::kBalance, "0");
    }

    void store(const StoredValue& value, std::string_view text) {
        const FileTexts texts{
            {std::string(value.section), {{std::string(value.key), std::string(text)}}}};
        ASSERT_TRUE(m_files.save(stored::kApplication, texts));
    }
    std::string storedText(const StoredValue& value) const {
        return textIn(m_files.load(stored::kApplication), value.section, value.key, "absent");
    }
    std::filesystem::path settingsFile() const { return m_files.fileOf(stored::kApplication); }

    QTemporaryDir m_settingsFolder;
    cIniSettingsStore m_files{m_settingsFolder.path().toStdString()};
};

struct SignalCase {
    int signal;
    int soundLevel;  // 0: muted, so the run itself writes nothing either
};

TEST_F(TerminationSignalTest, EachSignalClosesTheGameWithStatusZeroAndStoresNothing) {
    const SignalCase cases[] = {
        {SIGTERM, 0},
        {SIGINT, 0},
        {SIGHUP, 0},
        {SIGTERM, 5},  // the start-up sound plays when the signal comes
    };
    for (const SignalCase& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.signal)) + ", sound level " +
                     std::to_string(c.soundLevel));
        store(stored::kSoundLevel, std::to_string(c.soundLevel));
        const std::string before = fileBytes(settingsFile());
        RunningGame game(m_settingsFolder.path().toStdString());
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(game.handlesTerminationSignals());

        kill(game.pid(), c.signal);

        EXPECT_EQ(game.exitStatus(), 0);
        EXPECT_EQ(storedText(stored::kBalance), "0");
        EXPECT_EQ(storedText(stored::kSoundLevel), std::to_string(c.soundLevel));
        if (c.soundLevel == 0) {
            EXPECT_EQ(fileBytes(settingsFile()), before);
        }
    }
}

// nohup and the background jobs of a shell start a program with some of these signals ignored.
TEST_F(TerminationSignalTest, ASignalIgnoredAtLaunchStaysIgnored) {
    store(stored::kSoundLevel, "0");
    RunningGame game(m_settingsFolder.path().toStdString(), {SIGHUP});
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.handlesTerminationSignals({SIGHUP}));
    const std::optional<uint64_t> ignored = signalMask(game.pid(), "SigIgn");
    ASSERT_TRUE(ignored.has_value());
    EXPECT_TRUE(inMask(*ignored, SIGHUP));

    kill(game.pid(), SIGTERM);
    EXPECT_EQ(game.exitStatus(), 0);
}

}  // namespace
