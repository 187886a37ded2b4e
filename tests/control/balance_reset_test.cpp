#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "control/player_messages.h"
#include "control/sound_requests.h"
#include "control/stored_values.h"
#include "tests/control/controller_fixture.h"

namespace {

using ::testing::ElementsAre;

using BalanceResetTest = ControllerTest;

TEST_F(BalanceResetTest, AcceptedEntryBecomesTheBalance) {
    start("300");
    view.dialogScript = {{DialogStep::kOk, "500"}};

    controller.cmdReset_Click();

    EXPECT_EQ(store.balance(), "500");
    EXPECT_EQ(credits(), "500");
    EXPECT_THAT(sounds.requests, ElementsAre(sound_events::kStartup, sound_events::kResetCreds));
}

TEST_F(BalanceResetTest, ClampedEntryAfterRefusals) {
    start("300");
    view.dialogScript = {
        {DialogStep::kOk, "many"}, {DialogStep::kOk, "-20"}, {DialogStep::kOk, "100000"}};

    controller.cmdReset_Click();

    EXPECT_THAT(view.messages, ElementsAre(messages::kNotANumber, messages::kThinkPositive,
                                           messages::kBalanceTooHigh));
    EXPECT_EQ(credits(), "99999");
}

TEST_F(BalanceResetTest, TooLargeForTheConversionStoresTenThousand) {
    start("300");
    view.dialogScript = {{DialogStep::kOk, "1e12"}};
    controller.cmdReset_Click();
    EXPECT_EQ(store.balance(), "10000");
    EXPECT_EQ(credits(), "10000");
}

TEST_F(BalanceResetTest, CancelKeepsTheBalanceInPlay) {
    start("300");
    betOne(2);
    view.dialogScript = {{DialogStep::kCancel, ""}};

    controller.cmdReset_Click();

    EXPECT_EQ(credits(), "298");
    EXPECT_EQ(store.writes, 0);
    EXPECT_THAT(sounds.requests, ElementsAre(sound_events::kStartup));
}

TEST_F(BalanceResetTest, CloseBoxAfterRefusedNegativeKeepsTheBalanceInPlay) {
    start("777");
    betOne(2);
    view.dialogScript = {{DialogStep::kOk, "-20"}, {DialogStep::kCloseBox, ""}};

    controller.cmdReset_Click();

    EXPECT_EQ(credits(), "775");
    EXPECT_EQ(store.balance(), "777");
    EXPECT_THAT(sounds.requests, ElementsAre(sound_events::kStartup));
}

// What another program stores meanwhile is read back like a balance at start-up.
TEST_F(BalanceResetTest, BalanceReadBackIsBroughtWithinNineDigits) {
    start("300");
    store.balanceStoredByOthers = "2147483647";
    view.dialogScript = {{DialogStep::kOk, "500"}};

    controller.cmdReset_Click();

    EXPECT_EQ(credits(), "999999999");
    controller.cmdBetOne_Click();
    EXPECT_EQ(credits(), "999999998");
}

// The dialog closes before the save ends: a failed save is told when the store reports it, and
// the new balance stays in play until a later save takes it.
TEST_F(BalanceResetTest, UnsavedEntryIsToldWhenTheSaveFailsAndSavedLater) {
    start("300");
    store.failWrites = true;
    view.dialogScript = {{DialogStep::kOk, "500"}};

    controller.cmdReset_Click();
    EXPECT_EQ(credits(), "500");
    EXPECT_TRUE(view.messages.empty()) << "told when the save has ended";
    EXPECT_THAT(sounds.requests, ElementsAre(sound_events::kStartup, sound_events::kResetCreds));

    store.saveHandedOver();
    EXPECT_THAT(view.messages, ElementsAre(messages::kNewBalanceNotSaved));
    EXPECT_EQ(store.savedText(stored::kBalance.section, stored::kBalance.key), std::nullopt);
    store.saveHandedOver();
    EXPECT_EQ(view.messages.size(), 1u) << "told once";

    store.failWrites = false;
    controller.cmdCashOut_Click();
    EXPECT_EQ(store.savedText(stored::kBalance.section, stored::kBalance.key), "500");
    EXPECT_EQ(view.closes, 1);
}

TEST_F(BalanceResetTest, ResetDuringAGameKeepsItsBets) {
    start("300");
    controller.cmdMaxBet_Click();
    const std::string payTable = view.payTable;
    view.dialogScript = {{DialogStep::kOk, "40"}};

    controller.cmdReset_Click();
    EXPECT_EQ(credits(), "40");
    EXPECT_EQ(view.payTable, payTable);
    EXPECT_EQ(view.caption(Caption::lblBet), "15");
    EXPECT_TRUE(isInState(view, TableState::kAwaitingDraw));

    controller.cboPlaySounds_Validate(0);
    for (int position = 0; position < kHandSize; ++position)
        controller.toggleHold(position);
    controller.cmdDeal_Click();
    const int win = std::stoi(view.caption(Caption::lblLastWin));
    EXPECT_EQ(credits(), std::to_string(40 + win));
}

}  // namespace
