// The folder of the player's pay tables: a bad file is reported by its name and left out, and a
// saved table replaces its file whole.

#include "control/settings/pay_table_folder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "control/settings/pay_table_file.h"

namespace {

PayTable jacks(const std::string& name,
               std::vector<int32_t> perCredit = {800, 50, 25, 8, 5, 4, 3, 2, 1}) {
    return PayTable(*findGame(kGameJacksOrBetter), {name, std::move(perCredit), std::nullopt});
}

std::string edited(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class PayTableFolderTest : public ::testing::Test {
protected:
    std::filesystem::path folder() const {
        return std::filesystem::path(m_root.path().toStdString()) / "paytables";
    }

    void write(const std::string& fileName, const std::string& text) const {
        std::filesystem::create_directories(folder());
        std::ofstream(folder() / fileName) << text;
    }

    QTemporaryDir m_root;
};

TEST_F(PayTableFolderTest, LiesBesideTheSettingsFile) {
    EXPECT_EQ(payTablesFolderBeside("/home/player/.config/Kelvory/Settings.ini"),
              "/home/player/.config/Kelvory/paytables");
}

TEST_F(PayTableFolderTest, AMissingFolderHoldsNoTables) {
    const LoadedPayTables loaded = loadPayTables(folder());
    EXPECT_TRUE(loaded.tables.empty());
    EXPECT_TRUE(loaded.problems.empty());
}

TEST_F(PayTableFolderTest, SavedTablesLoadBackUnderTheirFiles) {
    const PayTable eightFive = jacks("8/5 Jacks");
    const PayTable shortRoyal = PayTable(
        *findGame(kGameDeucesWild), {"Short royal", {250, 200, 25, 15, 9, 5, 3, 2, 2, 1}, 800});
    const std::filesystem::path eightFiveFile = newPayTableFile(folder(), eightFive);
    EXPECT_EQ(eightFiveFile, folder() / "333 8%2F5 Jacks.ini");
    ASSERT_EQ(savePayTable(eightFiveFile, eightFive), std::nullopt);
    ASSERT_EQ(savePayTable(newPayTableFile(folder(), shortRoyal), shortRoyal), std::nullopt);

    const LoadedPayTables loaded = loadPayTables(folder());
    EXPECT_TRUE(loaded.problems.empty());
    ASSERT_EQ(loaded.tables.size(), 2u);
    EXPECT_EQ(loaded.tables[0].file, eightFiveFile);
    EXPECT_EQ(loaded.tables[0].table, eightFive);
    EXPECT_EQ(loaded.tables[1].file, folder() / "338 Short royal.ini");
    EXPECT_EQ(loaded.tables[1].table, shortRoyal);
}

TEST_F(PayTableFolderTest, ASaveReplacesTheWholeFileAndLeavesNothingElse) {
    const std::filesystem::path file = folder() / "mine.ini";
    write("mine.ini", payTableText(jacks("A table with a long name")) + std::string(500, ';'));
    ASSERT_EQ(savePayTable(file, jacks("Short")), std::nullopt);
    EXPECT_EQ(fileText(file), payTableText(jacks("Short")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(PayTableFolderTest, ASaveThatCannotBeWrittenSaysWhichFile) {
    // A folder path that runs through a regular file cannot be created, even by root.
    write("blocker", "not a folder");
    const std::filesystem::path file = folder() / "blocker" / "mine.ini";
    const std::optional<std::string> failure = savePayTable(file, jacks("Mine"));
    ASSERT_NE(failure, std::nullopt);
    EXPECT_TRUE(failure->starts_with("cannot save " + file.string() + ": ")) << *failure;
}

// Every bad file is named with its problem and left out; the good ones load all the same.
TEST_F(PayTableFolderTest, BadFilesAreReportedByNameAndSkipped) {
    write("1 good.ini", payTableText(jacks("Mine")));
    write("2 corrupt.ini", "[Pay table]\nGame=333\nName=Broken\n[Per credit]\nRoyal Flush");
    write("3 same name.ini", payTableText(jacks("Mine", {900, 50, 25, 9, 6, 4, 3, 2, 1})));
    write("4 standard.ini", payTableText(jacks("Standard")));
    write("5 other game.ini",
          payTableText(PayTable(*findGame(kGameTensOrBetter),
                                {"Mine", {800, 50, 25, 6, 5, 4, 3, 2, 1}, std::nullopt})));
    write("6 out of order.ini",
          edited(payTableText(jacks("Mine too")), "Full House=8", "Full House=1"));
    write("notes.txt", "not a table");
    std::filesystem::create_directories(folder() / "7 folder.ini");

    const LoadedPayTables loaded = loadPayTables(folder());
    ASSERT_EQ(loaded.tables.size(), 2u);
    EXPECT_EQ(loaded.tables[0].table, jacks("Mine"));
    EXPECT_EQ(loaded.tables[1].file.filename(), "5 other game.ini");
    const std::vector<std::pair<std::string, std::string>> problems{
        {"2 corrupt.ini", "line 5: '=' character not found in line"},
        {"3 same name.ini", "Jacks or Better already has a table named 'Mine', in 1 good.ini"},
        {"4 standard.ini",
         "Jacks or Better already has a table named 'Standard', its standard table"},
        {"6 out of order.ini",
         "Full House pays 1, less than Flush (5), which the standard table pays less"}};
    std::vector<std::pair<std::string, std::string>> reported;
    for (const PayTableFileProblem& problem : loaded.problems)
        reported.emplace_back(problem.fileName, problem.message);
    EXPECT_EQ(reported, problems);
}

}  // namespace
