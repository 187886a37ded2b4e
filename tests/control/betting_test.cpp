#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "control/player_messages.h"
#include "control/sound_requests.h"
#include "control/stored_values.h"
#include "tests/control/controller_fixture.h"

namespace {

using ::testing::ElementsAre;

struct BetOneCase {
    int presses;
    std::array<std::string, 3> handBets;
    std::string payTable;
};

class BetOneTest : public ControllerTest, public ::testing::WithParamInterface<BetOneCase> {};

TEST_P(BetOneTest, SpreadsCreditsOverTheHands) {
    const BetOneCase& c = GetParam();
    start("100");

    betOne(c.presses);

    EXPECT_EQ(view.caption(Caption::lblHand1Bet), c.handBets[0]);
    EXPECT_EQ(view.caption(Caption::lblHand2Bet), c.handBets[1]);
    EXPECT_EQ(view.caption(Caption::lblHand3Bet), c.handBets[2]);
    EXPECT_EQ(view.caption(Caption::lblBet), std::to_string(c.presses));
    EXPECT_EQ(credits(), std::to_string(100 - c.presses));
    EXPECT_EQ(view.payTable, "PayTables/JacksOrBetterPays/" + c.payTable);
    // The fifteenth credit deals by itself.
    EXPECT_TRUE(
        isInState(view, c.presses == 15 ? TableState::kAwaitingDraw : TableState::kBetting));
}

INSTANTIATE_TEST_SUITE_P(Presses, BetOneTest,
                         ::testing::Values(BetOneCase{1, {"1", "0", "0"}, "1pay.gif"},
                                           BetOneCase{2, {"1", "1", "0"}, "1pay.gif"},
                                           BetOneCase{3, {"1", "1", "1"}, "1pay.gif"},
                                           BetOneCase{4, {"2", "1", "1"}, "2pay.gif"},
                                           BetOneCase{8, {"3", "3", "2"}, "3pay.gif"},
                                           BetOneCase{14, {"5", "5", "4"}, "5pay.gif"},
                                           BetOneCase{15, {"5", "5", "5"}, "5pay.gif"}));

TEST_F(ControllerTest, BetOneIgnoresAnEmptyBalance) {
    start("-1");  // a stored 0 would become 80
    controller.cmdBetOne_Click();
    EXPECT_EQ(credits(), "-2");
}

// A stored balance at a 32-bit limit leaves room for the bets and wins that follow it.
TEST_F(ControllerTest, PositiveBalanceAtTheLimitStaysExactThroughBetsAndWins) {
    start("2147483647");
    controller.cmdTest_Click();  // three times three of a kind at five credits: 45
    for (int position = 0; position < kHandSize; ++position)
        controller.toggleHold(position);
    controller.cmdDeal_Click();
    ASSERT_EQ(view.caption(Caption::lblLastWin), "45");
    EXPECT_EQ(credits(), "1000000029");
    controller.cmdCashOut_Click();
    EXPECT_EQ(store.balance(), "1000000029");
}

TEST_F(ControllerTest, NegativeBalanceAtTheLimitStaysExactThroughBets) {
    start("-2147483648");
    betOne(2);
    EXPECT_EQ(credits(), "-1000000001");
    controller.cmdCashOut_Click();
    EXPECT_EQ(store.balance(), "-999999999");
}

TEST_F(ControllerTest, FirstBetOneClearsTheLastGame) {
    start();
    controller.cmdTest_Click();
    for (int position = 0; position < kHandSize; ++position)
        controller.toggleHold(position);
    controller.cmdDeal_Click();
    ASSERT_NE(view.banners[0], "");
    ASSERT_NE(view.rows[0][0], FakeGameView::kBack);

    controller.cmdBetOne_Click();

    for (const auto& row : view.rows)
        EXPECT_THAT(row, ::testing::Each(FakeGameView::kBack));
    EXPECT_THAT(view.banners, ::testing::Each(""));
    EXPECT_THAT(view.markers, ::testing::Each(false));
    EXPECT_TRUE(isInState(view, TableState::kBetting));
}

struct MaxBetCase {
    std::string stored;
    int betOnesFirst;
    std::optional<std::string> balanceAfter;  // nothing: refused
};

class MaxBetTest : public ControllerTest, public ::testing::WithParamInterface<MaxBetCase> {};

TEST_P(MaxBetTest, BetsFifteenCountingEarlierCredits) {
    const MaxBetCase& c = GetParam();
    start(c.stored);
    betOne(c.betOnesFirst);
    const std::string balanceBefore = credits();

    controller.cmdMaxBet_Click();

    if (c.balanceAfter) {
        EXPECT_EQ(credits(), *c.balanceAfter);
        EXPECT_EQ(view.caption(Caption::lblBet), "15");
        EXPECT_EQ(view.caption(Caption::lblHand1Bet), "5");
        EXPECT_EQ(view.caption(Caption::lblHand2Bet), "5");
        EXPECT_EQ(view.caption(Caption::lblHand3Bet), "5");
        EXPECT_EQ(view.payTable, "PayTables/JacksOrBetterPays/5pay.gif");
        EXPECT_TRUE(view.messages.empty());
        EXPECT_TRUE(isInState(view, TableState::kAwaitingDraw));
    } else {
        EXPECT_EQ(credits(), balanceBefore);
        EXPECT_THAT(view.messages, ElementsAre(messages::kNotEnoughCredits));
        EXPECT_EQ(view.resetDialogsShown, 1);
        EXPECT_EQ(view.caption(Caption::lblBet), std::to_string(c.betOnesFirst));
        EXPECT_TRUE(
            isInState(view, c.betOnesFirst > 0 ? TableState::kBetting : TableState::kNoBet));
    }
}

INSTANTIATE_TEST_SUITE_P(Balances, MaxBetTest,
                         ::testing::Values(MaxBetCase{"15", 0, "0"},
                                           MaxBetCase{"14", 0, std::nullopt},
                                           MaxBetCase{"24", 4, "9"},
                                           // The credit already bet makes up the fifteen.
                                           MaxBetCase{"15", 1, "0"}, MaxBetCase{"16", 3, "1"},
                                           MaxBetCase{"10", 4, std::nullopt},
                                           MaxBetCase{"-3", 0, std::nullopt}));

TEST_F(ControllerTest, RefusedMaxBetLeadsIntoTheResetDialog) {
    start("10");
    view.dialogScript = {{DialogStep::kOk, "500"}};

    controller.cmdMaxBet_Click();

    EXPECT_EQ(credits(), "500");
    EXPECT_THAT(sounds.requests, ElementsAre(sound_events::kStartup, sound_events::kResetCreds));
    EXPECT_TRUE(isInState(view, TableState::kNoBet));
    controller.cmdMaxBet_Click();
    EXPECT_EQ(credits(), "485");
    EXPECT_TRUE(isInState(view, TableState::kAwaitingDraw));
}

TEST_F(ControllerTest, MessageTextOfRefusedMaxBet) {
    EXPECT_EQ(messages::kNotEnoughCredits,
              "You don't have enough credits!  Time to hit the ATM!\r\n\r\n"
              "Please add some funds to your balance.");
}

TEST_F(ControllerTest, CashOutStoresBalanceAndLevelAfterTheQuittingSound) {
    start("300");
    controller.cboPlaySounds_Validate(4);

    controller.cmdCashOut_Click();

    // On the disk before the window closes.
    EXPECT_EQ(store.savedText(stored::kBalance.section, stored::kBalance.key), "300");
    EXPECT_EQ(store.savedText(stored::kSoundLevel.section, stored::kSoundLevel.key), "4");
    EXPECT_EQ(sounds.requests.back(), sound_events::kQuitting);
    EXPECT_EQ(view.closes, 1);
}

// Play hands its values to the store and goes on; only Cash Out, which ends the game, waits for
// the disk.
TEST_F(ControllerTest, OnlyCashOutWaitsForTheDisk) {
    start("300");
    betOne(2);
    controller.cmdMaxBet_Click();
    controller.cmdDeal_Click();
    view.dialogScript = {{DialogStep::kOk, "500"}};
    controller.cmdReset_Click();
    controller.cmdMaxBet_Click();
    controller.cmdDeal_Click();
    controller.cmdSpeed_Click();
    controller.cboPlaySounds_Validate(3);
    ASSERT_GT(store.writes, 0);
    EXPECT_EQ(store.flushes, 0);

    controller.cmdCashOut_Click();
    EXPECT_EQ(store.flushes, 1);
    EXPECT_EQ(view.closes, 1);
}

TEST_F(ControllerTest, CashOutGivesBackCreditsOfAGameNeverDealt) {
    start("300");
    betOne(2);
    ASSERT_EQ(credits(), "298");

    controller.cmdCashOut_Click();

    EXPECT_EQ(store.balance(), "300");
    EXPECT_EQ(view.closes, 1);
}

TEST_F(ControllerTest, CashOutThatCannotSaveKeepsTheGameOpen) {
    start("300");
    betOne(2);
    store.failWrites = true;

    controller.cmdCashOut_Click();

    EXPECT_THAT(view.messages, ElementsAre(messages::kCashOutNotSaved));
    EXPECT_EQ(view.closes, 0);
    EXPECT_EQ(credits(), "298");
    EXPECT_TRUE(isInState(view, TableState::kBetting));
    // Nothing was lost: the game goes on and a later Cash Out stores everything.
    store.failWrites = false;
    controller.cmdDeal_Click();
    controller.cmdDeal_Click();
    const int balance = std::stoi(credits());
    controller.cmdCashOut_Click();
    EXPECT_EQ(store.balance(), std::to_string(balance));
    EXPECT_EQ(view.closes, 1);
}

}  // namespace
