// Pay-table files: what a player may write by hand, and every way a file is refused.

#include "control/settings/pay_table_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kEightFive =
    "[Pay table]\n"
    "Game=333\n"
    "Name=8/5 Jacks\n"
    "[Per credit]\n"
    "Royal Flush=250\n"
    "Straight Flush=50\n"
    "Four of a Kind=25\n"
    "Full House=8\n"
    "Flush=5\n"
    "Straight=4\n"
    "Three of a Kind=3\n"
    "Two Pair=2\n"
    "Jacks or Better=1\n"
    "[Per credit at five credits]\n"
    "Royal Flush=800\n";

// The file with `from` replaced by `to` (the first time it occurs).
std::string edited(std::string_view from, std::string_view to) {
    std::string text(kEightFive);
    const size_t place = text.find(from);
    EXPECT_NE(place, std::string::npos) << from;
    return text.replace(place, from.size(), to);
}

TEST(PayTableFileTest, EveryTableReadsBackAsItIsWritten) {
    for (const GameInfo& rules : kGames) {
        const PayTable table = PayTable::standard(rules);
        EXPECT_EQ(parsePayTable(payTableText(table)), table) << rules.name;
    }
    const PayTable eightFive = parsePayTable(kEightFive);
    EXPECT_EQ(eightFive.name(), "8/5 Jacks");
    EXPECT_EQ(eightFive.royalAtFive(), 800);
    EXPECT_EQ(eightFive.perCredit(PayClass{3}, 1), 8);
    EXPECT_EQ(parsePayTable(payTableText(eightFive)), eightFive);
}

// A byte order mark, comments, blank lines, spaces round the keys and values, Windows line ends,
// the rows in any order and a name with an equals sign.
TEST(PayTableFileTest, TakesWhatAnEditorLeavesAroundTheValues) {
    const PayTable table = parsePayTable(
        "\xEF\xBB\xBF; my table\r\n"
        "# and a note\r\n"
        "\r\n"
        "[Per credit]\r\n"
        "Jacks or Better = 1\r\n"
        "Two Pair=2\r\n"
        "Three of a Kind=3\r\n"
        "Straight=4\r\n"
        "Flush=5\r\n"
        "  Full House  =  8  \r\n"
        "Four of a Kind=25\r\n"
        "Straight Flush=50\r\n"
        "Royal Flush=800\r\n"
        "\r\n"
        "[ Pay table ]\r\n"
        "Name = 8/5 = best\r\n"
        "Game = 333\r\n");
    EXPECT_EQ(table.name(), "8/5 = best");
    EXPECT_EQ(table.draft().perCredit, (std::vector<int32_t>{800, 50, 25, 8, 5, 4, 3, 2, 1}));
    EXPECT_FALSE(table.hasRoyalBonus());
}

struct BadFile {
    std::string text;
    std::string problem;  // the whole message
};

class BadPayTableFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadPayTableFileTest, IsRefusedWithItsProblem) {
    try {
        (void)parsePayTable(GetParam().text);
        ADD_FAILURE() << "accepted";
    } catch (const PayTableFileError& e) {
        EXPECT_EQ(e.what(), GetParam().problem);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadPayTableFileTest,
    ::testing::Values(
        BadFile{"", "the file has no [Pay table] section"},
        BadFile{"not an ini file", "line 1: '=' character not found in line"},
        BadFile{edited("Flush=5\n", "Flush=5\nFlush=6\n"), "line 10: duplicate key name"},
        BadFile{edited("[Per credit at five credits]", "[Per credit]"),
                "line 14: duplicate section name"},
        BadFile{"Game=333\n" + std::string(kEightFive),
                "the key 'Game' stands before every section"},
        BadFile{edited("[Per credit at five credits]", "[Bonus]"), "unknown section [Bonus]"},
        BadFile{edited("Game=333", "Game=341"), "unknown game '341' (games are 333 to 340)"},
        BadFile{edited("Game=333", "Game=Jacks"), "unknown game 'Jacks' (games are 333 to 340)"},
        BadFile{edited("Game=333\n", ""), "[Pay table] has no Game"},
        BadFile{edited("Name=8/5 Jacks\n", ""), "[Pay table] has no Name"},
        BadFile{edited("Name=8/5 Jacks", "Name="), "the table has no name"},
        BadFile{edited("Name=", "Colour=red\nName="), "unknown key 'Colour' in [Pay table]"},
        BadFile{edited("Two Pair=2\n", ""), "[Per credit] has no amount for Two Pair"},
        BadFile{edited("Two Pair", "Two pair"), "unknown row 'Two pair' for Jacks or Better"},
        BadFile{edited("Two Pair=2", "Two Pair=2\nFour Aces=80"),
                "unknown row 'Four Aces' for Jacks or Better"},
        BadFile{edited("Flush=5\n", "Flush=five\n"), "Flush: 'five' is not a whole number"},
        BadFile{edited("Flush=5\n", "Flush=5.5\n"), "Flush: '5.5' is not a whole number"},
        BadFile{edited("Flush=5\n", "Flush=-5\n"), "Flush: -5 is outside 0 to 100000"},
        BadFile{edited("Full House=8", "Full House=4"),
                "Full House pays 4, less than Flush (5), which the standard table pays less"},
        BadFile{edited("Royal Flush=800", "Flush=800"),
                "[Per credit at five credits] holds 'Flush'; only Royal Flush may pay otherwise "
                "at five credits"},
        BadFile{edited("Royal Flush=800", "Royal Flush=200"),
                "Royal Flush at five credits: 200 is less than its 250 at one to four credits"}));

class PayTableFileReadTest : public ::testing::Test {
protected:
    std::filesystem::path fileNamed(const std::string& name) const {
        return std::filesystem::path(m_folder.path().toStdString()) / name;
    }

    QTemporaryDir m_folder;
};

TEST_F(PayTableFileReadTest, ReadsAFileAndRefusesWhatIsNoPayTableFile) {
    const std::filesystem::path good = fileNamed("good.ini");
    std::ofstream(good) << kEightFive;
    EXPECT_EQ(readPayTableFile(good), parsePayTable(kEightFive));

    const std::filesystem::path large = fileNamed("large.ini");
    std::ofstream(large) << kEightFive << std::string(kMaxPayTableFileBytes, ';');
    const struct {
        std::filesystem::path file;
        std::string problem;
    } cases[] = {
        {fileNamed("missing.ini"), "cannot open: No such file or directory"},
        {fileNamed(""), "a folder, not a file"},
        {large, "larger than 16 KiB, which no pay table is"},
    };
    for (const auto& c : cases) {
        try {
            (void)readPayTableFile(c.file);
            ADD_FAILURE() << c.file << " accepted";
        } catch (const PayTableFileError& e) {
            EXPECT_EQ(e.what(), c.problem) << c.file;
        }
    }
}

}  // namespace
