#include "control/reset_balance_dialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "control/player_messages.h"
#include "tests/control/fake_settings_store.h"

namespace {

using messages::kBalanceTooHigh;
using messages::kNotANumber;
using messages::kThinkPositive;

struct EntryCase {
    std::string entry;
    std::vector<std::string_view> messages;
    std::optional<std::string> stored;  // what the store holds afterwards
    bool closes;
};

class ResetEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ResetEntryTest, AnswersStoresAndCloses) {
    const EntryCase& c = GetParam();
    FakeSettingsStore store;
    cResetBalanceDialog dialog(store, {});

    const cResetBalanceDialog::Reply reply = dialog.cmdOK_Click(c.entry);

    EXPECT_EQ(std::vector<std::string>(c.messages.begin(), c.messages.end()), reply.messages);
    EXPECT_EQ(store.balance(), c.stored);
    EXPECT_EQ(reply.close, c.closes);
    EXPECT_EQ(dialog.reallyReset(), c.closes);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ResetEntryTest,
    ::testing::Values(
        EntryCase{"500", {}, "500", true}, EntryCase{"0", {}, "0", true},
        EntryCase{" 99999 ", {}, "99999", true},
        EntryCase{"100000", {kBalanceTooHigh}, "99999", true},
        EntryCase{"1e9", {kBalanceTooHigh}, "99999", true}, EntryCase{"12.5", {}, "12", true},
        EntryCase{"-20", {kThinkPositive}, std::nullopt, false}, EntryCase{"-0.4", {}, "0", true},
        EntryCase{"letters", {kNotANumber}, std::nullopt, false},
        EntryCase{"", {kNotANumber}, std::nullopt, false},
        // Passes the number test but does not fit 32 bits: the failure path.
        EntryCase{"99999999999", {}, "10000", true}, EntryCase{"-99999999999", {}, "10000", true}));

TEST(ResetBalanceDialogTest, MessagesHaveTheirExactTexts) {
    EXPECT_EQ(kNotANumber, "Um... try entering a number!");
    EXPECT_EQ(kBalanceTooHigh,
              "Sorry!  Your balance must remain under 100,000!\r\n"
              "   (We gotta draw the line somewhere!)");
    EXPECT_EQ(kThinkPositive, "     Think positive!     \r\n\r\nStart with a positive number!");
}

TEST(ResetBalanceDialogTest, RefusedNegativeEntryIsNoReset) {
    FakeSettingsStore store;
    store.setBalance("777");
    cResetBalanceDialog dialog(store, {});

    dialog.cmdOK_Click("-20");

    // Closing by the close box now must not make the window reload an older balance.
    EXPECT_FALSE(dialog.reallyReset());
    EXPECT_EQ(store.balance(), "777");
}

TEST(ResetBalanceDialogTest, RetryAfterRefusalStores) {
    FakeSettingsStore store;
    cResetBalanceDialog dialog(store, {});

    EXPECT_FALSE(dialog.cmdOK_Click("abc").close);
    EXPECT_FALSE(dialog.cmdOK_Click("-1").close);
    EXPECT_TRUE(dialog.cmdOK_Click("250").close);
    EXPECT_TRUE(dialog.reallyReset());
    EXPECT_EQ(store.balance(), "250");
}

TEST(ResetBalanceDialogTest, CancelIsNoReset) {
    FakeSettingsStore store;
    cResetBalanceDialog dialog(store, {});

    dialog.cmdCancel_Click();

    EXPECT_FALSE(dialog.reallyReset());
    EXPECT_EQ(store.writes, 0);
}

// The save ends after the dialog has closed; the report given tells how.
TEST(ResetBalanceDialogTest, TheSaveOfTheNewBalanceIsReportedLater) {
    for (const bool failing : {false, true}) {
        FakeSettingsStore store;
        store.failWrites = failing;
        std::vector<bool> reports;
        cResetBalanceDialog dialog(store, [&](bool saved) { reports.push_back(saved); });

        const cResetBalanceDialog::Reply reply = dialog.cmdOK_Click("500");

        EXPECT_TRUE(reply.messages.empty()) << failing;
        EXPECT_TRUE(reply.close) << failing;
        EXPECT_TRUE(dialog.reallyReset()) << failing;
        EXPECT_TRUE(reports.empty()) << "not during the click";
        store.saveHandedOver();
        EXPECT_EQ(reports, std::vector<bool>{!failing});
    }
}

}  // namespace
