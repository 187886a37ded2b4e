// What the game tells its trainer, and when: the game selected, the cards dealt, every hold
// changed, the draw to confirm and the draw's results. Without a trainer, and with one that lets
// every draw go, the game plays exactly the same.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants.h"
#include "core/game.h"
#include "eval/hand_names.h"
#include "tests/control/controller_fixture.h"
#include "tests/control/own_pay_tables.h"

namespace {

using ::testing::ElementsAre;
using FiveCards = std::array<int16_t, kHandSize>;

// Records the calls of the game, and what the table showed at each.
class RecordingTrainer : public ITrainerEvents {
public:
    // Keeps a reference to the view rather than a copy, so the snapshots taken in dealt and drawn
    // show the table as it stood at each call; the view must outlive the recorder.
    explicit RecordingTrainer(const FakeGameView& view) : m_view(view) {}

    // Remembers the game so that drawn can turn each final pay class into a hand name through it;
    // drawn dereferences this pointer, so a game must be selected before any draw is recorded.
    void gameSelected(const Game& game) override {
        calls.push_back("gameSelected " + std::string(game.name()));
        m_game = &game;
    }
    void payTableChosen(const PayTable& table) override {
        calls.push_back("payTableChosen " + table.name());
    }
    // Copies hand 1's five cards and takes row 0 of the view at this moment, so a test can check
    // that the table already shows the deal when the trainer hears of it.
    void dealt(Cards hand1, const HandBets& bets) override {
        calls.emplace_back("dealt");
        std::copy(hand1.begin(), hand1.end(), dealtCards.begin());
        dealtBets = bets;
        rowWhenDealt = m_view.rows[0];
    }
    void holdsChanged(const HoldFlags& discard) override {
        calls.emplace_back("holdsChanged");
        holds.push_back(discard);
    }
    // Records the discard flags in the same list as holdsChanged, so the order of both calls can
    // be checked; returning false lets a test stop the draw.
    bool confirmDraw(const HoldFlags& discard) override {
        calls.emplace_back("confirmDraw");
        holds.push_back(discard);
        return drawAllowed;
    }
    // Clears the names first, so they always describe the latest draw only. The last-win caption,
    // the Deal button and the banners are read here to show what the table displays when the
    // trainer is told.
    void drawn(const FinalHands& finals, const HandBets& bets, const HandWins& wins) override {
        calls.emplace_back("drawn");
        names.clear();
        for (const PayClass payClass : finals)
            names.emplace_back(handName(m_game->handOf(payClass)));
        drawnBets = bets;
        drawnWins = wins;
        lastWinWhenDrawn = m_view.caption(Caption::lblLastWin);
        dealEnabledWhenDrawn = m_view.enabled(CommandButton::cmdDeal);
        bannersWhenDrawn = m_view.banners;
    }

    // True by default, so the game draws exactly as it would without a trainer.
    bool drawAllowed = true;

    std::vector<std::string> calls;
    FiveCards dealtCards{};
    HandBets dealtBets{};
    FiveCards rowWhenDealt{};
    std::vector<HoldFlags> holds;  // of holdsChanged and confirmDraw, in order
    std::vector<std::string> names;
    HandBets drawnBets{};
    HandWins drawnWins{};
    std::string lastWinWhenDrawn;
    // Starts true, so a test that expects false also fails if drawn was never called.
    bool dealEnabledWhenDrawn = true;
    std::array<std::string, 3> bannersWhenDrawn;

private:
    const FakeGameView& m_view;
    const Game* m_game = nullptr;
};

class TrainerCallsTest : public ::testing::Test {
protected:
    // The balance is stored before Form_Load, which reads it. The calls are cleared afterwards
    // because Form_Load itself reports the starting game, and tests should see only what follows.
    void start(std::string_view storedBalance = "1000") {
        store.setBalance(storedBalance);
        ASSERT_TRUE(controller.Form_Load());
        trainer.calls.clear();
    }

    // After a fresh deal every card is discarded, so toggling each position once holds all five;
    // each toggle sends its own holdsChanged.
    void holdAll() {
        for (int position = 0; position < kHandSize; ++position)
            controller.toggleHold(position);
    }

    FakeGameView view;
    FakeSettingsStore store;
    SoundLog sounds;
    // Members are built in declaration order: the view exists before the recorder that refers to
    // it, and the recorder before the controller that is given its address.
    RecordingTrainer trainer{view};
    cGameController controller{
        view, store, [this] { return std::make_unique<FakeSoundManager>(sounds); }, &trainer};
};

TEST_F(TrainerCallsTest, HearsOfTheGameAtStartUpAndOnEveryGameButton) {
    ASSERT_TRUE(controller.Form_Load());
    EXPECT_THAT(trainer.calls, ElementsAre("gameSelected Jacks or Better"));
    controller.picGame_Click(*findGame(kGameDeucesWild));
    controller.picGame_Click(*findGame(kGameJokerPoker));
    EXPECT_THAT(trainer.calls, ElementsAre("gameSelected Jacks or Better",
                                           "gameSelected Deuces Wild", "gameSelected Joker Poker"));
}

// A pay table chosen for Jacks or Better is reported again when that game returns, after the
// selection of the game itself.
TEST_F(TrainerCallsTest, HearsOfTheTableTheGamePlaysByFromItsNextDeal) {
    const GameInfo& jacks = *findGame(kGameJacksOrBetter);
    start();
    controller.playPayTable(jackpot);
    controller.picGame_Click(*findGame(kGameDeucesWild));
    controller.picGame_Click(jacks);
    EXPECT_THAT(trainer.calls,
                ElementsAre("payTableChosen Jackpot", "gameSelected Deuces Wild",
                            "gameSelected Jacks or Better", "payTableChosen Jackpot"));

    trainer.calls.clear();
    // The Test button deals with a table that is then changed mid-hand. The change reaches the
    // trainer only after drawn, and the win still comes from the table the hand was dealt under.
    controller.cmdTest_Click();
    holdAll();
    controller.playPayTable(PayTable::standard(jacks));
    controller.cmdDeal_Click();
    EXPECT_THAT(trainer.calls, ElementsAre("dealt", "dealt", "holdsChanged", "holdsChanged",
                                           "holdsChanged", "holdsChanged", "holdsChanged",
                                           "confirmDraw", "drawn", "payTableChosen Standard"));
    const int32_t win = kMaxBetPerHand * kMaxRowAmount;
    EXPECT_THAT(trainer.drawnWins, ElementsAre(win, win, win)) << "paid by the table dealt under";
}

TEST_F(TrainerCallsTest, HearsOfTheDealOnceHand1ShowsIt) {
    start();
    // Four Bet One presses leave bets of 2, 1 and 1, as checked below. Betting alone sends
    // nothing; only the deal does.
    for (int credit = 0; credit < 4; ++credit)
        controller.cmdBetOne_Click();
    EXPECT_TRUE(trainer.calls.empty()) << "bets are not the trainer's business";
    seedRandomCard(3);
    controller.cmdDeal_Click();
    EXPECT_THAT(trainer.calls, ElementsAre("dealt"));
    // Both copies equal the dealt cards: row 0 already showed the deal when dealt was called.
    EXPECT_EQ(trainer.dealtCards, view.dealt);
    EXPECT_EQ(trainer.rowWhenDealt, view.dealt);
    EXPECT_THAT(trainer.dealtBets, ElementsAre(2, 1, 1));
}

TEST_F(TrainerCallsTest, HearsOfEveryHoldChangedWhileHoldsAreAllowed) {
    start();
    // Before any deal, holds are not allowed, so this toggle is neither applied nor reported.
    controller.toggleHold(0);
    controller.cmdMaxBet_Click();
    trainer.calls.clear();
    // The toggles trace as follows: holding 0 gives {F,T,T,T,T}; holding 3 gives {F,T,T,F,T};
    // releasing 0 gives {T,T,T,F,T}. The toggle after the draw is not reported.
    controller.toggleHold(0);
    controller.toggleHold(3);
    controller.toggleHold(0);
    EXPECT_THAT(trainer.holds, ElementsAre(HoldFlags{false, true, true, true, true},
                                           HoldFlags{false, true, true, false, true},
                                           HoldFlags{true, true, true, false, true}));
    controller.cmdDeal_Click();
    controller.toggleHold(1);
    EXPECT_THAT(trainer.calls, ElementsAre("holdsChanged", "holdsChanged", "holdsChanged",
                                           "confirmDraw", "drawn"));
}

TEST_F(TrainerCallsTest, ADrawTheTrainerStopsLeavesTheGameAwaitingIt) {
    start();
    controller.cmdMaxBet_Click();
    controller.toggleHold(1);
    trainer.drawAllowed = false;
    trainer.calls.clear();
    controller.cmdDeal_Click();

    EXPECT_THAT(trainer.calls, ElementsAre("confirmDraw"));
    EXPECT_EQ(trainer.holds.back(), (HoldFlags{true, false, true, true, true}));
    EXPECT_TRUE(isInState(view, TableState::kAwaitingDraw));
    EXPECT_THAT(view.calls, ::testing::Not(::testing::Contains("showDrawnCards")));
    // 1000 less 15 for the maximum bet of 5 on each of three hands. No payout has happened,
    // because the draw never ran.
    EXPECT_EQ(view.caption(Caption::lblCredits), "985");

    // Releasing the hold sends holdsChanged before the second confirmDraw. Once that draw is
    // allowed, the table returns to awaiting a bet.
    controller.toggleHold(1);  // the player changes the hold
    trainer.drawAllowed = true;
    controller.cmdDeal_Click();
    EXPECT_THAT(trainer.calls, ElementsAre("confirmDraw", "holdsChanged", "confirmDraw", "drawn"));
    EXPECT_TRUE(isInState(view, TableState::kNoBet));
}

TEST_F(TrainerCallsTest, HearsOfTheDrawLastWithEachHandsNameBetAndWin) {
    const struct {
        int betOnes;  // 0: the Test button's hand, which wins in every hand
        HandBets bets;
    } cases[] = {{1, {1, 0, 0}}, {4, {2, 1, 1}}, {0, {5, 5, 5}}};
    start();
    seedRandomCard(9);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.betOnes);
        for (int credit = 0; credit < c.betOnes; ++credit)
            controller.cmdBetOne_Click();
        if (c.betOnes == 0)
            controller.cmdTest_Click();
        else
            controller.cmdDeal_Click();
        holdAll();
        controller.cmdDeal_Click();

        EXPECT_EQ(trainer.calls.back(), "drawn");
        EXPECT_EQ(trainer.drawnBets, c.bets);
        EXPECT_FALSE(trainer.dealEnabledWhenDrawn) << "the draw is over";
        int totalWin = 0;
        // For each hand: a hand with no bet has no name, and a hand without a name has no win. The
        // banner shows that hand's name when drawn is called, and the last-win caption shows the
        // sum of the three wins.
        for (size_t hand = 0; hand < 3; ++hand) {
            const std::string& name = trainer.names[hand];
            if (c.bets[hand] == 0) {
                EXPECT_EQ(name, "") << hand;
            }
            EXPECT_EQ(trainer.bannersWhenDrawn[hand], name.empty() ? "" : "Cards/" + name + ".gif");
            EXPECT_EQ(name.empty(), trainer.drawnWins[hand] == 0) << hand;
            totalWin += trainer.drawnWins[hand];
        }
        EXPECT_EQ(trainer.lastWinWhenDrawn, std::to_string(totalWin));
    }
    // The last case, the Test hand held in full, makes three of a kind in every hand and pays 15
    // in each.
    EXPECT_EQ(trainer.names[0], "Three of a Kind");
    EXPECT_THAT(trainer.drawnWins, ElementsAre(15, 15, 15));
}

TEST_F(TrainerCallsTest, TheTestButtonsHandIsTheHandDealt) {
    start();
    controller.cmdTest_Click();
    // The Test button's hand is also reported as dealt, at the maximum bets.
    EXPECT_THAT(trainer.calls, ElementsAre("dealt", "dealt"));
    EXPECT_THAT(trainer.dealtCards, ElementsAre(47, 49, 50, 48, 39));
    EXPECT_THAT(trainer.dealtBets, ElementsAre(5, 5, 5));
}

TEST_F(TrainerCallsTest, TheTestButtonWithoutAGameDealsNothingToValue) {
    start("14");
    controller.cmdTest_Click();  // Max Bet refuses, the balance dialog is cancelled
    // The Test hand is still laid out in row 0, but the trainer is not told of it because no game
    // was bought.
    EXPECT_THAT(view.rows[0], ElementsAre(47, 49, 50, 48, 39));
    EXPECT_TRUE(trainer.calls.empty());
}

// Plays a few games of several kinds on a fresh table, the same way every time.
void playSomeGames(cGameController& controller) {
    // If Form_Load fails, the ASSERT leaves only this helper, and the comparisons in the caller
    // then fail.
    ASSERT_TRUE(controller.Form_Load());
    // Seeding the cards the same way before each table makes both tables deal identical hands.
    seedRandomCard(5);
    controller.cmdBetOne_Click();
    controller.cmdBetOne_Click();
    controller.cmdDeal_Click();
    controller.toggleHold(2);
    controller.toggleHold(4);
    controller.cmdDeal_Click();
    controller.picGame_Click(*findGame(kGameDeucesAndJoker));
    // Twenty maximum-bet games holding one card each, cycling through positions 0 to 4. Together
    // with the first game and the Test game, that makes 22 draws.
    for (int game = 0; game < 20; ++game) {
        controller.cmdMaxBet_Click();
        controller.toggleHold(game % 5);
        controller.cmdDeal_Click();
    }
    controller.cmdTest_Click();
    controller.toggleHold(0);
    controller.cmdDeal_Click();
}

// Every output the view, the sounds and the store record must match between a table with no
// trainer and one whose trainer lets each draw go.
TEST(TrainerOrNotTest, TheGamePlaysTheSameWithATrainerThatLetsEveryDrawGo) {
    struct Table {
        FakeGameView view;
        FakeSettingsStore store;
        SoundLog sounds;
    };
    Table alone;
    Table trained;
    alone.store.setBalance("1000");
    trained.store.setBalance("1000");
    RecordingTrainer trainer(trained.view);
    cGameController without(alone.view, alone.store,
                            [&] { return std::make_unique<FakeSoundManager>(alone.sounds); });
    cGameController with(
        trained.view, trained.store,
        [&] { return std::make_unique<FakeSoundManager>(trained.sounds); }, &trainer);
    playSomeGames(without);
    playSomeGames(with);

    // Checks that the trainer heard every one of the 22 draws, so the comparisons that follow
    // cover real trained play.
    ASSERT_EQ(std::count(trainer.calls.begin(), trainer.calls.end(), "drawn"), 22);
    EXPECT_EQ(alone.view.rows, trained.view.rows);
    EXPECT_EQ(alone.view.drawn, trained.view.drawn);
    EXPECT_EQ(alone.view.markers, trained.view.markers);
    EXPECT_EQ(alone.view.banners, trained.view.banners);
    EXPECT_EQ(alone.view.payTable, trained.view.payTable);
    EXPECT_EQ(alone.view.calls, trained.view.calls);
    EXPECT_EQ(alone.view.messages, trained.view.messages);
    EXPECT_EQ(alone.view.repaints, trained.view.repaints);
    for (const Caption caption : {Caption::lblCredits, Caption::lblLastWin, Caption::lblBet,
                                  Caption::lblHand1Bet, Caption::cmdSpeed})
        EXPECT_EQ(alone.view.caption(caption), trained.view.caption(caption));
    EXPECT_EQ(alone.sounds.requests, trained.sounds.requests);
    EXPECT_EQ(alone.store.writes, trained.store.writes);
}

}  // namespace
