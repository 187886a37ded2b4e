#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/asset_root.h"
#include "core/constants.h"
#include "memory_settings.h"
#include "sound/sound_manager.h"
#include "sound_fixtures.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

using Counter = std::function<int16_t(const frmSoundManager&)>;

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        useAudioDriver("dummy");
        setAssetRoot(m_assets.path());
    }
    void TearDown() override { setAssetRoot("."); }

    std::unique_ptr<frmSoundManager> switchedOnManager() {
        auto manager = std::make_unique<frmSoundManager>(m_settings);
        manager->setPlayStatus(true);
        return manager;
    }

    // The first manager, over a fixed series of seeds, whose start draw gave the counter this
    // value.
    std::unique_ptr<frmSoundManager> managerWithDraw(const Counter& counter, int16_t value) {
        for (uint64_t seed = 1; seed < 10000; ++seed) {
            seedRandomCard(seed);
            auto manager = switchedOnManager();
            if (counter(*manager) == value)
                return manager;
        }
        ADD_FAILURE() << "no seed draws " << value;
        return switchedOnManager();
    }

    std::filesystem::path soundFile(const std::string& relative) const {
        return m_assets.path() / "Sounds" / relative;
    }

    TemporaryFolder m_assets;
    MemorySettings m_settings;
};

TEST_F(SoundManagerTest, LoadDrawsTheStartNumbersInOrderAndStartsSwitchedOff) {
    // Each start is drawn from the numbers of its cycle's files, 1 to the count.
    seedRandomCard(2024);
    const int16_t bigWin = 1 + randomCard(34);
    const int16_t smallWin = 1 + randomCard(49);
    const int16_t nothing = 1 + randomCard(69);
    const int16_t resetCreds = 1 + randomCard(30);
    const int16_t super = 1 + randomCard(4);

    seedRandomCard(2024);
    const frmSoundManager manager(m_settings);
    EXPECT_EQ(manager.bigWinNext(), bigWin);
    EXPECT_EQ(manager.smallWinNext(), smallWin);
    EXPECT_EQ(manager.nothingNext(), nothing);
    EXPECT_EQ(manager.resetCredsNext(), resetCreds);
    EXPECT_EQ(manager.superNext(), super);
    EXPECT_EQ(manager.quittingNext(), 1);
    EXPECT_EQ(manager.startupNext(), 1);
    EXPECT_FALSE(manager.soundsOn());
    EXPECT_EQ(m_settings.reads + m_settings.writes, 0);
}

struct CycleCase {
    const char* event;
    SoundFileRange files;
    Counter counter;
};

const CycleCase kCycles[] = {
    {"big win", {"big win", 1, 35}, &frmSoundManager::bigWinNext},
    {"small win", {"small win", 1, 50}, &frmSoundManager::smallWinNext},
    {"nothing", {"nothing", 1, 70}, &frmSoundManager::nothingNext},
    {"reset creds", {"reset creds", 1, 31}, &frmSoundManager::resetCredsNext},
    {"super", {"misc", 3, 7}, &frmSoundManager::superNext},
};

// The path below the sound root of a cycle's file.
std::string fileOf(const SoundFileRange& files, int number) {
    return std::string(files.folder) + "\\" + std::to_string(number) + ".wav";
}

TEST_F(SoundManagerTest, CyclesStartAtTheDrawnNumberAndWrapFromTheTopToTheFirstFile) {
    for (const CycleCase& cycle : kCycles) {
        SCOPED_TRACE(cycle.event);
        const int first = cycle.files.first;
        const int last = cycle.files.last;
        const struct {
            int16_t drawn;
            std::vector<int> played;
        } draws[] = {
            {1, {first, first + 1, first + 2}},
            {static_cast<int16_t>(cycle.files.count()), {last, first, first + 1}},
        };
        for (const auto& draw : draws) {
            auto manager = managerWithDraw(cycle.counter, draw.drawn);
            std::vector<std::string> played;
            for (int i = 0; i < 3; ++i) {
                manager->pumpTheJam(cycle.event);
                played.push_back(manager->currentSound());
            }
            std::vector<std::string> expected;
            for (const int number : draw.played)
                expected.push_back(fileOf(cycle.files, number));
            EXPECT_EQ(played, expected);
        }
    }
}

TEST_F(SoundManagerTest, SuperPlaysMiscFilesThreeToSevenAfterItsDrawnStart) {
    auto manager = managerWithDraw(&frmSoundManager::superNext, 3);
    std::vector<std::string> played;
    for (int i = 0; i < 5; ++i) {
        manager->pumpTheJam("super");
        played.push_back(manager->currentSound());
    }
    EXPECT_EQ(played, (std::vector<std::string>{"misc\\5.wav", "misc\\6.wav", "misc\\7.wav",
                                                "misc\\3.wav", "misc\\4.wav"}));
}

// Over many runs every start number is drawn; each must name one of the cycle's own files.
TEST_F(SoundManagerTest, TheFirstRequestOfEveryCyclePlaysOneOfItsOwnFiles) {
    for (const CycleCase& cycle : kCycles) {
        SCOPED_TRACE(cycle.event);
        std::set<std::string> ownFiles;
        for (int number = cycle.files.first; number <= cycle.files.last; ++number)
            ownFiles.insert(fileOf(cycle.files, number));
        std::set<std::string> firstPlayed;
        for (uint64_t seed = 1; seed <= 1000; ++seed) {
            seedRandomCard(seed);
            auto manager = switchedOnManager();
            manager->pumpTheJam(cycle.event);
            firstPlayed.insert(manager->currentSound());
        }
        EXPECT_EQ(firstPlayed, ownFiles);
    }
}

TEST_F(SoundManagerTest, AboutAlwaysPlaysMiscTwo) {
    auto manager = switchedOnManager();
    for (int i = 0; i < 3; ++i) {
        manager->pumpTheJam("about");
        EXPECT_EQ(manager->currentSound(), "misc\\2.wav");
    }
}

struct StoredCase {
    const char* stored;  // nullptr: the key is absent
    const char* played;
    const char* storedAfter;
};

TEST_F(SoundManagerTest, StartupAndQuittingContinueTheirStoredNumbers) {
    const StoredCase cases[] = {
        {nullptr, "1.wav", "2"},  // first run ever
        {"0", "1.wav", "2"},      //
        {"7", "7.wav", "8"},      //
        {"35", "35.wav", "1"},    // top of the cycle
        {"abc", "1.wav", "2"},    // not a number: taken as missing
        {"99999", "1.wav", "2"},  // beyond a 16-bit number: taken as missing
        {"36", "1.wav", "2"},     // beyond the cycle: no such file, taken as missing
        {"-3", "1.wav", "2"},     //
        {" 9", "9.wav", "10"},    // read like every other stored number
    };
    const std::string_view keys[] = {stored::kStartupNumber.key, stored::kQuittingNumber.key};
    for (const std::string_view key : keys) {
        const std::string event(key.substr(0, key.size() - 1));
        for (const StoredCase& c : cases) {
            SCOPED_TRACE(event + " with " + (c.stored ? c.stored : "nothing") + " stored");
            MemorySettings settings;
            if (c.stored)
                settings.write(stored::kApplication, stored::kStartupNumber.section, key, c.stored,
                               {});
            frmSoundManager manager(settings);
            manager.setPlayStatus(true);

            manager.pumpTheJam(event);

            EXPECT_EQ(manager.currentSound(), std::string(key) + c.played);
            EXPECT_EQ(settings.soundValue(key), c.storedAfter);
            EXPECT_EQ(settings.soundValue(event), "absent");
        }
    }
}

TEST_F(SoundManagerTest, StartupAndQuittingKeepSeparateNumbers) {
    auto manager = switchedOnManager();
    manager->pumpTheJam("startup");
    manager->pumpTheJam("startup");
    manager->pumpTheJam("quitting");
    EXPECT_EQ(m_settings.soundValue(stored::kStartupNumber.key), "3");
    EXPECT_EQ(m_settings.soundValue(stored::kQuittingNumber.key), "2");

    auto nextRun = switchedOnManager();
    nextRun->pumpTheJam("startup");
    EXPECT_EQ(nextRun->currentSound(), "startup\\3.wav");
}

TEST_F(SoundManagerTest, SwitchedOffRequestsChooseNothingAndTouchNoSetting) {
    const char* const events[] = {"startup",   "about",   "super",       "big win",
                                  "small win", "nothing", "reset creds", "quitting"};
    seedRandomCard(5);
    frmSoundManager manager(m_settings);
    const auto counters = [&] {
        return std::vector<int16_t>{manager.bigWinNext(),  manager.smallWinNext(),
                                    manager.nothingNext(), manager.resetCredsNext(),
                                    manager.superNext(),   manager.quittingNext(),
                                    manager.startupNext()};
    };
    const std::vector<int16_t> before = counters();

    for (const char* event : events)
        manager.pumpTheJam(event);
    manager.setPlayStatus(true);
    manager.setPlayStatus(false);
    for (const char* event : events)
        manager.pumpTheJam(event);

    EXPECT_FALSE(manager.soundsOn());
    EXPECT_EQ(manager.currentSound(), "");
    EXPECT_EQ(counters(), before);
    EXPECT_EQ(m_settings.reads + m_settings.writes, 0);
}

TEST_F(SoundManagerTest, UnknownNamesAndOtherCapitalsDoNothing) {
    auto manager = switchedOnManager();
    manager->pumpTheJam("about");
    const int16_t bigWin = manager->bigWinNext();
    const char* const names[] = {"Startup", "QUITTING", "Big Win", "big win ", " about",
                                 "bigwin",  "super\\",  "misc",    ""};
    for (const char* name : names)
        manager->pumpTheJam(name);
    EXPECT_EQ(manager->currentSound(), "misc\\2.wav");
    EXPECT_EQ(manager->bigWinNext(), bigWin);
    EXPECT_EQ(m_settings.reads + m_settings.writes, 0);
}

TEST_F(SoundManagerTest, QuittingReturnsOnlyAfterItsSoundHasEnded) {
    const double seconds = 0.4;
    writeNoiseWave(soundFile("quitting/1.wav"), {22050, 16, 1}, seconds, 1);
    auto manager = switchedOnManager();

    const auto start = Clock::now();
    manager->pumpTheJam("quitting");
    const auto elapsed = Clock::now() - start;

    EXPECT_EQ(manager->currentSound(), "quitting\\1.wav");
    EXPECT_GE(elapsed, milliseconds(static_cast<int>(seconds * 1000) - 20));
    EXPECT_LT(elapsed, std::chrono::seconds(10));
}

TEST_F(SoundManagerTest, QuittingWithoutItsFileReturnsAtOnce) {
    auto manager = switchedOnManager();
    const auto start = Clock::now();
    manager->pumpTheJam("quitting");
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(m_settings.soundValue(stored::kQuittingNumber.key), "2");
}

TEST_F(SoundManagerTest, RequestsReturnWhileTheSoundPlaysAndUnloadingStopsIt) {
    const auto soundLength = std::chrono::seconds(30);
    writeNoiseWave(soundFile("misc/2.wav"), {8000, 8, 1}, 30, 2);
    auto manager = switchedOnManager();

    const auto start = Clock::now();
    manager->pumpTheJam("about");
    manager->pumpTheJam("about");  // cuts the first one off
    EXPECT_TRUE(manager->soundThread().isBusy());
    manager.reset();
    EXPECT_LT(Clock::now() - start, soundLength / 3);
}

}  // namespace
