// kelvory-analyze holds and return: what they print, how they read hands, and how they report.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <sstream>

#include "analyze_run.h"
#include "failing_input.h"
#include "tools/hold_report.h"
#include "tools/progress_line.h"

namespace {

using namespace std::string_literals;

// Splits text at newlines, which getline drops. A final newline adds no empty line, so a, newline,
// b, newline gives {a, b}, while any carriage return stays in its line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Splits a line at tabs. getline yields nothing after a trailing tab, so the empty last field is
// added by hand: the all-discard hold's line, mask, tab, value, tab, gives three fields with the
// last one empty. An empty line gives no fields.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, '\t');)
        fields.push_back(field);
    if (!line.empty() && line.back() == '\t')
        fields.emplace_back();
    return fields;
}

TEST(HoldsCommandTest, PrintsTheThirtyTwoHoldsBestFirst) {
    // Aces and kings up with a three: keep the two pair, whose value is a textbook figure.
    const AnalyzeRun run = analyze({"holds", "--game", "333", "44", "45", "10", "21", "3"});
    // On failure the tool's error text is shown.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = linesOf(run.out);
    // One line per hold: two choices for each of five cards give 2^5 = 32 masks, with H for held
    // and - for discarded.
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines[0], "HHHH-\t2.595744681\t44 45 10 21");
    EXPECT_EQ(lines[1], "HHHHH\t2.000000000\t44 45 10 21 3");
    // Equal values: the aces (cards 1 and 2) before the kings (cards 3 and 4).
    EXPECT_EQ(lines[2], "HH---\t1.540548874\t44 45");
    EXPECT_EQ(lines[3], "--HH-\t1.540548874\t10 21");
    std::set<std::string> masks;
    // Starts above any value so the first line passes; each later value may equal the one before
    // it, as the tied pairs do, but never exceed it.
    double previous = 1e9;
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = fieldsOf(line);
        ASSERT_EQ(fields.size(), 3u) << line;
        masks.insert(fields[0]);
        EXPECT_LE(std::stod(fields[1]), previous) << line;
        previous = std::stod(fields[1]);
    }
    // Thirty-two distinct masks means no hold is printed twice or left out.
    EXPECT_EQ(masks.size(), 32u);
    // Discarding all five cards leaves the third field empty, so the line ends in a tab.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "-----\t0.314042475\t"), lines.end());
}

TEST(HoldsCommandTest, ReadsFiveCodesALineFromStandardInput) {
    const std::string one = analyze({"holds", "--game", "338", "48", "0", "13", "25", "40"}).out;
    const std::string two = analyze({"holds", "--game", "338", "1", "2", "3", "4", "5"}).out;
    // Standard input may hold a carriage return, blanks before, between and after the codes, a
    // tab, and a last line without a newline. Each hand is printed as a HAND line with its codes
    // single-spaced, followed by the same 32 lines as the argument form.
    const AnalyzeRun run = analyze({"holds", "--game", "338"}, "48 0 13 25 40\r\n  1\t2 3 4 5  ");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "HAND\t48 0 13 25 40\n" + one + "HAND\t1 2 3 4 5\n" + two);
}

// Cards come as codes or as names; a hand is printed the way it was written.
TEST(HoldsCommandTest, WritesCardsTheWayTheInputWroteThem) {
    const std::vector<std::string> codes{"44", "45", "10", "21", "3"};
    // Suit symbols and either case for rank and suit; canonical is the form the tool prints, with
    // the rank in upper case and the suit as a lower-case letter.
    const std::vector<std::string> written{"A♠", "ah", "Ks", "K♥", "6S"};
    const std::vector<std::string> canonical{"As", "Ah", "Ks", "Kh", "6s"};
    const auto holdsOf = [](const std::vector<std::string>& cards) {
        std::vector<std::string> args{"holds", "--game", "333"};
        args.insert(args.end(), cards.begin(), cards.end());
        return analyze(args).out;
    };
    const std::string byCodes = holdsOf(codes);
    const std::string byNames = holdsOf(written);
    ASSERT_EQ(linesOf(byNames).size(), 32u);
    // The same lines with each kept code replaced by its name.
    std::string renamed;
    // Builds the expected text from the code form: mask and value stay, and each held code becomes
    // the canonical name at the same index. at() throws if a code is not among the five.
    for (const std::string& line : linesOf(byCodes)) {
        const std::vector<std::string> fields = fieldsOf(line);
        std::istringstream held(fields.at(2));
        std::string names;
        for (std::string code; held >> code;) {
            const size_t i = std::find(codes.begin(), codes.end(), code) - codes.begin();
            names += (names.empty() ? "" : " ") + canonical.at(i);
        }
        renamed += fields[0] + '\t' + fields[1] + '\t' + names + '\n';
    }
    EXPECT_EQ(byNames, renamed);
    // Canonical names give the same text as the mixed spellings.
    EXPECT_EQ(holdsOf(canonical), byNames);

    const AnalyzeRun lines = analyze({"holds", "--game", "333"}, "44 45 10 21 3\nA♠ ah Ks K♥ 6S\n");
    EXPECT_EQ(lines.status, 0) << lines.err;
    // On standard input the HAND line of the named hand is printed in canonical names, while the
    // coded hand keeps its codes.
    EXPECT_EQ(lines.out, "HAND\t44 45 10 21 3\n" + byCodes + "HAND\tAs Ah Ks Kh 6s\n" + byNames);
}

TEST(HoldsCommandTest, NamesTheLineOfABadHandAfterTheGoodOnesBeforeIt) {
    struct Case {
        std::string input;
        std::string error;
    };
    const std::string first = "44 45 10 21 3\n";
    // Six codes are counted exactly, but seven or more only as more than five, even with a million
    // blanks between the fifth and sixth. An over-long code is quoted by its first 16 characters.
    // The s suffix keeps the NUL byte in the input, and it is shown as \x00.
    for (const Case& c :
         {Case{first + "1 2 3\n", "line 2: needs five card codes, got 3"},
          Case{first + "\n", "line 2: needs five card codes, got none"},
          Case{first + "44 45 10 21 x3\n", "line 2: bad card code 'x3'"},
          Case{first + "As Ah Ks Kh Qx\n", "line 2: bad card code 'Qx'"},
          Case{first + "As Ah Ks Kh 3s Qs\n",
               "line 2: needs five card codes, got 6: 'Qs' is one too many"},
          Case{first + "As Ah Ks Kh AS\n", "line 2: card AS is given twice"},
          Case{first + "As Ah Ks Kh Jk\n", "line 2: card Jk is outside"},
          Case{first + "44 45 10 21 52\n", "line 2: card code 52 is outside"},
          Case{first + "1 2 3 4 5 6 7\n",
               "line 2: needs five card codes, got more than five: '6' is one too many"},
          Case{first + "1 2 3 4 5" + std::string(1'000'000, ' ') + "6 7",
               "line 2: needs five card codes, got more than five: '6' is one too many"},
          // A code too long to be one is quoted by its start only.
          Case{first + "1 2 3 4 " + std::string(1'000'000, '7') + "\n",
               "line 2: bad card code '7777777777777777...'\n"},
          Case{first + "1 2 3 4 5\0\n"s, "line 2: bad card code '5\\x00'\n"}}) {
        const AnalyzeRun run = analyze({"holds", "--game", "333"}, c.input);
        EXPECT_EQ(run.status, 2) << c.error;
        EXPECT_TRUE(run.err.starts_with("kelvory-analyze: " + c.error)) << run.err.substr(0, 200);
        // The only newline is the last character, so the message is one line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << c.error;
        // Under 100 bytes even for the million-character lines.
        EXPECT_LT(run.err.size(), 100u) << c.error;
        // 33 lines: the first hand's HAND line and its 32 holds.
        EXPECT_EQ(linesOf(run.out).size(), 33u) << "the first hand is printed";
    }
}

TEST(HoldsCommandTest, AFailingInputIsNoSuccessAndKeepsTheHandsBefore) {
    // The second line, 1 2, is cut short by the stream's failure and not by a malformed hand.
    FailingInput failing("44 45 10 21 3\n1 2");
    std::istream in(&failing);
    std::ostringstream out;
    std::ostringstream err;
    // A failed read gives status 1, not the 2 of bad input.
    EXPECT_EQ(runAnalyze({"holds", "--game", "333"}, {in, out, err}), 1);
    EXPECT_EQ(err.str(), "kelvory-analyze: cannot read the hands\n");
    EXPECT_EQ(linesOf(out.str()).size(), 33u) << "the first hand is printed";
}

// The lines after RETURN: the variance of one hand, the covariance of two hands of one deal and
// the standard deviation of three hands per deal, which must follow from the first two.
struct Spread {
    double variance = 0.0;
    double covariance = 0.0;
};

// Reads the last three lines, checks their labels and checks DEVIATION against the other two.
// Three hands of one deal have three variances and three pairs, and each pair's covariance is
// counted twice, so the deviation is sqrt(3v + 6c). With v = 19.51 and c = 1 that would be
// sqrt(64.53), about 8.03.
Spread spreadOf(const std::vector<std::string>& lines) {
    const std::vector<std::string> variance = fieldsOf(lines.at(lines.size() - 3));
    const std::vector<std::string> covariance = fieldsOf(lines.at(lines.size() - 2));
    const std::vector<std::string> deviation = fieldsOf(lines.back());
    EXPECT_EQ(variance.at(0), "VARIANCE");
    EXPECT_EQ(covariance.at(0), "COVARIANCE");
    EXPECT_EQ(deviation.at(0), "DEVIATION");
    const Spread spread{std::stod(variance.at(1)), std::stod(covariance.at(1))};
    EXPECT_NEAR(std::stod(deviation.at(1)), std::sqrt(3 * spread.variance + 6 * spread.covariance),
                1e-7);
    EXPECT_GT(spread.variance, spread.covariance) << "two hands vary less together than alone";
    EXPECT_GT(spread.covariance, 0.0);
    return spread;
}

TEST(ReturnCommandTest, PrintsEveryRowThenTheLosingHandsAndTheReturn) {
    const AnalyzeRun run = analyze({"return", "--game", "333"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    // Nine pay rows, the (none) row, RETURN and the three spread lines make 14.
    ASSERT_EQ(lines.size(), 14u);
    // The fields are row name, count of outcomes, probability, and that probability times the pay
    // per credit: 0.000024758268 × 800 = 0.019806614430. Jacks or Better pays 1, so its two
    // figures agree.
    EXPECT_EQ(lines[0], "Royal Flush\t493512264\t0.000024758268\t0.019806614430");
    EXPECT_EQ(lines[8], "Jacks or Better\t4277372890968\t0.214585031126\t0.214585031126");
    EXPECT_EQ(lines[9], "(none)\t10872274993896\t0.545434669233\t0.000000000000");
    // RETURN is the expected pay per credit; the (none) row contributes nothing to it.
    EXPECT_EQ(lines[10], "RETURN\t0.99543904");
    const Spread spread = spreadOf(lines);
    EXPECT_NEAR(spread.variance, 19.51, 0.005) << "the published variance";
    EXPECT_EQ(run.err, "") << "no progress off a terminal";
}

// Jacks or Better with a royal of 250 per credit, 800 at five credits.
const std::vector<std::string> kShortRoyal{"--pays", "250,50,25,9,6,4,3,2,1", "--royal-at-five",
                                           "800"};
// The same short-royal table as kShortRoyal, written as a pay file; its Game key lets the file
// stand without --game.
constexpr std::string_view kShortRoyalFile =
    "[Pay table]\nGame=333\nName=Short royal\n"
    "[Per credit]\nRoyal Flush=250\nStraight Flush=50\nFour of a Kind=25\nFull House=9\n"
    "Flush=6\nStraight=4\nThree of a Kind=3\nTwo Pair=2\nJacks or Better=1\n"
    "[Per credit at five credits]\nRoyal Flush=800\n";

// Takes first by value and appends second, so nested calls build one argument list.
std::vector<std::string> concatenated(std::vector<std::string> first,
                                      const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Queen, jack and ten of spades with the four of spades and the eight of hearts: three to the
// royal flush is the best hold where the royal pays 800, four to the flush where it pays 250.
const std::vector<std::string> kThreeToTheRoyal{"9", "8", "7", "1", "16"};
constexpr std::string_view kKeepTheRoyalCards = "HHH--\t1.464384829\t9 8 7";
constexpr std::string_view kKeepTheFlushCards = "HHHH-\t1.276595745\t9 8 7 1";

TEST(HoldsCommandTest, ValuesTheTableAtTheBetOfBetFiveByDefault) {
    const auto firstLine = [](const std::vector<std::string>& bet) {
        // Each run puts the pay options, then the bet, then the five cards after the command.
        const AnalyzeRun run = analyze(
            concatenated(concatenated(concatenated({"holds", "--game", "333"}, kShortRoyal), bet),
                         kThreeToTheRoyal));
        EXPECT_EQ(run.status, 0) << run.err;
        return linesOf(run.out).at(0);
    };
    // Without --bet the table is valued as at --bet 5, where the royal pays 800 per credit and
    // three to it wins. At bets 4 and 1 it pays 250, and four to the flush wins.
    EXPECT_EQ(firstLine({}), kKeepTheRoyalCards);
    EXPECT_EQ(firstLine({"--bet", "5"}), kKeepTheRoyalCards);
    EXPECT_EQ(firstLine({"--bet", "4"}), kKeepTheFlushCards);
    EXPECT_EQ(firstLine({"--bet", "1"}), kKeepTheFlushCards);
}

TEST(ReturnCommandTest, PlaysAnotherTableOfTheGame) {
    // Nine amounts in row order, Royal Flush first; this table returns 0.97298434 against the
    // standard 0.99543904.
    const AnalyzeRun run = analyze({"return", "--game", "333", "--pays", "800,50,25,8,5,4,3,2,1"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 14u);
    // Row 3 is still Full House, so the rows keep their order under an edited table.
    EXPECT_TRUE(lines[3].starts_with("Full House\t")) << lines[3];
    EXPECT_EQ(lines[10], "RETURN\t0.97298434");
    const Spread standard = spreadOf(linesOf(analyze({"return", "--game", "333"}).out));
    const Spread edited = spreadOf(lines);
    EXPECT_NE(edited.variance, standard.variance) << "the spread is of the table played";
}

class PayFileTest : public ::testing::Test {
protected:
    // The temporary ofstream is closed at the end of the statement, so the file is complete before
    // a test reads it.
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        std::ofstream(m_file) << kShortRoyalFile;
    }

    QTemporaryDir m_folder;
    // Declared after m_folder, so it is initialized once the folder exists; the space in the name
    // checks that such paths pass through.
    const std::string m_file = m_folder.filePath("short royal.ini").toStdString();
};

TEST_F(PayFileTest, TakesTheTableAndItsGameFromTheFile) {
    const std::vector<std::string> royal{"44", "8", "7", "9", "10"};
    // Without --game the game comes from the file's Game key, and naming the same game changes
    // nothing.
    for (const std::vector<std::string>& game :
         {std::vector<std::string>{}, std::vector<std::string>{"--game", "333"}}) {
        const AnalyzeRun eval =
            analyze(concatenated(concatenated({"eval", "--pay-file", m_file}, game), royal));
        EXPECT_EQ(eval.status, 0) << eval.err;
        // 250 per credit for bets one to four, then 800 × 5 = 4000 from the file's at-five
        // section.
        EXPECT_EQ(eval.out, "Royal Flush\t250\t500\t750\t1000\t4000\n");
    }
    const AnalyzeRun holds =
        analyze(concatenated({"holds", "--pay-file", m_file, "--bet", "2"}, kThreeToTheRoyal));
    EXPECT_EQ(holds.status, 0) << holds.err;
    // At bet 2 the royal pays 250, so four to the flush wins.
    EXPECT_EQ(linesOf(holds.out).at(0), kKeepTheFlushCards);
}

TEST_F(PayFileTest, AFileThatIsNoTableOfTheGameIsBadInput) {
    // Replaces the first occurrence of from in the constant's text, so cases do not build on each
    // other. An empty from replaces nothing and writes the file as it is.
    const auto rewrite = [&](std::string_view from, std::string_view to) {
        std::string text(kShortRoyalFile);
        text.replace(text.find(from), from.size(), to);
        std::ofstream(m_file) << text;
    };
    struct Case {
        std::vector<std::string> game;
        std::string_view from, to;
        std::string error;
    };
    for (const Case& c :
         {Case{{"--game", "334"},
               "",
               "",
               m_file + " is a table of 333 Jacks or Better, not of --game 334"},
          Case{{},
               "Two Pair=2",
               "Two Pairs=2",
               m_file + ": unknown row 'Two Pairs' for Jacks or Better"},
          Case{{}, "Flush=6", "Flush=6\nFlush=7", m_file + ": line 10: duplicate key name"}}) {
        rewrite(c.from, c.to);
        const AnalyzeRun run = analyze(concatenated({"return", "--pay-file", m_file}, c.game));
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "kelvory-analyze: " + c.error + "\n");
    }
}

TEST(HoldValueTextTest, RoundsHalfUpFromTheExactSums) {
    struct Case {
        int64_t totalPay;
        int64_t drawCount;
        int decimals;
        std::string text;
    };
    // valueText divides totalPay by drawCount and rounds half up. 1 / 2,000,000,000 is exactly
    // 0.0000000005 and rounds up to 0.000000001, while 1 / 2,000,000,001 is just below that and
    // rounds to 0. 5 / 2 at no decimals is 2.5, which gives 3 with no point.
    for (const Case& c :
         {Case{2, 3, 9, "0.666666667"}, Case{1, 3, 9, "0.333333333"},
          Case{1, 2'000'000'000, 9, "0.000000001"}, Case{1, 2'000'000'001, 9, "0.000000000"},
          Case{4000, 1, 9, "4000.000000000"}, Case{5, 2, 0, "3"}}) {
        HoldValue hold;
        hold.totalPay = c.totalPay;
        hold.drawCount = c.drawCount;
        EXPECT_EQ(valueText(hold, c.decimals), c.text) << c.totalPay << '/' << c.drawCount;
    }
}

TEST(ProgressLineTest, StaysQuietForASecondThenShowsPercentAndWipesItself) {
    // The clock is a variable the test advances and hands to ProgressLine through the lambda, so
    // the timing is exact and needs no sleeping.
    std::chrono::steady_clock::time_point now{};
    std::ostringstream terminal;
    {
        ProgressLine progress(terminal, "work", [&] { return now; });
        progress.show(0.5);
        now += std::chrono::milliseconds(999);
        progress.show(0.6);
        // Nothing is shown in the first 999 ms, however much the fraction changes.
        EXPECT_EQ(terminal.str(), "");
        now += std::chrono::milliseconds(1);
        progress.show(0.7);
        // 0.705 adds no text, while 1.0 at the same instant does.
        progress.show(0.705);
        progress.show(1.0);
        EXPECT_EQ(terminal.str(), "\rwork: 70%\rwork: 100%");
    }
    // On destruction the line returns to its start, and the ANSI erase-to-end-of-line sequence
    // wipes it.
    EXPECT_EQ(terminal.str(), "\rwork: 70%\rwork: 100%\r\033[K");

    std::ostringstream untouched;
    {
        ProgressLine quick(untouched, "work", [&] { return now; });
        // Work that finishes inside the quiet second leaves the stream untouched, destruction
        // included.
        quick.show(1.0);
    }
    EXPECT_EQ(untouched.str(), "");
}

}  // namespace
