// The settings writer: reads from memory, saves on its own thread in the order of the writes,
// joins waiting writes into one save, reports each save on the owner's thread, and leaves every
// write on the disk when flushed, even after a failed save.

#include "control/settings/settings_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "control/settings/ini_settings_store.h"
#include "tests/analysis/task_queue.h"

namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

constexpr std::string_view kGame = "Game";
constexpr std::string_view kOther = "Other";
// Far beyond any save: a save held longer than this means the test forgot to let it end.
constexpr auto kPatience = 20s;

// Settings files in memory. Every save is recorded with what the file held after it; saves can
// be made to fail, or held until the test lets them end.
class FakeSettingsFiles : public ISettingsFiles {
public:
    FileTexts load(std::string_view application) const override {
        std::lock_guard lock(m_mutex);
        ++m_loads;
        const auto file = m_files.find(application);
        return file == m_files.end() ? FileTexts{} : file->second;
    }

    bool save(std::string_view application, const FileTexts& texts) override {
        std::unique_lock lock(m_mutex);
        ++m_savesStarted;
        m_changed.notify_all();
        if (!m_changed.wait_for(lock, kPatience, [&] { return !m_holding; }))
            m_heldTooLong = true;
        if (m_failing)
            return false;
        FileTexts& file = m_files[std::string(application)];
        for (const auto& [section, keys] : texts) {
            for (const auto& [key, text] : keys)
                file[section].insert_or_assign(key, text);
        }
        m_saves.push_back({std::string(application), texts, file});
        return true;
    }

    struct Save {
        std::string application;
        FileTexts texts;  // what the save was given
        FileTexts file;   // what the file held after it
    };

    // Saves that start from now on wait until release.
    void hold() {
        change([&] { m_holding = true; });
    }
    void release() {
        change([&] { m_holding = false; });
    }
    void setFailing(bool failing) {
        change([&] { m_failing = failing; });
    }
    void setFile(std::string_view application, FileTexts texts) {
        change([&] { m_files[std::string(application)] = std::move(texts); });
    }

    // Waits until `count` saves have started, failed ones counted.
    void waitForSavesStarted(int count) {
        std::unique_lock lock(m_mutex);
        ASSERT_TRUE(m_changed.wait_for(lock, kPatience, [&] { return m_savesStarted >= count; }));
    }

    int loads() const { return locked(m_loads); }
    int savesStarted() const { return locked(m_savesStarted); }
    std::vector<Save> saves() const { return locked(m_saves); }
    FileTexts file(std::string_view application) const {
        std::lock_guard lock(m_mutex);
        const auto file = m_files.find(application);
        return file == m_files.end() ? FileTexts{} : file->second;
    }
    bool heldTooLong() const { return locked(m_heldTooLong); }

private:
    template <typename Change>
    void change(Change change) {
        std::lock_guard lock(m_mutex);
        change();
        m_changed.notify_all();
    }
    template <typename T>
    T locked(const T& value) const {
        std::lock_guard lock(m_mutex);
        return value;
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, FileTexts, std::less<>> m_files;
    std::vector<Save> m_saves;
    mutable int m_loads = 0;
    int m_savesStarted = 0;
    bool m_holding = false;
    bool m_failing = false;
    bool m_heldTooLong = false;
};

FileTexts one(std::string_view section, std::string_view key, std::string_view text) {
    return {{std::string(section), {{std::string(key), std::string(text)}}}};
}

// What a report was told, and on which thread.
struct Told {
    bool saved;
    std::thread::id thread;
};

class SettingsWriterTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_FALSE(files.heldTooLong()); }

    // A report that records what it is told under `name`.
    SaveReport recordAs(std::string name) {
        return [this, name = std::move(name)](bool saved) {
            told[name].push_back({saved, std::this_thread::get_id()});
        };
    }

    std::string read(std::string_view key, std::string_view application = kGame) const {
        return writer->read(application, "S", key, "absent");
    }

    FakeSettingsFiles files;
    TaskQueue owner;  // the owner's event queue
    std::map<std::string, std::vector<Told>> told;
    std::optional<cSettingsWriter> writer{std::in_place, files, owner.poster()};
};

TEST_F(SettingsWriterTest, ReadsComeFromTheFileLoadedOnceAndSeeEveryWriteAtOnce) {
    files.setFile(kGame, one("S", "kept", "7"));
    EXPECT_EQ(read("kept"), "7");
    EXPECT_EQ(read("missing"), "absent");
    files.hold();
    writer->write(kGame, "S", "kept", "8", {});
    writer->writeAll(kGame, "S", std::vector<SettingText>{{"a", "1"}, {"b", "2"}}, {});
    EXPECT_EQ(read("kept"), "8") << "before any save has ended";
    EXPECT_EQ(read("b"), "2");
    EXPECT_EQ(writer->read(kGame, "T", "kept", "absent"), "absent") << "sections are separate";
    EXPECT_EQ(read("kept", kOther), "absent") << "applications are separate";
    EXPECT_EQ(files.loads(), 2) << "each application's file once";

    files.release();
    ASSERT_TRUE(writer->flush());
    EXPECT_EQ(files.file(kGame), (FileTexts{{"S", {{"kept", "8"}, {"a", "1"}, {"b", "2"}}}}));
    EXPECT_EQ(files.file(kOther), FileTexts{}) << "only read, never saved";
}

TEST_F(SettingsWriterTest, AStoreThatIsOnlyReadNeverSaves) {
    files.setFile(kGame, one("S", "kept", "7"));
    EXPECT_EQ(read("kept"), "7");
    EXPECT_TRUE(writer->flush());
    writer.reset();
    EXPECT_EQ(files.savesStarted(), 0);
}

// While a save is under way, the writes that follow wait and then go in one save, the newest
// text of each key winning.
TEST_F(SettingsWriterTest, WritesMadeDuringASaveJoinIntoTheNextSave) {
    files.hold();
    writer->write(kGame, "S", "count", "0", recordAs("first"));
    files.waitForSavesStarted(1);
    for (int count = 1; count <= 100; ++count)
        writer->write(kGame, "S", "count", std::to_string(count), recordAs("later"));
    writer->write(kGame, "T", "other", "x", {});
    files.release();
    ASSERT_TRUE(writer->flush());

    const std::vector<FakeSettingsFiles::Save> saves = files.saves();
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0].texts, one("S", "count", "0"));
    EXPECT_EQ(saves[1].texts, (FileTexts{{"S", {{"count", "100"}}}, {"T", {{"other", "x"}}}}));
    owner.runPending();
    EXPECT_EQ(told["first"].size(), 1u);
    EXPECT_EQ(told["later"].size(), 100u) << "each write is told once";
}

// However the saves fall, the file only ever holds the values of every write up to one of them,
// and each save goes further than the one before.
TEST_F(SettingsWriterTest, TheFileAlwaysHoldsTheWritesUpToOneOfThem) {
    std::vector<FileTexts> afterWrite;
    FileTexts expected;
    for (int write = 0; write < 300; ++write) {
        const std::string section = write % 3 == 0 ? "A" : "B";
        const std::string key = "k" + std::to_string(write % 7);
        const std::string text = std::to_string(write);
        if (write % 5 == 0) {
            const std::vector<SettingText> values{{key, text}, {"pair", text}};
            writer->writeAll(kGame, section, values, {});
            expected[section]["pair"] = text;
        } else {
            writer->write(kGame, section, key, text, {});
        }
        expected[section][key] = text;
        afterWrite.push_back(expected);
        if (write % 50 == 0)
            files.waitForSavesStarted(write / 50 + 1);  // so that there are several saves
    }
    ASSERT_TRUE(writer->flush());

    size_t reached = 0;
    for (const FakeSettingsFiles::Save& save : files.saves()) {
        size_t write = reached;
        while (write < afterWrite.size() && afterWrite[write] != save.file)
            ++write;
        ASSERT_LT(write, afterWrite.size()) << "a file that no prefix of the writes gives";
        reached = write;
    }
    EXPECT_EQ(files.file(kGame), expected);
    EXPECT_GT(files.saves().size(), 1u);
}

TEST_F(SettingsWriterTest, FlushReturnsOnlyOnceEveryWriteIsSaved) {
    files.hold();
    writer->write(kGame, "S", "a", "1", {});
    writer->write(kOther, "S", "b", "2", {});
    files.waitForSavesStarted(1);
    std::thread letGo([&] {
        std::this_thread::sleep_for(50ms);
        files.release();
    });
    EXPECT_TRUE(writer->flush());
    EXPECT_EQ(files.file(kGame), one("S", "a", "1"));
    EXPECT_EQ(files.file(kOther), one("S", "b", "2"));
    letGo.join();

    files.hold();
    writer->write(kGame, "S", "a", "3", {});
    std::thread letGoAgain([&] {
        files.waitForSavesStarted(3);
        std::this_thread::sleep_for(50ms);
        files.release();
    });
    writer.reset();
    EXPECT_EQ(files.file(kGame), one("S", "a", "3")) << "the writer flushes when it goes";
    letGoAgain.join();
}

// The owner's thread goes on while a save is held: neither a write, a read nor a report waits
// for it. Were one to wait, the held save would end only after the patience, and the test fail.
TEST_F(SettingsWriterTest, TheOwnerNeverWaitsForASave) {
    files.hold();
    writer->write(kGame, "S", "a", "1", recordAs("a"));
    files.waitForSavesStarted(1);
    for (int count = 0; count < 50; ++count) {
        writer->write(kGame, "S", "b", std::to_string(count), recordAs("b"));
        EXPECT_EQ(read("b"), std::to_string(count));
    }
    owner.runPending();
    EXPECT_TRUE(told.empty()) << "no save has ended";
    EXPECT_EQ(files.savesStarted(), 1);
    files.release();
    ASSERT_TRUE(writer->flush());
    EXPECT_EQ(files.saves().size(), 2u);
}

TEST_F(SettingsWriterTest, AFailedSaveIsToldOnceOnTheOwnersThreadAndItsTextsGoWithTheNextSave) {
    files.setFailing(true);
    writer->write(kGame, "S", "a", "1", recordAs("a"));
    writer->writeAll(kGame, "T", std::vector<SettingText>{{"b", "2"}, {"c", "3"}}, recordAs("bc"));
    writer->write(kGame, "S", "unreported", "4", {});
    EXPECT_FALSE(writer->flush());
    EXPECT_TRUE(told.empty()) << "reports run from the owner's queue, never during a call";
    EXPECT_EQ(read("a"), "1") << "kept in play";

    owner.runPending();
    ASSERT_EQ(told["a"].size(), 1u);
    ASSERT_EQ(told["bc"].size(), 1u);
    EXPECT_FALSE(told["a"][0].saved);
    EXPECT_FALSE(told["bc"][0].saved);
    EXPECT_EQ(told["a"][0].thread, std::this_thread::get_id());

    files.setFailing(false);
    const int savesBefore = files.savesStarted();
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(files.savesStarted(), savesBefore) << "nothing retries on its own";
    writer->write(kGame, "S", "a", "5", recordAs("a again"));
    ASSERT_TRUE(writer->flush());
    EXPECT_EQ(files.file(kGame), (FileTexts{{"S", {{"a", "5"}, {"unreported", "4"}}},
                                            {"T", {{"b", "2"}, {"c", "3"}}}}));
    owner.runPending();
    EXPECT_EQ(told["a"].size(), 1u) << "told once";
    EXPECT_EQ(told["bc"].size(), 1u);
    ASSERT_EQ(told["a again"].size(), 1u);
    EXPECT_TRUE(told["a again"][0].saved);
}

TEST_F(SettingsWriterTest, AFlushTriesAFailedSaveAgainAndSoDoesTheWriterAsItGoes) {
    files.setFailing(true);
    writer->write(kGame, "S", "a", "1", {});
    EXPECT_FALSE(writer->flush());
    files.setFailing(false);
    EXPECT_TRUE(writer->flush());
    EXPECT_EQ(files.file(kGame), one("S", "a", "1"));

    files.setFailing(true);
    writer->write(kGame, "S", "a", "2", {});
    EXPECT_FALSE(writer->flush());
    files.setFailing(false);
    writer.reset();
    EXPECT_EQ(files.file(kGame), one("S", "a", "2"));
}

TEST_F(SettingsWriterTest, ReportsDoNotRunOnceTheWriterIsGone) {
    writer->write(kGame, "S", "a", "1", recordAs("a"));
    writer.reset();
    owner.runPending();
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(files.file(kGame), one("S", "a", "1"));
}

// The real files: after a flush a new store reads every write back.
TEST(SettingsWriterFileTest, AfterAFlushEveryWriteIsInTheFile) {
    const QTemporaryDir folder;
    cIniSettingsStore files(folder.path().toStdString());
    TaskQueue owner;
    cSettingsWriter writer(files, owner.poster());
    for (int count = 0; count < 20; ++count) {
        writer.write(kGame, "Fsec", "Fset", std::to_string(count), {});
        writer.write(kGame, "REG_KVRY1", "startup\\", std::to_string(-count), {});
    }
    ASSERT_TRUE(writer.flush());
    EXPECT_EQ(files.load(kGame),
              (FileTexts{{"Fsec", {{"Fset", "19"}}}, {"REG_KVRY1", {{"startup\\", "-19"}}}}));
}

}  // namespace
