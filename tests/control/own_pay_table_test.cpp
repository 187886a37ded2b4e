// A game played by a pay table of the player's own: the cashier pays by it from the next deal,
// the pay-table box shows it, the trainer hears of it, and the choice is kept between runs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "control/game_globals.h"
#include "control/player_messages.h"
#include "control/stored_values.h"
#include "core/picture_catalog.h"
#include "eval/hand_evaluator.h"
#include "pay/standard_games.h"
#include "tests/control/controller_fixture.h"
#include "tests/control/own_pay_tables.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using FiveCards = std::array<int16_t, kHandSize>;

const GameInfo& jacksInfo = *findGame(kGameJacksOrBetter);
const Game& jacks = standardGame(jacksInfo);

// The first seed from which a Jacks or Better deal gives hand 1 that hand; one of a single suit
// when flush is set, to find the rare hands sooner.
uint64_t seedDealing(HandRank wanted, bool flush = false) {
    cHandEvaluator evaluator;
    evaluator.HE_Initialize();
    for (uint64_t seed = 1;; ++seed) {
        seedRandomCard(seed);
        cDealer dealer;
        dealer.dealCards(jacks.deckMax());
        FiveCards cards{};
        std::copy_n(dealer.m_hand1.begin(), kHandSize, cards.begin());
        const auto suitOf = [](int16_t code) { return jacks.cards()[code].getSuit(); };
        if (flush && !std::ranges::all_of(
                         cards, [&](int16_t code) { return suitOf(code) == suitOf(cards[0]); }))
            continue;
        if (evaluator.rankHand(cards, jacks) == wanted)
            return seed;
    }
}

class OwnPayTableTest : public ControllerTest {
protected:
    void holdAll() {
        for (int position = 0; position < kHandSize; ++position)
            controller.toggleHold(position);
    }

    // The Test button's hand, every card held and drawn: three of a kind in every hand.
    void playTestHand() {
        controller.cmdTest_Click();
        holdAll();
        controller.cmdDeal_Click();
    }
};

TEST_F(OwnPayTableTest, TheCashierPaysByTheTableAtEachBet) {
    const uint64_t royal = seedDealing(HandRank::royalFlush, true);
    const uint64_t trips = seedDealing(HandRank::threeOfAKind);
    const struct {
        const char* what;
        uint64_t seed;
        int credits;  // bet one credit at a time; 15 is Max Bet
        int lastWin;
    } cases[] = {
        {"royal at one credit", royal, 1, 250},
        {"royal at four credits: 2, 1, 1", royal, 4, 2 * 250 + 250 + 250},
        {"royal at five credits a hand", royal, 15, 3 * 4000},
        {"three of a kind at one credit", trips, 1, 3},
        {"three of a kind at five credits a hand", trips, 15, 3 * 15},
    };
    start("100000");
    controller.playPayTable(casino85);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = std::stoi(credits());
        seedRandomCard(c.seed);
        if (c.credits == 15) {
            controller.cmdMaxBet_Click();
        } else {
            betOne(c.credits);
            controller.cmdDeal_Click();
        }
        holdAll();
        controller.cmdDeal_Click();
        EXPECT_EQ(view.caption(Caption::lblLastWin), std::to_string(c.lastWin));
        EXPECT_EQ(credits(), std::to_string(before - c.credits + c.lastWin));
    }
}

TEST_F(OwnPayTableTest, AWinBeyondSixteenBitsIsCreditedWhole) {
    start("1000");
    controller.playPayTable(jackpot);
    playTestHand();
    const int win = 3 * kMaxBetPerHand * kMaxRowAmount;
    EXPECT_EQ(view.caption(Caption::lblLastWin), std::to_string(win));
    EXPECT_EQ(credits(), std::to_string(1000 - 15 + win));
    controller.cmdCashOut_Click();
    EXPECT_EQ(store.balance(), std::to_string(1000 - 15 + win));
}

// Only a hand-edited store holds a balance near the 32-bit limit; wins then stop at it.
TEST_F(OwnPayTableTest, WinsStopAtTheLargestBalance) {
    start("999999999");
    controller.playPayTable(jackpot);
    for (int game = 0; game < 1000; ++game)
        playTestHand();
    EXPECT_EQ(credits(), "2147483647");
}

TEST_F(OwnPayTableTest, AChoiceMadeBetweenDealAndDrawPaysFromTheNextDeal) {
    start("1000");
    controller.cmdTest_Click();
    holdAll();
    controller.playPayTable(jackpot);
    EXPECT_EQ(controller.payTableOf(kGameJacksOrBetter), jackpot);
    EXPECT_EQ(view.payTable, picture_catalog::payTableFolder(jacksInfo) + "5pay.gif")
        << "the box shows the table the hand is paid by";
    controller.cmdDeal_Click();
    EXPECT_EQ(view.caption(Caption::lblLastWin), "45") << "three times three of a kind, standard";
    ASSERT_TRUE(view.customPayTable) << "the new table is shown once the hand is paid";
    EXPECT_EQ(view.customPayTable->table, jackpot);

    playTestHand();
    EXPECT_EQ(view.caption(Caption::lblLastWin), std::to_string(3 * 5 * kMaxRowAmount));
}

TEST_F(OwnPayTableTest, TheBoxShowsTheTableAtHand1sBetInEveryGame) {
    const GameInfo& deuces = *findGame(kGameDeucesWild);
    start("1000");
    controller.playPayTable(casino85);
    ASSERT_TRUE(view.customPayTable);
    EXPECT_EQ(view.customPayTable->table, casino85);
    EXPECT_EQ(view.customPayTable->bet, 1);
    betOne(4);
    EXPECT_EQ(view.customPayTable->bet, 2);

    controller.picGame_Click(deuces);
    EXPECT_FALSE(view.customPayTable) << "Deuces Wild plays by its standard table";
    EXPECT_EQ(view.payTable, picture_catalog::payTableFolder(deuces) + "2pay.gif");
    controller.picGame_Click(jacksInfo);
    ASSERT_TRUE(view.customPayTable);
    EXPECT_EQ(view.customPayTable->table, casino85);

    controller.playPayTable(PayTable::standard(jacksInfo));
    EXPECT_FALSE(view.customPayTable);
    EXPECT_EQ(view.payTable, picture_catalog::payTableFolder(jacksInfo) + "2pay.gif");
}

TEST_F(OwnPayTableTest, TheChoiceOfEachGameIsKeptBetweenRuns) {
    const GameInfo& bonus = *findGame(kGameBonusPoker);
    const PayTable bonus75(bonus, {"7/5 Bonus", {800, 50, 80, 40, 25, 7, 5, 4, 3, 2, 1}, {}});
    start();
    controller.playPayTable(casino85);
    controller.playPayTable(bonus75);
    controller.playPayTable(jackpot);

    FakeGameView nextView;
    cGameController next(nextView, store,
                         [this] { return std::make_unique<FakeSoundManager>(sounds); }, nullptr,
                         {casino85, bonus75, jackpot});
    ASSERT_TRUE(next.Form_Load());
    EXPECT_EQ(next.payTableOf(kGameJacksOrBetter), jackpot);
    EXPECT_EQ(next.payTableOf(kGameBonusPoker), bonus75);
    EXPECT_EQ(next.payTableOf(kGameDeucesWild), PayTable::standard(*findGame(kGameDeucesWild)));
    ASSERT_TRUE(nextView.customPayTable);
    EXPECT_EQ(nextView.customPayTable->table, jackpot);
    EXPECT_THAT(nextView.messages, ElementsAre());
}

TEST_F(OwnPayTableTest, AChosenTableThatIsGoneLeavesTheStandardTableAndIsNamed) {
    store.write(stored::kApplication, stored::kPayTableSection, "333", "Lost 9/6", {});
    store.write(stored::kApplication, stored::kPayTableSection, "334", "Gone", {});
    cGameController withOthers(view, store,
                               [this] { return std::make_unique<FakeSoundManager>(sounds); },
                               nullptr, {jacksTable("Lost 9/7", {800, 50, 25, 9, 7, 4, 3, 2, 1})});
    ASSERT_TRUE(withOthers.Form_Load());
    EXPECT_EQ(withOthers.payTableOf(kGameJacksOrBetter), PayTable::standard(jacksInfo));
    EXPECT_EQ(view.payTable, picture_catalog::payTableFolder(jacksInfo) + "1pay.gif");
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_THAT(view.messages[0], HasSubstr(messages::kChosenPayTablesMissing));
    EXPECT_THAT(view.messages[0], HasSubstr("Jacks or Better: Lost 9/6"));
    EXPECT_THAT(view.messages[0], HasSubstr("Bonus Poker: Gone"));
}

TEST_F(OwnPayTableTest, WithoutAChoiceNothingIsStored) {
    start();
    controller.playPayTable(PayTable::standard(jacksInfo));
    controller.cmdCashOut_Click();
    EXPECT_EQ(store.savedText(stored::kPayTableSection, "333"), std::nullopt);
}

TEST_F(OwnPayTableTest, AChoiceThatCouldNotBeSavedIsTold) {
    start();
    store.failWrites = true;
    controller.playPayTable(casino85);
    store.saveHandedOver();
    EXPECT_THAT(view.messages, ElementsAre(std::string(messages::kPayTableChoiceNotSaved)));
}

}  // namespace
