// The settings writer killed at any moment, in a process of its own: the file holds one whole
// save, and the next run saves over it. Apart from the writer's other tests, which run under the
// thread sanitizer: this one forks.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "control/settings/ini_settings_store.h"
#include "control/settings/settings_writer.h"

namespace {

using namespace std::chrono_literals;

constexpr std::string_view kGame = "Game";
constexpr auto kPatience = 60s;

// A writer killed at any moment leaves the file as one of its saves made it, never a mixture,
// and a new writer saves over it.
TEST(SettingsKillTest, AKilledWriterLeavesAWholeSave) {
    const QTemporaryDir folder;
    cIniSettingsStore files(folder.path().toStdString());
    constexpr int kKeys = 20;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // Writes all keys with one number at a time, as fast as the disk allows, until killed.
            cSettingsWriter writer(files, [](std::function<void()>) {});
            for (int number = 1;; ++number) {
                std::vector<SettingText> values;
                for (int key = 0; key < kKeys; ++key)
                    values.push_back({"k" + std::to_string(key), std::to_string(number)});
                writer.writeAll(kGame, "S", values, {});
                writer.flush();
            }
        }
        // Killed once its saves are under way, a few milliseconds further each round.
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (files.load(kGame).count("S") == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * round));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const FileTexts file = files.load(kGame);
        ASSERT_EQ(file.count("S"), 1u) << "no save reached the file";
        const SectionTexts& keys = file.at("S");
        ASSERT_EQ(keys.size(), static_cast<size_t>(kKeys));
        for (const auto& [key, text] : keys)
            EXPECT_EQ(text, keys.at("k0")) << key;

        cSettingsWriter next(files, [](std::function<void()>) {});
        next.write(kGame, "After", "round", std::to_string(round), {});
        ASSERT_TRUE(next.flush()) << "a save after the kill";
        EXPECT_EQ(files.load(kGame).at("After").at("round"), std::to_string(round));
    }
}

}  // namespace
