// The arithmetic of the player's figures: one game, per game and in total, this run and all runs.

#include "control/trainer/play_statistics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "eval/hand_names.h"
#include "pay/standard_games.h"

namespace {

using ::testing::IsEmpty;
using enum HandRank;

// Both games are looked up once and dereferenced without a check, so the standard games must
// include Jacks or Better and Deuces Wild.
const Game& jacks = *findStandardGame(kGameJacksOrBetter);
const Game& deuces = *findStandardGame(kGameDeucesWild);

// The pay classes of the three final hands in the game.
FinalHands finalsOf(const Game& game, const std::array<HandRank, 3>& hands) {
    // Each rank goes through the game's own classOf, so a rank the table does not pay lands in the
    // losing class; the third case below relies on this for kingsOrBetter in Jacks or Better.
    return {game.classOf(hands[0]), game.classOf(hands[1]), game.classOf(hands[2])};
}

// The final hands of the figures that came up at least once, by name ("" for losing hands).
std::map<std::string, int64_t> handsThatCameUp(const PlayFigures& figures) {
    // Pay classes with a zero count are left out, so a test names only the hands that came up,
    // whatever the number of classes in the game.
    std::map<std::string, int64_t> counts;
    for (const auto& [name, count] : figures.finalHands) {
        if (count != 0)
            counts[std::string(name)] = count;
    }
    return counts;
}

// Rows are found by gameIndex of the game's info; at() turns a missing row into a thrown exception
// instead of a read past the end.
const StatisticsReport::Game& gameIn(const StatisticsReport& report, const Game& game) {
    return report.games.at(gameIndex(game.info()));
}

// The figures but the final hands equal those expected.
void expectFigures(const PlayFigures& figures, const GameFigures& expected) {
    // PlayFigures keeps the four spread figures in its swing member while GameFigures keeps them
    // as flat swing fields, so each pair is matched by hand; doubles use EXPECT_DOUBLE_EQ, which
    // allows a few units in the last place.
    EXPECT_EQ(figures.games, expected.games);
    EXPECT_EQ(figures.creditsBet, expected.creditsBet);
    EXPECT_EQ(figures.creditsWon, expected.creditsWon);
    EXPECT_EQ(figures.creditsBetValued, expected.creditsBetValued);
    EXPECT_DOUBLE_EQ(figures.expectedWin, expected.expectedWin);
    EXPECT_DOUBLE_EQ(figures.bestExpectedWin, expected.bestExpectedWin);
    EXPECT_EQ(figures.errors, expected.errors);
    EXPECT_DOUBLE_EQ(figures.errorCost, expected.errorCost);
    EXPECT_EQ(figures.swing.games, expected.swingGames);
    EXPECT_EQ(figures.swing.creditsWon, expected.swingCreditsWon);
    EXPECT_DOUBLE_EQ(figures.swing.expectedWin, expected.swingExpectedWin);
    EXPECT_DOUBLE_EQ(figures.swing.winVariance, expected.swingWinVariance);
}

// A return source that knows no game, for tests that do not look at best returns.
std::optional<double> unknownReturns(int32_t) {
    return std::nullopt;
}

TEST(PlayStatisticsTest, OneGameCountsTheHandsInPlayAndItsValuedHold) {
    // GameFigures lists games, credits bet, credits won, credits bet on valued holds, expected
    // win, best expected win, errors, error cost, final hands, then the spread's games, credits
    // won, expected win and win variance. HoldVerdict lists expected win, error flag, error cost,
    // best expected win and variance: in the third case the flag gives 1 error costing 3.25, and
    // all 15 credits count as valued because a verdict is present.
    const struct {
        const char* what;
        std::array<HandRank, 3> finals;
        HandBets bets;
        HandWins wins;
        std::optional<HoldVerdict> hold;
        GameFigures expected;  // but the final hands
        std::map<std::string, int64_t> hands;
    } cases[] = {
        {"one credit: only hand 1 plays",
         {twoPair, none, none},
         {1, 0, 0},
         {2, 0, 0},
         HoldVerdict{0.75, false, 0, 0.75, 2.25},
         {1, 1, 2, 1, 0.75, 0.75, 0, 0, {}, 1, 2, 0.75, 2.25},
         {{"Two Pair", 1}}},
        {"four credits, the hold not valued",
         {jacksOrBetter, none, flush},
         {2, 1, 1},
         {2, 0, 6},
         std::nullopt,
         {1, 4, 8, 0, 0, 0, 0, 0, {}, 0, 0, 0, 0},
         {{"Jacks or Better", 1}, {"", 1}, {"Flush", 1}}},
        {"an error; a name the table does not pay is a losing hand",
         {fourOfAKind, kingsOrBetter, none},
         {5, 5, 5},
         {125, 0, 0},
         HoldVerdict{12.5, true, 3.25, 15.75, 400.0},
         {1, 15, 125, 15, 12.5, 15.75, 1, 3.25, {}, 1, 125, 12.5, 400.0},
         {{"Four of a Kind", 1}, {"", 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // In the first case bets {1, 0, 0} make 1 credit bet, all of it valued, and only hand 1 is
        // counted among the final hands; the second case, without a verdict, leaves valued credits
        // and every spread figure at 0.
        GameFigures figures = figuresOfGame(finalsOf(jacks, c.finals), c.bets, c.wins, c.hold);
        cPlayStatistics statistics({});
        // The final hands are checked through a report, since the report names them by pay class.
        statistics.add(jacks, figures);
        EXPECT_EQ(handsThatCameUp(gameIn(statistics.report(unknownReturns), jacks).thisRun),
                  c.hands);
        // Cleared so the whole-struct comparison covers every other figure, the final hands having
        // been checked by name above.
        figures.finalHands = {};
        EXPECT_EQ(figures, c.expected);
    }
}

TEST(PlayStatisticsTest, FiguresAddUpPerGameAndInTotalForThisRunAndAllRuns) {
    EveryGame before{};
    // Four of the ten games counted since the spread of their holds is kept.
    before[gameIndex(jacks.info())] = {10, 50, 40, 45, 44.0, 45.5, 2, 1.5, {}, 4, 20, 18.0, 30.0};
    // Index 0 is the first pay class; the report names it Royal Flush and lists it first.
    before[gameIndex(jacks.info())].finalHands[0] = 1;  // a royal flush in an earlier run
    cPlayStatistics statistics(before);

    // Only hands 1 and 2 carry a bet, so this game adds 2 credits, a Flush and one losing hand;
    // the next adds 1 credit and one more losing hand, giving the two losing hands below.
    statistics.add(jacks, figuresOfGame(finalsOf(jacks, {flush, none, none}), {1, 1, 0}, {6, 0, 0},
                                        HoldVerdict{1.5, true, 0.25, 1.75, 9.0}));
    statistics.add(jacks, figuresOfGame(finalsOf(jacks, {none, none, none}), {1, 0, 0}, {0, 0, 0},
                                        std::nullopt));
    statistics.add(deuces, figuresOfGame(finalsOf(deuces, {fiveOfAKind, none, none}), {5, 5, 5},
                                         {75, 0, 0}, HoldVerdict{20.0, false, 0, 20.0, 100.0}));
    const StatisticsReport report = statistics.report(unknownReturns);

    // One row per standard game, named and ordered as kGames.
    ASSERT_EQ(report.games.size(), kGames.size());
    for (size_t index = 0; index < kGames.size(); ++index)
        EXPECT_EQ(report.games[index].name, kGames[index].name);

    const PlayFigures& jacksNow = gameIn(report, jacks).thisRun;
    // The two Jacks or Better games of this run: 2 games, 2 + 1 = 3 credits bet, 6 won, and 2
    // valued credits from the one verdict with 1.5 expected, 1.75 best and one error costing 0.25.
    expectFigures(jacksNow, {2, 3, 6, 2, 1.5, 1.75, 1, 0.25, {}, 1, 6, 1.5, 9.0});
    // Each return has its own divisor: 6 won over 3 bet is 2.0, while 1.5 and 1.75 over the 2
    // valued credits give 0.75 and 0.875.
    EXPECT_DOUBLE_EQ(*jacksNow.actualReturn(), 2.0);
    EXPECT_DOUBLE_EQ(*jacksNow.expectedReturn(), 0.75) << "over the credits of valued holds";
    EXPECT_DOUBLE_EQ(*jacksNow.bestHoldsReturn(), 0.875) << "the same credits, the best holds";
    EXPECT_EQ(handsThatCameUp(jacksNow), (std::map<std::string, int64_t>{{"Flush", 1}, {"", 2}}));

    const PlayFigures& jacksEver = gameIn(report, jacks).allRuns;
    // Earlier figures plus this run, field by field: 10 + 2 = 12 games, 50 + 3 = 53 credits bet,
    // 30 + 9 = 39 win variance.
    expectFigures(jacksEver, {12, 53, 46, 47, 45.5, 47.25, 3, 1.75, {}, 5, 26, 19.5, 39.0});
    EXPECT_EQ(handsThatCameUp(jacksEver),
              (std::map<std::string, int64_t>{{"Royal Flush", 1}, {"Flush", 1}, {"", 2}}));
    ASSERT_FALSE(jacksEver.finalHands.empty());
    EXPECT_EQ(jacksEver.finalHands.front().first, "Royal Flush") << "in pay-table order";
    EXPECT_EQ(jacksEver.finalHands.back().first, "") << "the losing hands last";

    const GameFigures deucesGame{1, 15, 75, 15, 20.0, 20.0, 0, 0, {}, 1, 75, 20.0, 100.0};
    expectFigures(gameIn(report, deuces).thisRun, deucesGame);
    expectFigures(gameIn(report, deuces).allRuns, deucesGame);
    expectFigures(gameIn(report, *findStandardGame(kGameBonusPoker)).allRuns, {});

    // Totals add both games' rows: credits won 6 + 75 = 81 this run and 46 + 75 = 121 over all
    // runs, games 2 + 1 = 3 and 12 + 1 = 13.
    expectFigures(report.totalThisRun,
                  {3, 18, 81, 17, 21.5, 21.75, 1, 0.25, {}, 2, 81, 21.5, 109.0});
    expectFigures(report.totalAllRuns,
                  {13, 68, 121, 62, 65.5, 67.25, 3, 1.75, {}, 6, 101, 39.5, 139.0});
    // The total row carries no final hands, though both games here have some.
    EXPECT_THAT(report.totalAllRuns.finalHands, IsEmpty());
}

TEST(PlayStatisticsTest, ReturnsAreUnknownUntilThereIsSomethingToDivideBy) {
    PlayFigures figures;
    EXPECT_EQ(figures.actualReturn(), std::nullopt);
    EXPECT_EQ(figures.expectedReturn(), std::nullopt);
    EXPECT_EQ(figures.bestHoldsReturn(), std::nullopt);
    figures.creditsBet = 4;  // a game drawn before its hold could be valued
    // With 4 credits bet and none valued, the actual return is 0 over 4, while both hold returns
    // still have zero valued credits to divide by.
    EXPECT_EQ(figures.actualReturn(), 0.0);
    EXPECT_EQ(figures.expectedReturn(), std::nullopt);
    EXPECT_EQ(figures.bestHoldsReturn(), std::nullopt);
}

TEST(PlayStatisticsTest, BestReturnOfTheGamesPlayedIsWeightedByTheirBets) {
    EveryGame before{};
    before[gameIndex(deuces.info())].creditsBet = 30;
    cPlayStatistics statistics(before);
    // 10 credits on Jacks or Better this run, with no verdict; the Deuces Wild credits exist only
    // in the earlier figures.
    statistics.add(jacks,
                   figuresOfGame(finalsOf(jacks, {none, none, none}), {5, 5, 0}, {0, 0, 0}, {}));
    const auto returns = [](int32_t variant) -> std::optional<double> {
        if (variant == kGameJacksOrBetter)
            return 0.99;
        if (variant == kGameDeucesWild)
            return 1.02;
        return std::nullopt;  // a game nobody played needs none
    };
    const StatisticsReport report = statistics.report(returns);
    EXPECT_DOUBLE_EQ(*report.bestReturnThisRun, 0.99);
    // Best returns are weighted by credits bet: over all runs (0.99 × 10 + 1.02 × 30) / 40 = 40.5
    // / 40 = 1.0125, while this run only Jacks or Better's 10 credits count.
    EXPECT_DOUBLE_EQ(*report.bestReturnAllRuns, (0.99 * 10 + 1.02 * 30) / 40);
    EXPECT_EQ(gameIn(report, jacks).bestReturn, 0.99);
    EXPECT_EQ(gameIn(report, *findStandardGame(kGameBonusPoker)).bestReturn, std::nullopt);

    const auto deucesUnknown = [&](int32_t variant) -> std::optional<double> {
        return variant == kGameDeucesWild ? std::nullopt : returns(variant);
    };
    // Deuces Wild has no credits this run, so its unknown return leaves this run's best return
    // known but makes the all-runs one unknown.
    const StatisticsReport partly = statistics.report(deucesUnknown);
    EXPECT_DOUBLE_EQ(*partly.bestReturnThisRun, 0.99);
    EXPECT_EQ(partly.bestReturnAllRuns, std::nullopt) << "a game played has no return yet";
    EXPECT_EQ(cPlayStatistics({}).report(returns).bestReturnAllRuns, std::nullopt);
}

TEST(PlayStatisticsTest, GamesOfOwnTablesCountInRowsOfTheirOwn) {
    // none3 bets 15 credits on three losing hands without a verdict; flush1 bets 1 credit and wins
    // 5 with one Flush.
    const GameFigures none3 = figuresOfGame(finalsOf(jacks, {none, none, none}), {5, 5, 5}, {}, {});
    const GameFigures flush1 =
        figuresOfGame(finalsOf(jacks, {flush, none, none}), {1, 0, 0}, {5, 0, 0}, {});
    // Own tables are keyed by variant and name, this one starting with none3 from earlier runs.
    cPlayStatistics statistics({}, {{kGameJacksOrBetter, "8/5", none3}});
    statistics.add(jacks, none3);
    statistics.add(jacks, flush1, "8/5");
    statistics.add(deuces, flush1, "8/5");  // another game's table of the same name
    statistics.add(jacks, none3, "Jackpot");
    const auto returns = [](int32_t variant) -> std::optional<double> {
        return variant == kGameJacksOrBetter ? std::optional(0.99) : std::nullopt;
    };
    const auto ownReturns = [](int32_t, std::string_view name) -> std::optional<double> {
        return name == "8/5" ? std::optional(0.97) : std::optional(2.0);
    };
    const StatisticsReport report = statistics.report(returns, ownReturns);

    // The own-table rows follow the kGames rows, which end at index 7; both Jacks or Better tables
    // come before the Deuces Wild one, though it was added before Jackpot.
    ASSERT_EQ(report.games.size(), kGames.size() + 3);
    const std::vector<std::string> names{report.games[8].name, report.games[9].name,
                                         report.games[10].name};
    EXPECT_EQ(names, (std::vector<std::string>{"Jacks or Better (8/5)", "Jacks or Better (Jackpot)",
                                               "Deuces Wild (8/5)"}));
    expectFigures(gameIn(report, jacks).thisRun, none3);
    expectFigures(report.games[8].thisRun, flush1);
    // The 8/5 row over all runs is none3 plus flush1: 15 + 1 = 16 credits bet, 5 won, three losing
    // hands and one Flush.
    expectFigures(report.games[8].allRuns, {2, 16, 5, 0, 0, 0, 0, 0, {}, 0, 0, 0, 0});
    EXPECT_EQ(handsThatCameUp(report.games[8].allRuns),
              (std::map<std::string, int64_t>{{"Flush", 1}, {"", 3}}));
    // ownReturns decides by name alone, so Deuces Wild's 8/5 table also gets 0.97.
    EXPECT_EQ(report.games[10].bestReturn, 0.97);
    // 4 games added plus the 1 stored for 8/5; credits this run are 15 + 1 + 1 + 15 = 32.
    EXPECT_EQ(report.totalAllRuns.games, 5);
    EXPECT_EQ(report.totalThisRun.creditsBet, 32);
    // Each row weighs by its credits this run: standard Jacks or Better 15 at 0.99, each 8/5 table
    // 1 at 0.97, Jackpot 15 at 2.0.
    EXPECT_DOUBLE_EQ(*report.bestReturnThisRun, (0.99 * 15 + 0.97 * 1 + 2.0 * 15 + 0.97 * 1) / 32);
    EXPECT_EQ(statistics.report(returns).bestReturnThisRun, std::nullopt)
        << "an own table's return unknown";

    statistics.reset();
    EXPECT_EQ(statistics.ownTablesAllRuns().size(), 3u) << "the rows stay, at zero";
    for (const OwnTableFigures& row : statistics.ownTablesAllRuns())
        EXPECT_EQ(row.figures, GameFigures{});
    EXPECT_EQ(statistics.report(returns, ownReturns).totalThisRun.games, 0);
}

// A hand-edited settings file may hold figures as large as their types allow.
TEST(PlayStatisticsTest, SumsOfHugeFiguresStopAtTheLargestValue) {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    constexpr double kLargest = std::numeric_limits<double>::max();
    // Every count at the int64 maximum, the two credits-won figures 5 below it, and every amount
    // at the largest double.
    GameFigures huge{kMost,    kMost, kMost - 5, kMost,     kLargest, kLargest, kMost,
                     kLargest, {},    kMost,     kMost - 5, kLargest, kLargest};
    huge.finalHands.fill(kMost);
    EveryGame before{};
    before[gameIndex(jacks.info())] = huge;
    before[gameIndex(deuces.info())] = huge;
    cPlayStatistics statistics(before);
    // Adding 30 won to kMost - 5 would pass the int64 maximum; the expected figures show that sum,
    // the games, credits and every final-hand count stopping at kMost.
    statistics.add(jacks, figuresOfGame(finalsOf(jacks, {flush, none, none}), {5, 5, 5}, {30, 0, 0},
                                        HoldVerdict{12.5, true, 3.25, 15.75, 50.0}));
    const StatisticsReport report = statistics.report(unknownReturns);

    // The game played next, and the total of two games read at start-up.
    GameFigures most = huge;
    most.creditsWon = kMost;
    most.swingCreditsWon = kMost;
    // Jacks or Better over all runs holds stored plus new figures, and the total holds two stored
    // games, so both stop at the largest values; expected return is then kLargest over kMost
    // valued credits.
    for (const PlayFigures* figures : {&gameIn(report, jacks).allRuns, &report.totalAllRuns}) {
        expectFigures(*figures, most);
        EXPECT_DOUBLE_EQ(*figures->expectedReturn(), kLargest / static_cast<double>(kMost));
    }
    for (const auto& [hand, count] : gameIn(report, jacks).allRuns.finalHands)
        EXPECT_EQ(count, kMost) << hand;
    // This run's total holds only the new game, untouched by the stored values.
    expectFigures(report.totalThisRun,
                  {1, 15, 30, 15, 12.5, 15.75, 1, 3.25, {}, 1, 30, 12.5, 50.0});
}

TEST(PlayStatisticsTest, ResetClearsThisRunAndAllRuns) {
    EveryGame before{};
    before[gameIndex(deuces.info())] = {3, 15, 5, 15, 14.0, 14.5, 1, 0.5, {}, 2, 5, 9.0, 20.0};
    cPlayStatistics statistics(before);
    // Reset must drop both the game just added and the Deuces Wild figures read at start-up.
    statistics.add(jacks,
                   figuresOfGame(finalsOf(jacks, {flush, none, none}), {1, 0, 0}, {6, 0, 0}, {}));
    statistics.reset();
    EXPECT_EQ(statistics.allRuns(), EveryGame{});
    const StatisticsReport report = statistics.report(unknownReturns);
    EXPECT_EQ(report.totalThisRun.games, 0);
    EXPECT_EQ(report.totalAllRuns.games, 0);
    EXPECT_THAT(handsThatCameUp(gameIn(report, jacks).thisRun), IsEmpty());
}

}  // namespace
