// The pay-table files changed on the worker's thread: each change in the order asked, reported on
// the owner's thread, a failure named with its file, and a move that cannot finish undone.

#include "control/settings/pay_table_file_worker.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <thread>

#include "control/settings/pay_table_file.h"
#include "tests/analysis/posted_tasks.h"

namespace {

PayTable jacks(const std::string& name, int32_t flush) {
    return PayTable(*findGame(kGameJacksOrBetter),
                    {name, {800, 50, 25, 8, flush, 4, 3, 2, 1}, std::nullopt});
}

class PayTableFileWorkerTest : public ::testing::Test {
protected:
    std::filesystem::path folder() const {
        return std::filesystem::path(m_root.path().toStdString()) / "paytables";
    }

    QTemporaryDir m_root;
    PostedTasks m_owner;
};

TEST_F(PayTableFileWorkerTest, ChangesTheFilesInTheOrderAskedAndReportsOnTheOwnersThread) {
    PayTableFileWorker files(folder(), m_owner.poster());
    const PayTable first = jacks("Bar", 5);
    const PayTable renamed = jacks("Pub", 5);
    const std::filesystem::path firstFile = files.fileFor(first);
    const std::filesystem::path renamedFile = files.fileFor(renamed);
    EXPECT_EQ(firstFile.parent_path(), folder());
    EXPECT_NE(firstFile, renamedFile);

    std::vector<std::string> reports;
    const std::thread::id owner = std::this_thread::get_id();
    const auto report = [&](const char* what) {
        return [&, what](const std::optional<std::string>& problem) {
            EXPECT_EQ(std::this_thread::get_id(), owner);
            reports.push_back(std::string(what) + (problem ? ": " + *problem : ""));
        };
    };
    files.save(firstFile, first, report("saved"));
    files.move(firstFile, renamedFile, renamed, report("moved"));
    m_owner.runUntil([&] { return reports.size() == 2; });
    EXPECT_EQ(reports, (std::vector<std::string>{"saved", "moved"}));
    EXPECT_FALSE(std::filesystem::exists(firstFile));
    EXPECT_EQ(readPayTableFile(renamedFile), renamed);

    files.save(renamedFile, jacks("Pub", 6), report("saved again"));
    files.remove(renamedFile, report("removed"));
    files.remove(renamedFile, report("removed twice"));
    m_owner.runUntil([&] { return reports.size() == 5; });
    EXPECT_EQ(reports[2], "saved again");
    EXPECT_EQ(reports[3], "removed");
    EXPECT_FALSE(std::filesystem::exists(renamedFile));
}

TEST_F(PayTableFileWorkerTest, AFailureNamesTheFileAndAMoveThatCannotEndIsUndone) {
    PayTableFileWorker files(folder(), m_owner.poster());
    const PayTable table = jacks("Bar", 5);
    std::vector<std::optional<std::string>> problems;
    const auto report = [&](const std::optional<std::string>& problem) {
        problems.push_back(problem);
    };

    // A folder where the file should be: neither a save nor a removal can replace it.
    const std::filesystem::path blocked = folder() / "blocked.ini";
    std::filesystem::create_directories(blocked / "inside");
    files.save(blocked, table, report);
    const std::filesystem::path saved = folder() / "saved.ini";
    files.save(saved, table, report);
    files.move(blocked, folder() / "moved.ini", table, report);
    m_owner.runUntil([&] { return problems.size() == 3; });

    ASSERT_TRUE(problems[0]);
    EXPECT_NE(problems[0]->find(blocked.string()), std::string::npos) << *problems[0];
    EXPECT_FALSE(problems[1]);
    ASSERT_TRUE(problems[2]);
    EXPECT_NE(problems[2]->find(blocked.string()), std::string::npos) << *problems[2];
    EXPECT_FALSE(std::filesystem::exists(folder() / "moved.ini"))
        << "the table is in two files after a failed move";
    EXPECT_TRUE(std::filesystem::exists(saved));
}

TEST_F(PayTableFileWorkerTest, FinishesTheChangesAskedBeforeItGoesAndItsLateReportsDoNothing) {
    bool reported = false;
    const std::filesystem::path file = folder() / "last.ini";
    {
        PayTableFileWorker files(folder(), m_owner.poster());
        files.save(file, jacks("Last", 5), [&](const auto&) { reported = true; });
    }
    EXPECT_TRUE(std::filesystem::exists(file));
    m_owner.runPending();
    EXPECT_FALSE(reported);
}

}  // namespace
