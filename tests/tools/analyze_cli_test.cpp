/*
 * Checks the command-line front end of the analysis tool. It goes through analyze, which runs the
 * tool on an argument list and returns status, standard output and standard error, or through
 * runAnalyze when the streams are the test's own. One parametrized test, run over four
 * instantiations, holds every rejected argument list to the same shape: status 2, no output and a
 * single prefixed line naming the problem. Other tests check the exact output of eval, paytables
 * and census, status 1 when the result cannot be written, and the help text.
 */
#include "tools/analyze_cli.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "analyze_run.h"
#include "core/constants.h"

namespace {

struct BadInputCase {
    std::vector<std::string> args;
    std::string problem;  // a part of the message that names the problem
};

// gtest finds this overload by argument-dependent lookup and uses it to name a failing case.
// PrintToString quotes each argument and escapes its control characters, so odd bytes stay
// readable.
void PrintTo(const BadInputCase& c, std::ostream* os) {
    for (const std::string& arg : c.args)
        *os << ::testing::PrintToString(arg) << ' ';
}

// Every instantiation below shares this one check.
class BadInputTest : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(BadInputTest, GetsOneLineNamingTheProblemAndStatusTwo) {
    const AnalyzeRun run = analyze(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Every message begins with the tool's name and a colon.
    EXPECT_TRUE(run.err.starts_with("kelvory-analyze: ")) << run.err;
    // A substring match lets a case name just the telling part of the message.
    EXPECT_NE(run.err.find(GetParam().problem), std::string::npos) << run.err;
    // The only newline is the last character, so the message is exactly one line.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

// Game codes are read as plain decimal: 0515 reads as unknown game 515, while hex, blanks,
// trailing letters and values too large to read are bad codes, and -333 reads as an unknown game.
// The -- is not reported, only the 5 after it, and --game= with nothing after it lacks a value.
// Card names match in any case, so aS repeats As. Jacks or Better, Deuces Wild and Tens or Better
// reject 52, while Joker Poker rejects only from 53. For deal-audit a zero, negative, unreadable
// or overflowing count is bad, and for game 340 so is 100000001.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BadInputTest,
    ::testing::Values(
        BadInputCase{{}, "missing command"}, BadInputCase{{"deal"}, "unknown command 'deal'"},
        BadInputCase{{"--bogus"}, "unexpected argument '--bogus'"},
        BadInputCase{{"census"}, "--game is required"},
        BadInputCase{{"census", "--game", "332"}, "unknown game 332"},
        BadInputCase{{"census", "--game", "341"}, "unknown game 341"},
        BadInputCase{{"census", "--game", "x"}, "bad game code 'x' for --game"},
        BadInputCase{{"eval", "--game", "0515", "44", "45", "46", "47", "10"}, "unknown game 515"},
        BadInputCase{{"eval", "--game", "0x14d", "44", "45", "46", "47", "10"},
                     "bad game code '0x14d'"},
        BadInputCase{{"eval", "--game", " 333", "44", "45", "46", "47", "10"},
                     "bad game code ' 333'"},
        BadInputCase{{"eval", "--game", "333x", "44", "45", "46", "47", "10"},
                     "bad game code '333x'"},
        BadInputCase{{"eval", "--game", "99999999999", "44", "45", "46", "47", "10"},
                     "bad game code '99999999999'"},
        BadInputCase{{"eval", "--game", "-333", "44", "45", "46", "47", "10"}, "unknown game -333"},
        BadInputCase{{"census", "--game", "333", "--bogus"}, "unexpected argument '--bogus'"},
        BadInputCase{{"census", "--game", "333", "7", "8"}, "unexpected argument '7'"},
        BadInputCase{{"census", "333", "--game"}, "unexpected argument '333'"},
        BadInputCase{{"census", "--game", "333", "eval"}, "unexpected argument 'eval'"},
        BadInputCase{{"census", "--game", "333", "--", "5"}, "unexpected argument '5'"},
        BadInputCase{{"census", "--game", "333", "--game", "334"},
                     "--game is given more than once"},
        BadInputCase{{"eval", "--game", "333", "1", "2", "3", "4", "5", "--game"},
                     "--game is given more than once"},
        BadInputCase{{"census", "--game"}, "--game needs a value"},
        BadInputCase{{"census", "--game="}, "--game needs a value"},
        BadInputCase{{"eval", "--game", "333", "1", "2", "3", "4"}, "five card codes, got 4"},
        BadInputCase{{"eval", "--game", "333", "1", "2", "3", "4", "5", "6"},
                     "five card codes, got 6: '6' is one too many"},
        BadInputCase{{"eval", "--game", "333", "1", "2", "3", "4", "52"},
                     "card code 52 is outside the deck of Jacks or Better (0 to 51)"},
        BadInputCase{{"eval", "--game", "336", "1", "2", "3", "4", "53"},
                     "card code 53 is outside the deck of Joker Poker (0 to 52)"},
        BadInputCase{{"eval", "--game", "338", "48", "49", "50", "51", "52"},
                     "card code 52 is outside the deck of Deuces Wild (0 to 51)"},
        BadInputCase{{"eval", "--game", "333", "-1", "2", "3", "4", "5"},
                     "card code -1 is outside"},
        BadInputCase{{"eval", "--game", "333", "1", "2", "3", "4", "4"},
                     "card code 4 is given twice"},
        BadInputCase{{"eval", "--game", "333", "1", "2", "3", "4", "x"}, "bad card code 'x'"},
        BadInputCase{{"eval", "--game", "333", "1", "2", "3", "4", "1.5"}, "bad card code '1.5'"},
        BadInputCase{{"eval", "--game", "333", "As", "Ah", "Ad", "Ac", "Xs"}, "bad card code 'Xs'"},
        BadInputCase{{"eval", "--game", "333", "As", "Ah", "Ad", "Ac", "1s"}, "bad card code '1s'"},
        BadInputCase{{"eval", "--game", "333", "As", "Ah", "Ad", "Kc", "aS"},
                     "card aS is given twice"},
        BadInputCase{{"eval", "--game", "333", "As", "Ah", "Ad", "Kc", "Jk"},
                     "card Jk is outside the deck of Jacks or Better (0 to 51)"},
        BadInputCase{{"eval", "--game", "336", "As", "Ah", "Ad", "Jk", "Jk2"},
                     "card Jk2 is outside the deck of Joker Poker (0 to 52)"},
        BadInputCase{{"eval", "--game", "333", "As", "Ah", "Ad", "Ac", "Ks", "Kh"},
                     "five card codes, got 6: 'Kh' is one too many"},
        BadInputCase{{"eval", "1", "2", "3", "4", "5"}, "--game is required"},
        BadInputCase{{"deal-audit", "--game", "333"}, "--games is required"},
        BadInputCase{{"deal-audit", "--game", "333", "--games"}, "--games needs a value"},
        BadInputCase{{"deal-audit", "--game", "333", "--games", "5", "--games", "5"},
                     "--games is given more than once"},
        BadInputCase{{"deal-audit", "--game", "333", "--games", "0"}, "bad count '0'"},
        BadInputCase{{"deal-audit", "--game", "333", "--games", "-5"}, "bad count '-5'"},
        BadInputCase{{"deal-audit", "--game", "333", "--games", "ten"}, "bad count 'ten'"},
        BadInputCase{{"deal-audit", "--game", "333", "--games", "99999999999999999999"},
                     "bad count '99999999999999999999'"},
        BadInputCase{{"deal-audit", "--game", "340", "--games", "100000001"}, "bad count"},
        BadInputCase{{"holds", "--game", "333", "44", "45", "46", "47"}, "five card codes, got 4"},
        BadInputCase{{"holds", "--game", "339", "44", "45", "46", "47", "52"},
                     "card code 52 is outside the deck of Tens or Better"},
        BadInputCase{{"holds", "--game", "337", "53", "45", "46", "53", "1"},
                     "card code 53 is given twice"},
        BadInputCase{{"holds", "44", "45", "46", "47", "10"}, "--game is required"},
        BadInputCase{{"return"}, "--game is required"},
        BadInputCase{{"return", "--game", "341"}, "unknown game 341"},
        BadInputCase{{"return", "--game", "333", "44"}, "unexpected argument '44'"}));

// A pay table given by its amounts on the command line, and the bet it is valued at.
const std::vector<std::string> kEvalRoyal{"eval", "--game", "333", "44", "8", "7", "9", "10"};

// Inserts the options right after the command word: withOptions(kEvalRoyal, {--bet, 5}) gives eval
// --bet 5 --game 333 followed by the five cards.
std::vector<std::string> withOptions(std::vector<std::string> args,
                                     const std::vector<std::string>& options) {
    args.insert(args.begin() + 1, options.begin(), options.end());
    return args;
}

// Amounts are read as whole numbers first and range-checked after, so -1 gets an out-of-range
// message while x, an empty field and 1.5 are bad amounts. A table must keep the standard table's
// order between rows, pay something somewhere, and pay the royal at five credits no less than at
// one. --royal-at-five needs --pays, which excludes --pay-file. --bet is taken by holds, return
// and the strategy commands but not by eval, and census takes no --pays.
INSTANTIATE_TEST_SUITE_P(
    PayTables, BadInputTest,
    ::testing::Values(
        BadInputCase{withOptions(kEvalRoyal, {"--pays", "800,50,25,9,6,4,3,2"}),
                     "bad pay table: needs 9 amounts, one per row of Jacks or Better, got 8"},
        BadInputCase{withOptions(kEvalRoyal, {"--pays", "800,50,25,9,6,4,3,2,1,1"}), "got 10"},
        BadInputCase{withOptions(kEvalRoyal, {"--pays", "800,50,25,9,6,4,3,2,-1"}),
                     "bad pay table: Jacks or Better: -1 is outside 0 to 100000"},
        BadInputCase{withOptions(kEvalRoyal, {"--pays", "800,50,25,9,6,4,3,2,x"}),
                     "bad amount 'x' for --pays (whole numbers 0 to 100000)"},
        BadInputCase{withOptions(kEvalRoyal, {"--pays", "800,50,,9,6,4,3,2,1"}),
                     "bad amount '' for --pays"},
        BadInputCase{withOptions(kEvalRoyal, {"--pays", "800,50,25,9,6,4,3,2,1.5"}),
                     "bad amount '1.5' for --pays"},
        BadInputCase{withOptions(kEvalRoyal, {"--pays", "800,50,25,5,6,4,3,2,1"}),
                     "bad pay table: Full House pays 5, less than Flush (6), which the standard "
                     "table pays less"},
        BadInputCase{withOptions(kEvalRoyal, {"--pays", "0,0,0,0,0,0,0,0,0"}), "every row pays 0"},
        BadInputCase{withOptions(kEvalRoyal, {"--pays", "800,50,25,9,6,4,3,2,1", "--pays",
                                              "800,50,25,9,6,4,3,2,1"}),
                     "--pays is given more than once"},
        BadInputCase{
            withOptions(kEvalRoyal, {"--pays", "800,50,25,9,6,4,3,2,1", "--royal-at-five", "700"}),
            "Royal Flush at five credits: 700 is less than its 800 at one to four "
            "credits"},
        BadInputCase{
            withOptions(kEvalRoyal, {"--pays", "800,50,25,9,6,4,3,2,1", "--royal-at-five", "lots"}),
            "bad amount 'lots' for --royal-at-five"},
        BadInputCase{withOptions(kEvalRoyal, {"--royal-at-five", "900"}),
                     "--royal-at-five needs --pays"},
        BadInputCase{
            withOptions(kEvalRoyal, {"--pays", "800,50,25,9,6,4,3,2,1", "--pay-file", "x.ini"}),
            "--pays and --pay-file cannot be given together"},
        BadInputCase{withOptions(kEvalRoyal, {"--pay-file", "/nonexistent/x.ini"}),
                     "/nonexistent/x.ini: cannot open: No such file or directory"},
        BadInputCase{withOptions(kEvalRoyal, {"--pay-file", "/"}), "/: a folder, not a file"},
        BadInputCase{withOptions(kEvalRoyal, {"--bet", "5"}), "unexpected argument '--bet'"},
        BadInputCase{{"census", "--game", "333", "--pays", "1,1,1,1,1,1,1,1,1"},
                     "unexpected argument '--pays'"},
        BadInputCase{{"holds", "--game", "333", "--bet", "0", "1", "2", "3", "4", "5"},
                     "bad bet '0' for --bet (1 to 5)"},
        BadInputCase{{"holds", "--game", "333", "--bet", "6", "1", "2", "3", "4", "5"},
                     "bad bet '6' for --bet (1 to 5)"},
        BadInputCase{{"return", "--game", "333", "--bet", "five"}, "bad bet 'five' for --bet"},
        BadInputCase{{"return", "--game", "333", "--pays", "800"}, "got 1"},
        BadInputCase{{"paytables"}, "--game is required"}));

// Control characters of an argument are shown escaped, and backslashes doubled, so that an
// error stays on one line and cannot drive the terminal.
INSTANTIATE_TEST_SUITE_P(
    ControlCharacters, BadInputTest,
    ::testing::Values(
        BadInputCase{{"census", "--game", "3\n33"}, "bad game code '3\\n33'"},
        BadInputCase{{"de\x1b[2Jal"}, "unknown command 'de\\x1b[2Jal'"},
        BadInputCase{{"eval", "--game", "333", "1", "2", "3", "4", "5\r"}, "bad card code '5\\r'"},
        BadInputCase{{"--bo\tgus"}, "--bo\\tgus"},
        BadInputCase{{"census", "--game", "a\\nb"}, "bad game code 'a\\\\nb'"},
        BadInputCase{{"census", "--game", "3\x7f\xc2\x9b"}, "bad game code '3\\x7f\\u009b'"},
        BadInputCase{{"census", "--game", "K\xc3\xb6nig"}, "bad game code 'K\xc3\xb6nig'"}));

// The strategy commands check their arguments before any chart is generated.
INSTANTIATE_TEST_SUITE_P(
    StrategyCommands, BadInputTest,
    ::testing::Values(
        BadInputCase{{"strategy"}, "--game is required"},
        BadInputCase{{"strategy", "--game", "999"}, "unknown game 999"},
        BadInputCase{{"strategy", "--game", "333", "--bet", "6"}, "bad bet '6' for --bet (1 to 5)"},
        BadInputCase{{"strategy", "--game", "333", "--pays", "800,50"}, "got 2"},
        BadInputCase{{"strategy", "--game", "333", "44"}, "unexpected argument '44'"},
        BadInputCase{{"play", "--game", "333"}, "--by is required"},
        BadInputCase{{"play", "--game", "333", "--by", "worst"},
                     "bad value 'worst' for --by (chart or best)"},
        BadInputCase{{"play", "--game", "333", "--by"}, "--by needs a value"},
        BadInputCase{{"play", "--by", "chart"}, "--game is required"},
        BadInputCase{{"play", "--game", "333", "--by", "best", "--royal-at-five", "900"},
                     "--royal-at-five needs --pays"}));

// An argument list and the exact output it must produce.
struct EvalCase {
    std::vector<std::string> args;
    std::string line;
};

// Prints the arguments unquoted; none of the eval cases hold control characters.
void PrintTo(const EvalCase& c, std::ostream* os) {
    for (const std::string& arg : c.args)
        *os << arg << ' ';
}

class EvalCommandTest : public ::testing::TestWithParam<EvalCase> {};

// Success means status 0, exactly the expected line, and nothing on standard error.
TEST_P(EvalCommandTest, PrintsTheNameAndThePayoutsForBetsOneToFive) {
    const AnalyzeRun run = analyze(GetParam().args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, GetParam().line);
    EXPECT_EQ(run.err, "");
}

// Each line is the row's name and its pay at bets one to five, the per-credit pay times the bet:
// 80 per credit gives 80, 160, 240, 320 and 400. A royal may pay more at five credits, 800 × 5 =
// 4000 after 250 per credit. The largest allowed amount, 100000, reaches 500000 at five. A hand
// that wins nothing prints (none) and zeros.
INSTANTIATE_TEST_SUITE_P(
    Hands, EvalCommandTest,
    ::testing::Values(EvalCase{{"eval", "--game", "334", "44", "45", "46", "47", "10"},
                               "Four Aces\t80\t160\t240\t320\t400\n"},
                      EvalCase{{"eval", "--game", "333", "44", "8", "7", "9", "10"},
                               "Royal Flush\t800\t1600\t2400\t3200\t4000\n"},
                      EvalCase{{"eval", "--game", "337", "10", "21", "6", "3", "0"},
                               "(none)\t0\t0\t0\t0\t0\n"},
                      EvalCase{{"eval", "--game", "336", "10", "21", "6", "3", "0"},
                               "Kings or Better\t1\t2\t3\t4\t5\n"},
                      EvalCase{{"eval", "--game", "340", "48", "49", "50", "51", "52"},
                               "Five Wild\t2000\t4000\t6000\t8000\t10000\n"},
                      EvalCase{{"eval", "--game", "338", "48", "49", "50", "51", "0"},
                               "Four Deuces\t200\t400\t600\t800\t1000\n"},
                      // Decimal with a leading zero, as card codes are read: Jacks or Better.
                      EvalCase{{"eval", "--game", "0333", "44", "45", "46", "47", "10"},
                               "Four of a Kind\t25\t50\t75\t100\t125\n"},
                      // A royal that pays more at five credits, and the largest amounts.
                      EvalCase{withOptions(kEvalRoyal, {"--pays", "250,50,25,9,6,4,3,2,1",
                                                        "--royal-at-five", "800"}),
                               "Royal Flush\t250\t500\t750\t1000\t4000\n"},
                      EvalCase{{"eval", "--game", "333", "--pays",
                                "100000,100000,100000,100000,100000,100000,100000,100000,100000",
                                "44", "45", "46", "47", "10"},
                               "Four of a Kind\t100000\t200000\t300000\t400000\t500000\n"}));

TEST(PayTablesCommandTest, ListsTheRowsOfTheStandardTableInOrder) {
    // Rows come in the game's own order, each with its per-credit pay.
    const AnalyzeRun run = analyze({"paytables", "--game", "340"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "Five Wild\t2000\n"
              "Natural Royal Flush\t800\n"
              "Four Deuces\t25\n"
              "Wild Royal Flush\t12\n"
              "Five of a Kind\t9\n"
              "Straight Flush\t6\n"
              "Four of a Kind\t3\n"
              "Full House\t3\n"
              "Flush\t3\n"
              "Straight\t2\n"
              "Three of a Kind\t1\n");
}

TEST(CensusCommandTest, CountsEveryHandInThePayTablesOrder) {
    // Every five-card hand from the 52-card deck is counted once, so the rows add up to TOTAL,
    // C(52, 5) = 2598960.
    const AnalyzeRun run = analyze({"census", "--game", "338"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "4\tNatural Royal Flush\n"
              "48\tFour Deuces\n"
              "480\tWild Royal Flush\n"
              "624\tFive of a Kind\n"
              "2068\tStraight Flush\n"
              "31552\tFour of a Kind\n"
              "12672\tFull House\n"
              "14472\tFlush\n"
              "62232\tStraight\n"
              "355080\tThree of a Kind\n"
              "2119728\t(none)\n"
              "TOTAL\t2598960\n");
}

TEST(OutputFailureTest, AResultThatCannotBeWrittenIsNoSuccess) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"eval", "--game", "333", "44", "45", "46", "47", "10"},
          std::vector<std::string>{"holds", "--game", "333", "44", "45", "46", "47", "10"},
          std::vector<std::string>{"--help"}}) {
        // A stream built on a null buffer starts in the bad state, so every write to it fails.
        std::ostream lost(nullptr);  // takes nothing, as a full disk or a closed pipe
        std::istringstream in;
        std::ostringstream err;
        // Even --help, which otherwise succeeds, returns 1 when its text cannot be written.
        EXPECT_EQ(runAnalyze(args, {in, lost, err}), 1) << args[0];
        EXPECT_EQ(err.str(), "kelvory-analyze: cannot write the result\n");
    }
}

TEST(HelpTest, DocumentsTheCommandsOnStandardOutput) {
    const AnalyzeRun run = analyze({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Each command's synopsis and each pay option must appear somewhere in the text, along with
    // the mention of exit status 2.
    for (const char* text : {"census --game N", "eval --game N", "deal-audit --game N --games K",
                             "holds --game N", "return --game N", "strategy --game N",
                             "play --game N --by chart|best", "paytables --game N", "--pays A1,A2",
                             "--royal-at-five R", "--pay-file FILE", "--bet B", "exit status 2"}) {
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
    }
}

}  // namespace
