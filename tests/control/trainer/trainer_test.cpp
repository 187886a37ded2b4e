// The trainer as the game and the player use it: the hint, the analysis report, the error alert,
// the figures and what it keeps in the settings store. The analysis is the real one, built on its
// worker; the test's thread stands in for the user-interface thread and decides when the tables
// arrive by running the tasks the analyst posts.

#include "control/trainer/trainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "control/player_messages.h"
#include "control/trainer/swing_words.h"
#include "eval/hand_names.h"
#include "pay/standard_games.h"
#include "tests/analysis/posted_tasks.h"
#include "tests/control/fake_settings_store.h"
#include "tests/control/own_pay_tables.h"
#include "tests/control/trainer/fake_trainer_view.h"
#include "tests/eval/card_notation.h"

namespace {

using Stage = AnalysisReport::Stage;

// Exercises cTrainer through the calls the game and the player make: selecting a game, begin(),
// dealing, changing holds, pressing Deal, drawing, asking for hints and opening or closing the
// windows. Each test drives the trainer and then reads what it pushed into FakeTrainerView and
// FakeSettingsStore. The TrainerTest fixture keeps the deal, bets, holds and game of the hand in
// play, so that hold, pressDeal and draw can rebuild the trainer's arguments from them. Analysis
// results reach the trainer only when a test calls owner.runUntil, which makes the arrival of the
// tables a step each test controls. Several tests build a second cTrainer on the same store to
// check what carries over to the next run.
const Game& jacks = *findStandardGame(kGameJacksOrBetter);
const Game& deucesWild = *findStandardGame(kGameDeucesWild);

// Five credits on each of the three hands, fifteen credits in all; the games played before the
// tables arrive use this to reach a creditsBet of 30.
constexpr HandBets kMaxBets{5, 5, 5};
constexpr HandWins kNoWins{};
using enum HandRank;
// Three hands with no winning rank; draw() maps each of them to the game's class through classOf.
constexpr std::array<HandRank, 3> kAllLost{none, none, none};

// Deals that show a clear best hold in Jacks or Better.
constexpr std::string_view kPairOfKings = "Kh Kd 5c 7s 9h";  // keep the kings: 0b00011
// Bit i of a held mask stands for the i-th card of the deal, so 0b00011 keeps the first two cards,
// Kh and Kd.
constexpr uint8_t kKings = 0b00011;
constexpr std::string_view kFourNines = "9s 9h 9d 9c 4s";  // the kicker is worth nothing
// Keeps the first four cards, the nines; holding all five (0b11111) is valued the same, which the
// tie and alert cases rely on.
constexpr uint8_t kNines = 0b01111;

// Turns a held mask into the per-card discard flags the trainer expects: a card is discarded when
// its bit is clear. For example, 0b00011 gives {false, false, true, true, true}, so the kings stay
// and the last three cards are drawn.
HoldFlags discardOf(uint8_t heldMask) {
    HoldFlags discard{};
    for (int position = 0; position < kHandSize; ++position)
        discard[position] = (heldMask >> position & 1) == 0;
    return discard;
}

// The fixture keeps its own copy of the hand so that hold, pressDeal and draw can pass the trainer
// matching arguments without each test repeating them.
class TrainerTest : public ::testing::Test {
protected:
    // The game at start-up: a game selected, then begin() once the window shows.
    void start(const Game& game = jacks) {
        // The game must be selected before begin(); StartsNoWorkAndReadsNothingBeforeBegin shows
        // that the store is read only once begin() runs.
        select(game);
        trainer.begin();
    }

    void select(const Game& game) {
        m_game = &game;
        trainer.gameSelected(game);
    }

    void deal(std::string_view cards, const HandBets& bets = kMaxBets) {
        // The cards and bets are kept so that draw() can report the same bets, and the holds
        // restart at none for the new hand.
        m_cards = handOf(cards);
        m_bets = bets;
        m_held = 0;
        trainer.dealt(Cards(m_cards), bets);
    }

    // The first deal waits for the game's tables; later deals are valued at once.
    void dealWhenReady(std::string_view cards, const HandBets& bets = kMaxBets) {
        deal(cards, bets);
        // Runs the posted tasks until the analysis reaches the holding stage; if the game's tables
        // are already built, the deal reaches that stage at once and no task needs to run.
        owner.runUntil([&] { return view.analysis.stage == Stage::holding; });
    }

    void hold(uint8_t heldMask) {
        // The mask is kept so that pressDeal() confirms the draw with the same holds the trainer
        // last heard about.
        m_held = heldMask;
        trainer.holdsChanged(discardOf(heldMask));
    }

    // Deal pressed to draw with the current holds; true when the game draws.
    bool pressDeal() { return trainer.confirmDraw(discardOf(m_held)); }

    // The final hands, as the selected game's evaluator names them.
    void draw(const std::array<HandRank, 3>& finals = kAllLost, const HandWins& wins = kNoWins) {
        // The ranks are mapped through the selected game's classOf; this is why draw() must use
        // m_game, since a HandRank means a different class in another game.
        const FinalHands classes{m_game->classOf(finals[0]), m_game->classOf(finals[1]),
                                 m_game->classOf(finals[2])};
        trainer.drawn(classes, m_bets, wins);
    }

    // Deals, holds and draws one game; the draw confirmed.
    void play(std::string_view cards, uint8_t heldMask,
              const std::array<HandRank, 3>& finals = kAllLost, const HandWins& wins = kNoWins,
              const HandBets& bets = kMaxBets) {
        deal(cards, bets);
        hold(heldMask);
        ASSERT_TRUE(pressDeal());
        draw(finals, wins);
    }

    const HoldRow& playerRow() const {
        // The row the analysis marks as the player's current hold; at() throws if playerHold is
        // out of range, so a test fails rather than reading past the rows.
        return view.analysis.holds.at(static_cast<size_t>(view.analysis.playerHold));
    }

    std::string storedFigure(const ISettingsStore& from, std::string_view key) const {
        // Reads the trainer's section of the store, giving "absent" for a key that was never
        // written, so tests can tell a missing figure from a zero.
        return from.read(stored::kApplication, "Trainer", key, "absent");
    }

    // owner, view and store are declared before trainer, so they are built before it and destroyed
    // after it, and the trainer's references to them stay valid for its whole life.
    PostedTasks owner;
    FakeTrainerView view;
    FakeSettingsStore store;
    cTrainer trainer{view, store, owner.poster(), exactAnalysis(2), exactChart(2)};

private:
    // Defaults to Jacks or Better so that draw() has a game to map ranks through even before
    // select() runs.
    const Game* m_game = &jacks;
    FiveCodes m_cards{};
    HandBets m_bets{};
    uint8_t m_held = 0;
};

TEST_F(TrainerTest, StartsNoWorkAndReadsNothingBeforeBegin) {
    select(jacks);
    // Before begin() the trainer only records the game and the deal: the analysis waits in the
    // calculating stage, the hint is held back and nothing is read from the store.
    deal(kPairOfKings);
    trainer.hint();
    EXPECT_EQ(view.analysis.stage, Stage::calculating);
    EXPECT_EQ(view.analysis.gameName, "Jacks or Better");
    EXPECT_FALSE(view.hint);
    EXPECT_EQ(store.reads, 0);

    trainer.begin();
    EXPECT_GT(store.reads, 0);
    // Once begin() runs, the earlier hint request is served after the tables arrive, with no
    // second call to hint().
    owner.runUntil([&] { return view.hint.has_value(); });
    EXPECT_EQ(view.hint, kKings);
}

TEST_F(TrainerTest, HearingOfATableAtStartUpReadsNothingBeforeBegin) {
    select(jacks);
    // The table's name is added to the game's name in the analysis at once, still without reading
    // the store.
    trainer.payTableChosen(casino85);
    EXPECT_EQ(view.analysis.gameName, "Jacks or Better (8/5 casino)");
    EXPECT_EQ(store.reads, 0);
}

TEST_F(TrainerTest, HintMarksTheBestHoldWhileTheHoldsChangeUntilTheHandIsDrawn) {
    start();
    dealWhenReady(kPairOfKings);
    EXPECT_FALSE(view.hint);
    trainer.hint();
    EXPECT_EQ(view.hint, kKings);

    // Holding one king, both kings, the three other cards, and nothing; the hint stays on the best
    // hold while the player's row follows each mask.
    for (const uint8_t held : {0b00001, 0b00011, 0b11100, 0}) {
        hold(held);
        EXPECT_EQ(view.hint, kKings) << "the best hold, whatever the player holds";
        EXPECT_EQ(playerRow().heldMask, held) << "the analysis follows the holds";
    }

    ASSERT_TRUE(pressDeal());
    EXPECT_EQ(view.hint, kKings) << "pressing Deal alone changes nothing";
    // The hint goes only when the hand is drawn, and a hint() call after the draw does not bring
    // it back.
    draw();
    EXPECT_FALSE(view.hint);
    trainer.hint();
    EXPECT_FALSE(view.hint) << "no hint once the hand is drawn";
}

TEST_F(TrainerTest, AskingAgainTakesTheHintAwayAndAThirdTimeBringsItBack) {
    start();
    dealWhenReady(kPairOfKings);
    trainer.hint();
    hold(0b00001);
    // A second hint() hides the hint, and the following hold leaves it hidden; the third call
    // shows it again.
    trainer.hint();
    EXPECT_FALSE(view.hint);
    hold(0b00011);
    EXPECT_FALSE(view.hint) << "a hold brings nothing back";
    trainer.hint();
    EXPECT_EQ(view.hint, kKings);
    // A new deal hides the hint, whatever state the toggle was in.
    deal(kFourNines);
    EXPECT_FALSE(view.hint) << "a new deal ends the hint";
}

TEST_F(TrainerTest, HintOfDrawingFiveIsShownAsAnEmptyHold) {
    start();
    dealWhenReady("2h 5h 7d 9s 4c");
    // The best row keeps no card, so the hint must come out as a mask of 0, which differs from the
    // absent hint of nullopt.
    ASSERT_EQ(view.analysis.holds.front().heldMask, 0);
    trainer.hint();
    EXPECT_EQ(view.hint, 0) << "shown, not hidden";
    trainer.hint();
    EXPECT_FALSE(view.hint);
}

TEST_F(TrainerTest, HintOfATieShowsTheHoldTheAnalysisChooses) {
    start();
    // Four nines with or without the kicker are worth the same; the hint follows the first row of
    // the analysis, which keeps the four nines alone.
    dealWhenReady(kFourNines);
    trainer.hint();
    EXPECT_EQ(view.hint, kNines);
}

TEST_F(TrainerTest, HintAskedForBeforeTheTablesShowsWhenTheyArrive) {
    start();
    deal(kPairOfKings);
    EXPECT_EQ(view.analysis.stage, Stage::calculating);
    trainer.hint();
    EXPECT_FALSE(view.hint);
    trainer.hint();
    // A second request before the tables still counts as pending; it does not toggle the hint off
    // as it would once the hint is shown.
    EXPECT_FALSE(view.hint) << "asked twice before the tables, it still waits for them";
    owner.runUntil([&] { return view.analysis.stage == Stage::holding; });
    EXPECT_EQ(view.hint, kKings);
}

// What can happen to a hand while the player waits for a hint.
enum class MoveOn { holdChanged, drawn, dealtAgain };

// Runs the same scenario once for each MoveOn value, so a pending hint is checked against each way
// a hand can move on.
class HintBeforeTablesTest : public TrainerTest, public ::testing::WithParamInterface<MoveOn> {};

TEST_P(HintBeforeTablesTest, OutlivesAHoldButNotTheHand) {
    start();
    deal(kPairOfKings);
    trainer.hint();
    switch (GetParam()) {
        case MoveOn::holdChanged:
            hold(0b10000);
            break;
        case MoveOn::drawn:
            draw();
            break;
        case MoveOn::dealtAgain:
            deal(kFourNines);
            break;
    }
    // Waits for any stage past calculating, because after a draw or a new deal the stage reached
    // differs from holding.
    owner.runUntil([&] { return view.analysis.stage != Stage::calculating; });
    // Only a hold change keeps the pending hint; a draw or a new deal drops it before the tables
    // arrive.
    if (GetParam() == MoveOn::holdChanged)
        EXPECT_EQ(view.hint, kKings);
    else
        EXPECT_FALSE(view.hint);
}

std::string stepName(const ::testing::TestParamInfo<MoveOn>& step) {
    // The names are indexed by the enum's value, so their order has to follow MoveOn's declaration
    // order.
    constexpr std::array<std::string_view, 3> kNames{"HoldChanged", "Drawn", "DealtAgain"};
    return std::string(kNames[static_cast<size_t>(step.param)]);
}

INSTANTIATE_TEST_SUITE_P(Trainer, HintBeforeTablesTest,
                         ::testing::Values(MoveOn::holdChanged, MoveOn::drawn, MoveOn::dealtAgain),
                         stepName);

// An analysis that fails on the worker (out of memory, say) is told in the analysis window, and
// the game plays on: no hint, no alert, the games counted without a valued hold.
TEST(TrainerAnalysisFailureTest, IsToldAndTheGamePlaysOn) {
    PostedTasks owner;
    FakeTrainerView view;
    FakeSettingsStore store;
    AnalysisSteps failing = exactAnalysis(1);
    // Every attempt to build tables throws, so the analysis fails on the worker thread and the
    // trainer has to report it as the unavailable stage.
    failing.buildTables = [](const Game&, std::stop_token) -> std::shared_ptr<const GameTables> {
        throw std::bad_alloc();
    };
    cTrainer trainer{view, store, owner.poster(), failing, exactChart(1)};
    trainer.gameSelected(jacks);
    trainer.begin();
    trainer.setErrorAlert(true);
    trainer.dealt(Cards(handOf(kPairOfKings)), kMaxBets);
    trainer.hint();
    owner.runUntil([&] { return view.analysis.stage == Stage::unavailable; });
    EXPECT_FALSE(view.hint);

    // With no tables there is nothing to compare the hold with, so even with the alert on,
    // confirmDraw returns true without asking.
    EXPECT_TRUE(trainer.confirmDraw(discardOf(0))) << "nothing known: no alert";
    trainer.drawn({jacks.losingClass(), jacks.losingClass(), jacks.losingClass()}, kMaxBets,
                  kNoWins);
    // The game is still counted, but with no valued credits, because no hold of it could be
    // valued.
    EXPECT_EQ(view.statistics.totalThisRun.games, 1);
    EXPECT_EQ(view.statistics.totalThisRun.creditsBetValued, 0);
}

TEST_F(TrainerTest, AnalysisFollowsTheHandFromTheDealToTheDraw) {
    start();
    EXPECT_EQ(view.analysis.stage, Stage::noHand);
    EXPECT_EQ(view.analysis.gameName, "Jacks or Better");
    EXPECT_EQ(view.analysis.game, &jacks.info());

    // The bets {2, 1, 1} make totalBet 4, and that total is what the expected wins below are
    // scaled by.
    deal(kPairOfKings, {2, 1, 1});
    EXPECT_EQ(view.analysis.stage, Stage::calculating);
    EXPECT_EQ(view.analysis.dealt, handOf(kPairOfKings));
    EXPECT_EQ(view.analysis.totalBet, 4);
    EXPECT_TRUE(view.analysis.holds.empty());

    owner.runUntil([&] { return view.analysis.stage == Stage::holding; });
    // One row for each of the 2^5 possible holds, the best first.
    ASSERT_EQ(view.analysis.holds.size(), 32u);
    EXPECT_EQ(view.analysis.holds.front().heldMask, kKings);
    EXPECT_EQ(playerRow().heldMask, 0) << "nothing held yet: every card is drawn";
    for (const uint8_t held : {0b00001, 0b00011, 0b10011}) {
        hold(held);
        EXPECT_EQ(playerRow().heldMask, held);
    }
    // With 4 credits bet, a hold's expected win is its value per credit times 4.
    EXPECT_DOUBLE_EQ(playerRow().expectedWin, playerRow().valuePerCredit * 4);

    ASSERT_TRUE(pressDeal());
    draw();
    EXPECT_EQ(view.analysis.stage, Stage::drawn);
    // After the draw the player's row stays on the last hold played, 0b10011 (both kings and the
    // nine), so its loss against the best hold can be read.
    EXPECT_EQ(playerRow().heldMask, 0b10011) << "the hold played, against the best";
    EXPECT_GT(playerRow().lossAgainstBest, 0);
    // Holds sent after the draw are ignored; the drawn report stays fixed.
    hold(0);
    EXPECT_EQ(playerRow().heldMask, 0b10011) << "no hold changes after the draw";

    // Selecting another game drops the drawn hand and names the new game, whose tables must be
    // built before its deals can be valued.
    select(deucesWild);
    EXPECT_EQ(view.analysis.stage, Stage::noHand);
    EXPECT_EQ(view.analysis.gameName, "Deuces Wild");
    EXPECT_EQ(view.analysis.game, &deucesWild.info());
    deal("2s 2h 5c 7s 9h");
    EXPECT_EQ(view.analysis.stage, Stage::calculating) << "the new game's tables are not built";
    owner.runUntil([&] { return view.analysis.stage == Stage::holding; });
    EXPECT_EQ(view.analysis.holds.front().heldMask, 0b00011) << "the two wild deuces";
}

TEST_F(TrainerTest, TheGamesBestReturnIsShownOnceKnown) {
    start();
    // The return is worked out only while a window shows it, so opening the analysis window starts
    // it; until it is known, the report holds nullopt.
    trainer.analysisOpened();
    EXPECT_EQ(view.analysis.bestReturn, std::nullopt);
    owner.runUntil([&] { return view.analysis.bestReturn.has_value(); });
    EXPECT_NEAR(*view.analysis.bestReturn, 0.99543904, 5e-9);
    // The same figure goes to the selected game's row in the statistics.
    EXPECT_EQ(view.statistics.games.at(0).bestReturn, view.analysis.bestReturn);
}

// Each game's return costs the worker more than its tables, so it is worked out only while a window
// shows it: the analysis window the selected game's, the statistics window every game's.
TEST(TrainerReturnsTest, AreWorkedOutOnlyWhileAWindowShowsThem) {
    PostedTasks owner;
    FakeTrainerView view;
    FakeSettingsStore store;
    // computeReturn runs on the worker thread while the test reads on its own thread, so every
    // access to worked goes through this mutex.
    std::mutex mutex;
    std::vector<int32_t> worked;  // the games whose return the worker began, in order
    AnalysisSteps steps = exactAnalysis(1);
    steps.computeReturn = [&](const GameTables& tables, std::stop_token) {
        std::lock_guard lock(mutex);
        worked.push_back(tables.game().code());
        // Each game's return is made to be its code divided by 1000, so the value shown tells
        // which game's return arrived.
        return tables.game().code() / 1000.0;
    };
    // Returns a copy taken under the lock, so the comparison is made against a fixed snapshot.
    const auto workedSoFar = [&] {
        std::lock_guard lock(mutex);
        return worked;
    };
    cTrainer trainer{view, store, owner.poster(), steps, exactChart(1)};
    // The game's tables are handed over, then the worker goes on to the next game's.
    const auto playReady = [&](const Game& game) {
        trainer.gameSelected(game);
        trainer.dealt(Cards(handOf(kPairOfKings)), kMaxBets);
        owner.runUntil([&] { return view.analysis.stage == Stage::holding; });
    };
    const Game& bonus = *findStandardGame(kGameBonusPoker);

    trainer.gameSelected(jacks);
    trainer.begin();
    playReady(jacks);
    playReady(deucesWild);
    // Tables were built for two games, but no window was open, so computeReturn never ran.
    EXPECT_EQ(workedSoFar(), std::vector<int32_t>{}) << "no window shows a return";

    trainer.analysisOpened();
    owner.runUntil([&] { return view.analysis.bestReturn.has_value(); });
    EXPECT_DOUBLE_EQ(*view.analysis.bestReturn, deucesWild.code() / 1000.0);
    // With the analysis window open, selecting another game starts that game's return next.
    trainer.gameSelected(jacks);
    owner.runUntil([&] { return view.analysis.bestReturn.has_value(); });
    EXPECT_EQ(workedSoFar(), (std::vector<int32_t>{kGameDeucesWild, kGameJacksOrBetter}));

    // Once the window is closed, further games get their tables but no return.
    trainer.analysisClosed();
    playReady(bonus);
    playReady(jacks);
    EXPECT_EQ(workedSoFar(), (std::vector<int32_t>{kGameDeucesWild, kGameJacksOrBetter}));

    trainer.statisticsOpened();
    owner.runUntil([&] {
        return std::ranges::all_of(view.statistics.games,
                                   [](const auto& game) { return game.bestReturn.has_value(); });
    });
    // The statistics window asks for every game's return; the order is not checked, so the codes
    // are sorted, and each game appears once because returns already worked out are not worked out
    // again.
    std::vector<int32_t> every = workedSoFar();
    std::ranges::sort(every);
    EXPECT_EQ(every, (std::vector<int32_t>{333, 334, 335, 336, 337, 338, 339, 340})) << "each once";
}

TEST_F(TrainerTest, ErrorAlertIsOffByDefaultAndNeverStopsTheDraw) {
    start();
    dealWhenReady(kPairOfKings);
    // With the option off, even a hold far worse than the best draws without an alert.
    EXPECT_FALSE(trainer.errorAlert());
    hold(0b11100);
    EXPECT_TRUE(pressDeal());
    EXPECT_TRUE(view.alerts.empty());
}

TEST_F(TrainerTest, ErrorAlertAsksOnlyAboutAHoldWorthLessThanTheBest) {
    // Each case deals again with bets {2, 1, 1} and holds; asked says whether an alert is
    // expected.
    const struct {
        const char* what;
        std::string_view deal;
        uint8_t held;
        bool asked;
    } cases[] = {
        {"the best hold", kPairOfKings, kKings, false},
        {"a worse hold", kPairOfKings, 0b00001, true},
        {"drawing five to a pair", kPairOfKings, 0, true},
        {"equal to the best: the kicker kept", kFourNines, 0b11111, false},
    };
    start();
    trainer.setErrorAlert(true);
    // The first deal waits for the tables, so every deal in the loop is valued at once and the
    // alert can be judged when Deal is pressed.
    dealWhenReady(kPairOfKings);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        view.alerts.clear();
        deal(c.deal, {2, 1, 1});
        hold(c.held);
        // The fake view answers an alert by drawing unless drawAnyway is cleared, so pressDeal
        // returns true even when an alert was raised.
        EXPECT_TRUE(pressDeal()) << "the alert's default draws";
        ASSERT_EQ(view.alerts.size(), c.asked ? 1u : 0u);
        if (!c.asked)
            continue;
        const ErrorAlert& alert = view.alerts.front();
        EXPECT_EQ(alert.dealt, handOf(c.deal));
        EXPECT_EQ(alert.player.heldMask, c.held);
        EXPECT_EQ(alert.best.heldMask, view.analysis.holds.front().heldMask);
        // With 4 credits bet, the loss equals the difference in value per credit times 4; the
        // alert and the analysis report the same loss.
        EXPECT_DOUBLE_EQ(alert.player.lossAgainstBest,
                         (alert.best.valuePerCredit - alert.player.valuePerCredit) * 4)
            << "the average cost in credits for the bets on the table";
        EXPECT_EQ(alert.player.lossAgainstBest, playerRow().lossAgainstBest);
    }
}

// The threshold is a cost per credit bet: the same holds alert whatever the bets.
TEST_F(TrainerTest, ErrorAlertAsksOnlyAboutACostOfAtLeastTheThresholdPerCreditBet) {
    // Both kings and the nine (the fifth card): a hold that costs a little against the two kings
    // alone.
    constexpr uint8_t kKingsAndNine = 0b10011;
    constexpr uint8_t kOneKing = 0b00001;
    start();
    trainer.setErrorAlert(true);
    EXPECT_EQ(trainer.alertThreshold(), 0) << "any loss alerts at first";
    // The same holds are checked at 4 and at 15 credits, to show that the threshold is compared
    // per credit bet rather than in total.
    for (const HandBets& bets : {HandBets{2, 1, 1}, kMaxBets}) {
        dealWhenReady(kPairOfKings, bets);
        const auto kicker =
            std::find_if(view.analysis.holds.begin(), view.analysis.holds.end(),
                         [](const HoldRow& row) { return row.heldMask == kKingsAndNine; });
        ASSERT_NE(kicker, view.analysis.holds.end());
        // The loss of the row divided by the credits on the table gives the cost per credit that
        // the threshold is compared with.
        const double kickerCost = kicker->lossAgainstBest / view.analysis.totalBet;
        ASSERT_GT(kickerCost, 0.1);
        // Bounding the cost between 0.1 and 0.2 makes sure that a threshold of 0.5 lies above the
        // kicker hold's cost and that the one-king hold still exceeds it.
        ASSERT_LT(kickerCost, 0.2);
        const struct {
            double threshold;
            uint8_t held;
            bool asked;
        } cases[] = {
            {0, kKingsAndNine, true},
            {kickerCost, kKingsAndNine, true},
            {std::nextafter(kickerCost, 1.0), kKingsAndNine, false},
            {0.5, kKingsAndNine, false},
            {0.5, kOneKing, true},
            {0.5, kKings, false},
            {0, kKings, false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "threshold " << c.threshold << ", held "
                                            << int(c.held) << ", bet " << bets[0]);
            // The threshold and the holds change before Deal on the same hand, so the check
            // happens when Deal is pressed, not when the hand is dealt.
            trainer.setAlertThreshold(c.threshold);
            view.alerts.clear();
            hold(c.held);
            EXPECT_TRUE(pressDeal());
            EXPECT_EQ(view.alerts.size(), c.asked ? 1u : 0u);
        }
    }
}

TEST_F(TrainerTest, ChangeHoldKeepsTheGameWaitingAndAsksAgainOnTheNextPress) {
    start();
    trainer.setErrorAlert(true);
    dealWhenReady(kPairOfKings);
    hold(0b00100);
    // Answering the alert with "change hold" makes confirmDraw return false and leaves the hand in
    // the holding stage.
    view.drawAnyway = false;
    EXPECT_FALSE(pressDeal());
    EXPECT_EQ(view.analysis.stage, Stage::holding);
    view.drawAnyway = true;
    EXPECT_TRUE(pressDeal());
    // The next press asks again about the same hold; after the player switches to the best hold,
    // no further alert is added.
    EXPECT_EQ(view.alerts.size(), 2u);
    hold(kKings);
    EXPECT_TRUE(pressDeal());
    EXPECT_EQ(view.alerts.size(), 2u);
}

TEST_F(TrainerTest, AHoldThatCannotBeValuedYetIsNoError) {
    start();
    trainer.setErrorAlert(true);
    // The deal is not followed by waiting for the tables, so the hold has no value yet and the
    // draw goes ahead without an alert.
    deal(kPairOfKings);
    hold(0);
    EXPECT_TRUE(pressDeal());
    EXPECT_TRUE(view.alerts.empty());
}

TEST_F(TrainerTest, EachDrawAddsToTheFiguresAndSavesOnce) {
    start();
    dealWhenReady(kPairOfKings, {2, 1, 1});
    hold(0b00001);  // one king: an error
    const HoldRow error = playerRow();
    const HoldRow best = view.analysis.holds.front();
    ASSERT_TRUE(pressDeal());
    const int writesBefore = store.writes;
    // Each draw writes the figures once: bets {2, 1, 1} and wins {2, 0, 2} make this first game 4
    // credits bet and 4 won.
    draw({jacksOrBetter, none, twoPair}, {2, 0, 2});
    EXPECT_EQ(store.writes, writesBefore + 1);

    // The second game bets {1, 1, 0} and wins 25 + 25, so the totals become 6 credits bet and 54
    // won.
    play(kFourNines, 0b11111, {fourOfAKind, fourOfAKind, none}, {25, 25, 0}, {1, 1, 0});
    const HoldRow tie = playerRow();
    EXPECT_EQ(store.writes, writesBefore + 2);

    const StatisticsReport::Game& game = view.statistics.games.at(0);
    ASSERT_EQ(game.name, "Jacks or Better");
    const StatisticsReport& report = view.statistics;
    for (const PlayFigures* figures :
         {&game.thisRun, &game.allRuns, &report.totalThisRun, &report.totalAllRuns}) {
        EXPECT_EQ(figures->games, 2);
        EXPECT_EQ(figures->creditsBet, 6);
        EXPECT_EQ(figures->creditsWon, 54);
        EXPECT_EQ(figures->creditsBetValued, 6);
        EXPECT_DOUBLE_EQ(figures->expectedWin, error.expectedWin + tie.expectedWin);
        // Keeping all five cards gives four nines with certainty, so its expected win is 25 per
        // credit times the 2 credits bet.
        EXPECT_DOUBLE_EQ(tie.expectedWin, 50) << "four of a kind, 25 for each of two credits";
        EXPECT_DOUBLE_EQ(figures->bestExpectedWin, best.expectedWin + tie.expectedWin)
            << "the best holds of the same deals";
        EXPECT_EQ(figures->errors, 1);
        EXPECT_DOUBLE_EQ(figures->errorCost, error.lossAgainstBest);
    }
    EXPECT_EQ(game.thisRun.finalHands.at(2),
              (std::pair<std::string_view, int64_t>{"Four of a Kind", 2}));
    // The last entry counts losing hands; it is 1 because the second game's third hand carried no
    // bet and is not counted.
    EXPECT_EQ(game.thisRun.finalHands.back(), (std::pair<std::string_view, int64_t>{"", 1}));
    EXPECT_EQ(storedFigure(store, "333 games"), "2");
    EXPECT_EQ(storedFigure(store, "333 final Four of a Kind"), "2");
    EXPECT_DOUBLE_EQ(std::stod(storedFigure(store, "333 best expected win")),
                     best.expectedWin + tie.expectedWin);
}

// Max Bet and Enter pressed at once, before the game's tables are ready: nothing is known at the
// draw, so no alert, and the game counts without a valued hold until the tables arrive.
TEST_F(TrainerTest, GamesDrawnBeforeTheTablesAreValuedWhenTheyArrive) {
    start();
    trainer.setErrorAlert(true);
    // Both games are played without waiting, so the draws come before the tables; at 15 credits
    // each, 30 credits are bet and 10 + 375 are won.
    play(kPairOfKings, 0b00001, {twoPair, none, none}, {10, 0, 0});  // one king: an error
    play(kFourNines, kNines, {fourOfAKind, fourOfAKind, fourOfAKind}, {125, 125, 125});
    EXPECT_TRUE(view.alerts.empty());
    const PlayFigures& figures = view.statistics.totalAllRuns;
    EXPECT_EQ(figures.games, 2);
    EXPECT_EQ(figures.creditsBet, 30);
    EXPECT_EQ(figures.creditsWon, 385);
    EXPECT_EQ(figures.creditsBetValued, 0);
    EXPECT_EQ(figures.errors, 0);

    const int writesBefore = store.writes;
    // Games drawn before the tables are valued once the tables arrive, are still counted only
    // once, and cause one more save.
    owner.runUntil([&] { return view.statistics.totalAllRuns.creditsBetValued > 0; });
    EXPECT_EQ(figures.games, 2) << "counted once";
    EXPECT_EQ(figures.creditsBetValued, 30);
    EXPECT_EQ(figures.errors, 1);
    EXPECT_EQ(view.statistics.totalThisRun.errors, 1);
    EXPECT_EQ(store.writes, writesBefore + 1) << "saved once more";
    EXPECT_EQ(storedFigure(store, "333 errors"), "1");
    EXPECT_EQ(view.analysis.stage, Stage::drawn) << "the last hand, against its best hold";

    // The same values as when the hands are valued before the draw.
    deal(kPairOfKings);
    hold(0b00001);
    const HoldRow error = playerRow();
    const HoldRow best = view.analysis.holds.front();
    // 375 is the second game's sure expected win: four nines on all three hands at 5 credits each,
    // 25 per credit for 15 credits.
    EXPECT_DOUBLE_EQ(figures.expectedWin, error.expectedWin + 375);
    EXPECT_DOUBLE_EQ(figures.bestExpectedWin, best.expectedWin + 375);
    EXPECT_DOUBLE_EQ(figures.errorCost, error.lossAgainstBest);
}

// Figures stored before the spread of the holds was kept count no games with it, so the sentence
// compares this run's valued games alone, a game valued after its draw among them.
TEST_F(TrainerTest, TheStatisticsSayTheResultsAgainstTheHoldsAverageInWords) {
    // Figures from an earlier run without the spread keys: ten games whose holds average 44 but
    // which count nothing toward the swing.
    store.write(stored::kApplication, "Trainer", "333 games", "10", {});
    store.write(stored::kApplication, "Trainer", "333 credits won", "40", {});
    store.write(stored::kApplication, "Trainer", "333 expected win", "44", {});
    start();
    play(kFourNines, 0b11111, {fourOfAKind, fourOfAKind, none}, {25, 25, 0}, {1, 1, 0});
    const std::string noSpread =
        "Play a few hands to compare your results with your holds' average";
    // The four-nines game has not been valued yet, so the swing counts no games and the sentence
    // asks for more hands.
    EXPECT_EQ(swingWords(view.statistics.totalAllRuns.swing), noSpread);
    owner.runUntil([&] { return view.statistics.totalAllRuns.swing.games > 0; });

    // Four to the royal, of 47 cards: one royal (800 per credit), eight flushes (6), three
    // straights (4), twelve pairs that pay (1).
    play("As Ks Qs Js 2h", 0b01111, {flush, none, none}, {30, 0, 0}, {5, 1, 0});
    const auto spread = [](double royal, double perCredit) {
        // 72 = 8 flushes × 6 + 3 straights × 4 + 12 pairs × 1, and 348 = 8 × 36 + 3 × 16 + 12 × 1,
        // the sums of the pays and of their squares over 47 cards; the royal is added apart.
        const double mean = (royal + perCredit * 72) / 47;
        return std::pair{mean, (royal * royal + perCredit * perCredit * 348) / 47 - mean * mean};
    };
    // Bets {5, 1, 0}: the first hand, at five credits, has its royal at 4000 and its other pays
    // times 5; the second, at one credit, has 800.
    const auto [meanAtFive, varianceAtFive] = spread(4000, 5);
    const auto [meanAtOne, varianceAtOne] = spread(800, 1);

    const SwingFigures& swing = view.statistics.totalAllRuns.swing;
    EXPECT_EQ(swing.games, 2);
    EXPECT_EQ(swing.creditsWon, 80);
    // 50 from the four nines plus about 92.77 and 18.55 from the two live hands gives the 161.32
    // of the sentence; 80 credits won is 50 + 30.
    EXPECT_DOUBLE_EQ(swing.expectedWin, 50 + meanAtFive + meanAtOne);
    EXPECT_NEAR(swing.winVariance, varianceAtFive + varianceAtOne, 1e-6);
    EXPECT_EQ(view.statistics.games.at(0).allRuns.swing, swing);
    EXPECT_EQ(view.statistics.totalThisRun.swing, swing);
    EXPECT_EQ(swingWords(swing),
              "Over 2 games your holds would win 161.32 credits on average; you won 80. That is "
              "0.1 standard deviations below what your holds would give on average: ordinary "
              "luck.");
    EXPECT_EQ(storedFigure(store, "333 games with variance"), "2");

    // A reset clears the swing along with the other figures, and writes zero for the stored
    // variance.
    trainer.resetStatistics();
    EXPECT_EQ(swingWords(view.statistics.totalAllRuns.swing), noSpread);
    EXPECT_EQ(storedFigure(store, "333 win variance"), "0");
}

TEST_F(TrainerTest, AGameDrawnBeforeTheTablesWaitsForItsOwnGamesTables) {
    start();
    // Played before the tables, so this Jacks or Better game waits in the queue to be valued.
    play(kPairOfKings, 0b00001);
    select(deucesWild);
    dealWhenReady("2s 2h 5c 7s 9h");
    const StatisticsReport::Game& figures = view.statistics.games.at(0);
    ASSERT_EQ(figures.name, "Jacks or Better");
    // The deuces tables are now built, but a game waiting to be valued is valued only with its own
    // game's tables.
    EXPECT_EQ(figures.allRuns.creditsBetValued, 0) << "not valued with another game's tables";

    select(jacks);
    // Selecting Jacks or Better again builds its tables, which values the waiting game as one
    // error.
    owner.runUntil([&] { return view.statistics.games.at(0).allRuns.creditsBetValued > 0; });
    EXPECT_EQ(view.statistics.games.at(0).allRuns.errors, 1);
}

TEST_F(TrainerTest, AResetForgetsTheGamesWaitingToBeValued) {
    start();
    play(kPairOfKings, 0b00001);
    // The waiting game is dropped by the reset, so the tables that arrive next add neither credits
    // nor an error.
    trainer.resetStatistics();
    dealWhenReady(kPairOfKings);
    EXPECT_EQ(view.statistics.totalAllRuns.creditsBetValued, 0);
    EXPECT_EQ(view.statistics.totalAllRuns.errors, 0);
    EXPECT_EQ(storedFigure(store, "333 errors"), "0");
}

TEST_F(TrainerTest, FiguresAndTheAlertOptionLastFromRunToRun) {
    start();
    trainer.setErrorAlert(true);
    // Set before the hand, so both options are saved; holding nothing with a pair of kings is an
    // error above 0.05 per credit.
    trainer.setAlertThreshold(0.05);
    dealWhenReady(kPairOfKings);
    hold(0);
    ASSERT_TRUE(pressDeal());
    draw({twoPair, none, none}, {10, 0, 0});
    const PlayFigures before = view.statistics.totalAllRuns;

    PostedTasks nextOwner;
    FakeTrainerView nextView;
    // A second trainer on the same store stands for the next run; the options are read in the
    // constructor, before begin().
    cTrainer next(nextView, store, nextOwner.poster(), exactAnalysis(1), exactChart(1));
    EXPECT_TRUE(next.errorAlert()) << "known before begin";
    EXPECT_EQ(next.alertThreshold(), 0.05);
    next.gameSelected(jacks);
    next.begin();
    const PlayFigures& after = nextView.statistics.totalAllRuns;
    EXPECT_EQ(after.games, 1);
    EXPECT_EQ(after.creditsBet, before.creditsBet);
    EXPECT_EQ(after.creditsWon, before.creditsWon);
    EXPECT_EQ(after.creditsBetValued, before.creditsBetValued);
    // Doubles are compared exactly, so amounts must be written and read back without rounding.
    EXPECT_EQ(after.expectedWin, before.expectedWin) << "amounts come back exactly";
    EXPECT_EQ(after.errors, 1);
    EXPECT_EQ(after.errorCost, before.errorCost);
    EXPECT_EQ(nextView.statistics.totalThisRun.games, 0);
    EXPECT_EQ(nextView.statistics.games.at(0).allRuns.finalHands,
              view.statistics.games.at(0).allRuns.finalHands);
}

TEST_F(TrainerTest, TheAlertOptionsAreSavedWhenTheyChange) {
    start();
    const int writesBefore = store.writes;
    // Both values match the defaults, so neither call writes to the store.
    trainer.setErrorAlert(false);
    trainer.setAlertThreshold(0);
    EXPECT_EQ(store.writes, writesBefore) << "unchanged";
    trainer.setErrorAlert(true);
    EXPECT_EQ(store.writes, writesBefore + 1);
    EXPECT_EQ(storedFigure(store, "Error alert"), "1");
    trainer.setErrorAlert(false);
    EXPECT_EQ(storedFigure(store, "Error alert"), "0");
    EXPECT_FALSE(trainer.errorAlert());
    trainer.setAlertThreshold(0.1);
    // Three writes: alert on, alert off, and the new threshold.
    EXPECT_EQ(store.writes, writesBefore + 3);
    EXPECT_EQ(storedFigure(store, "Error alert threshold"), "0.1");
    EXPECT_EQ(trainer.alertThreshold(), 0.1);
}

TEST_F(TrainerTest, WindowPlacesAreUnknownUntilTheyAreSetAndLastFromRunToRun) {
    // Window places are known from construction; none has been stored yet.
    EXPECT_EQ(trainer.windowPlace(TrainerWindow::analysis), std::nullopt) << "known before begin";
    start();
    const int writesBefore = store.writes;
    trainer.setWindowPlace(TrainerWindow::statistics, {-40, 650});
    // Setting the same place a second time does not write again.
    trainer.setWindowPlace(TrainerWindow::statistics, {-40, 650});
    EXPECT_EQ(store.writes, writesBefore + 1) << "saved once, when it changed";
    EXPECT_EQ(storedFigure(store, "Statistics window left"), "-40");
    EXPECT_EQ(storedFigure(store, "Statistics window top"), "650");
    EXPECT_EQ(storedFigure(store, "Analysis window left"), "absent");

    PostedTasks nextOwner;
    FakeTrainerView nextView;
    cTrainer next(nextView, store, nextOwner.poster(), exactAnalysis(1), exactChart(1));
    EXPECT_EQ(next.windowPlace(TrainerWindow::statistics), (WindowPlace{-40, 650}));
    EXPECT_EQ(next.windowPlace(TrainerWindow::analysis), std::nullopt);
    next.begin();
    next.setWindowPlace(TrainerWindow::analysis, {830, 0});
    EXPECT_EQ(next.windowPlace(TrainerWindow::analysis), (WindowPlace{830, 0}));
    EXPECT_EQ(next.windowPlace(TrainerWindow::statistics), (WindowPlace{-40, 650}));
}

TEST_F(TrainerTest, AFailedSaveIsToldOnceUntilASaveSucceedsAndTheNextSaveCatchesUp) {
    start();
    // With failWrites set, the trainer cannot tell that a save failed until the store hands the
    // save over.
    store.failWrites = true;
    play(kPairOfKings, kKings);
    EXPECT_TRUE(view.messages.empty()) << "told when the save has ended";
    store.saveHandedOver();
    play(kPairOfKings, kKings);
    trainer.setErrorAlert(true);
    store.saveHandedOver();
    // Two failed saves give one message; the message is not repeated until a save succeeds.
    EXPECT_EQ(view.messages, std::vector<std::string>{std::string(messages::kTrainerNotSaved)});
    EXPECT_EQ(store.savedText("Trainer", "333 games"), std::nullopt);

    store.failWrites = false;
    play(kPairOfKings, kKings);
    store.saveHandedOver();
    EXPECT_EQ(view.messages.size(), 1u);
    // The successful save writes the full figures, so the games the failed saves missed are
    // included, as is the option changed in between.
    EXPECT_EQ(store.savedText("Trainer", "333 games"), "3") << "the games the failed saves missed";
    EXPECT_EQ(store.savedText("Trainer", "Error alert"), "1");

    store.failWrites = true;
    play(kPairOfKings, kKings);
    store.saveHandedOver();
    // A success resets the told state, so the next failure is reported again.
    EXPECT_EQ(view.messages.size(), 2u) << "told again after a save succeeded";
}

TEST_F(TrainerTest, ResetClearsTheStoredFiguresAndThisRun) {
    start();
    select(deucesWild);
    play("2s 2h 5c 7s 9h", 0b00011);
    select(jacks);
    play(kPairOfKings, kKings);
    ASSERT_EQ(view.statistics.totalAllRuns.games, 2);
    trainer.setErrorAlert(true);

    // Figures from both games are cleared, both in this run and in the store, but the alert option
    // is kept.
    trainer.resetStatistics();
    EXPECT_EQ(view.statistics.totalAllRuns.games, 0);
    EXPECT_EQ(view.statistics.totalThisRun.games, 0);
    EXPECT_EQ(view.statistics.games.at(6).allRuns.finalHands.back().second, 0);
    EXPECT_EQ(storedFigure(store, "333 games"), "0");
    EXPECT_EQ(storedFigure(store, "338 final losing hands"), "0");
    EXPECT_TRUE(trainer.errorAlert()) << "the option is not a figure";

    PostedTasks nextOwner;
    FakeTrainerView nextView;
    // A new trainer on the store finds no games, so the reset reached the stored figures.
    cTrainer next(nextView, store, nextOwner.poster(), exactAnalysis(1), exactChart(1));
    next.begin();
    EXPECT_EQ(nextView.statistics.totalAllRuns.games, 0);
}

// A table of the player's own: the trainer values holds by it, for the bets on the table.

// Four hearts and a pair of kings: the kings are the better hold unless flushes pay far more.
constexpr std::string_view kKingsOrFlush = "Kh Ks 5h 8h 2h";
// Keeps Kh, 5h, 8h and 2h, the four hearts, and drops Ks.
constexpr uint8_t kHearts = 0b11101;

TEST_F(TrainerTest, HintAlertAndAnalysisFollowTheTableInPlay) {
    // With this table the hearts are the best hold, and keeping the kings becomes the error.
    const PayTable bigFlush = jacksTable("Big flush", {800, 100, 100, 100, 100, 4, 3, 2, 1});
    const struct {
        const PayTable& table;
        uint8_t best;
        uint8_t error;
    } cases[] = {
        {PayTable::standard(jacks.info()), kKings, kHearts},
        {bigFlush, kHearts, kKings},
    };
    start();
    trainer.setErrorAlert(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table.name());
        // Choosing a table changes the best hold for the deals that follow; the standard table is
        // chosen again to bring the kings back.
        trainer.payTableChosen(c.table);
        dealWhenReady(kKingsOrFlush);
        EXPECT_EQ(view.analysis.holds.front().heldMask, c.best);
        trainer.hint();
        EXPECT_EQ(view.hint, c.best);
        hold(c.error);
        view.drawAnyway = false;
        // With drawAnyway cleared the alert blocks the draw, so the next deal of the loop starts
        // from a hand that was never drawn.
        EXPECT_FALSE(pressDeal());
        ASSERT_FALSE(view.alerts.empty());
        EXPECT_EQ(view.alerts.back().best.heldMask, c.best);
    }
}

// The royal's own amount at five credits counts for the hands that carry five credits only.
TEST_F(TrainerTest, AHoldIsValuedForTheBetsOnTheTable) {
    constexpr uint8_t kFourToARoyal = 0b01111;
    const struct {
        HandBets bets;
        int handsAtFive;
    } cases[] = {{{1, 0, 0}, 0}, {{2, 1, 1}, 0}, {{5, 5, 4}, 2}, {{5, 5, 5}, 3}};
    start();
    trainer.payTableChosen(casino85);
    // The one-credit value is the baseline; at one credit no hand gets the five-credit royal.
    dealWhenReady("Ah Kh Qh Jh 9s", {1, 0, 0});
    hold(kFourToARoyal);
    const double atOneCredit = playerRow().valuePerCredit;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handsAtFive);
        dealWhenReady("Ah Kh Qh Jh 9s", c.bets);
        hold(kFourToARoyal);
        const int credits = c.bets[0] + c.bets[1] + c.bets[2];
        // One card of 47 completes the royal; at five credits it pays 800 a credit, not 250.
        EXPECT_NEAR(playerRow().valuePerCredit - atOneCredit,
                    550.0 / 47 * 5 * c.handsAtFive / credits, 1e-9);
    }
}

TEST_F(TrainerTest, GamesOfAnOwnTableCountApartAndLastFromRunToRun) {
    start();
    play(kPairOfKings, kKings, {jacksOrBetter, none, none}, {5, 0, 0});
    trainer.payTableChosen(casino85);
    // The two games after the table is chosen go to the table's row: 10 + 10 credits won in the
    // first and nothing in the second.
    play(kPairOfKings, kKings, {twoPair, twoPair, none}, {10, 10, 0});
    play(kPairOfKings, kKings);

    const auto& games = view.statistics.games;
    // An own table adds one row after the standard games.
    ASSERT_EQ(games.size(), kGames.size() + 1);
    EXPECT_EQ(games[0].allRuns.games, 1);
    EXPECT_EQ(games[0].allRuns.creditsWon, 5);
    EXPECT_EQ(games.back().name, "Jacks or Better (8/5 casino)");
    EXPECT_EQ(games.back().thisRun.games, 2);
    EXPECT_EQ(games.back().allRuns.creditsWon, 20);
    EXPECT_EQ(view.statistics.totalAllRuns.games, 3);
    EXPECT_EQ(storedFigure(store, "333 games"), "1");
    // The table's name is stored under the game's key with an index, and its figures go under that
    // same prefix.
    EXPECT_EQ(storedFigure(store, "333 table 1"), "8/5 casino");
    EXPECT_EQ(storedFigure(store, "333 table 1 games"), "2");
    EXPECT_EQ(storedFigure(store, "333 table 1 final Two Pair"), "2");

    PostedTasks nextOwner;
    FakeTrainerView nextView;
    cTrainer next(nextView, store, nextOwner.poster(), exactAnalysis(1), exactChart(1));
    next.gameSelected(jacks);
    // The table's row is rebuilt from the store at begin(), with its name and final hands, and
    // with no games in this run.
    next.begin();
    ASSERT_EQ(nextView.statistics.games.size(), games.size());
    EXPECT_EQ(nextView.statistics.games.back().name, games.back().name);
    EXPECT_EQ(nextView.statistics.games.back().allRuns.creditsWon, 20);
    EXPECT_EQ(nextView.statistics.games.back().allRuns.finalHands, games.back().allRuns.finalHands);
    EXPECT_EQ(nextView.statistics.games.back().thisRun.games, 0);
}

// The published return of 8/5 Jacks or Better with the royal's 4,000 at five credits: 97.2984 %.
TEST_F(TrainerTest, AnOwnTablesReturnIsItsReturnAtFiveCredits) {
    start();
    trainer.payTableChosen(casino85);
    play(kPairOfKings, kKings);
    trainer.analysisOpened();
    owner.runUntil([&] { return view.analysis.bestReturn.has_value(); });
    EXPECT_NEAR(*view.analysis.bestReturn, 0.972984, 5e-7);
    EXPECT_EQ(view.analysis.gameName, "Jacks or Better (8/5 casino)");
    EXPECT_EQ(view.statistics.games.back().bestReturn, view.analysis.bestReturn);
    // The return is worked out for the table in play, and the standard Jacks or Better row stays
    // unknown.
    EXPECT_EQ(view.statistics.games.at(0).bestReturn, std::nullopt)
        << "the standard game's return is not the table's";
}

// A row of an earlier run shows its table's return once the trainer knows the table; the
// returns here are stand-ins: a game's code / 1000, and a table's full house / 100.
TEST_F(TrainerTest, AnEarlierRunsOwnTableShowsItsReturnOnceKnown) {
    start();
    trainer.payTableChosen(casino85);
    play(kPairOfKings, kKings);

    AnalysisSteps steps = exactAnalysis(1);
    // Each return is made to be a value the test can trace: a game's is its code / 1000, a table's
    // is its full house pay per credit / 100.
    steps.computeReturn = [](const GameTables& tables, std::stop_token) {
        return tables.game().code() / 1000.0;
    };
    steps.priceReturn = [](const GameTables&, const Game& pricing, std::stop_token) {
        return pricing.perCredit(pricing.classOf(fullHouse)) / 100.0;
    };
    for (const bool known : {false, true}) {
        SCOPED_TRACE(known ? "known" : "not known");
        PostedTasks nextOwner;
        FakeTrainerView nextView;
        cTrainer next(nextView, store, nextOwner.poster(), steps, exactChart(1));
        next.gameSelected(jacks);
        if (known)
            next.knowOwnTables({jacksTable("Jackpot", {800, 50, 25, 9, 6, 4, 3, 2, 1}), casino85});
        next.begin();
        next.statisticsOpened();
        const auto& games = nextView.statistics.games;
        // The own table of the selected game's rows comes right after the selected game.
        nextOwner.runUntil([&] {
            // Wait for the selected game's return and, when the table is known, for the table's
            // row too.
            return games.at(0).bestReturn.has_value() && (!known || games.back().bestReturn);
        });
        EXPECT_EQ(games.back().name, "Jacks or Better (8/5 casino)");
        // The casino85 full house pays 8 per credit, so priceReturn gives 0.08; an unknown table's
        // row stays without a return.
        EXPECT_EQ(games.back().bestReturn, known ? std::optional(0.08) : std::nullopt);
    }
}

}  // namespace
