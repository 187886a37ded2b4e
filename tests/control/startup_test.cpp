#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/game_globals.h"
#include "control/player_messages.h"
#include "control/sound_requests.h"
#include "core/asset_root.h"
#include "tests/control/controller_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using StartupTest = ControllerTest;

TEST_F(StartupTest, FirstStartWithEmptyStore) {
    start();

    EXPECT_EQ(credits(), "80");
    EXPECT_EQ(view.caption(Caption::cmdSpeed), "Speed >>   ");
    EXPECT_THAT(view.soundList, ElementsAre("0 - Mute", "1 - Little", "2 - A Bit", "3 - Some",
                                            "4 - More", "5 - Always!"));
    EXPECT_EQ(view.selectedSoundLevel, 1);
    EXPECT_THAT(sounds.playStatus, ElementsAre(true));
    EXPECT_THAT(sounds.requests, ElementsAre(sound_events::kStartup));
    EXPECT_EQ(view.payTable, "PayTables/JacksOrBetterPays/1pay.gif");
    EXPECT_EQ(gameVariant, kGameJacksOrBetter);
    EXPECT_EQ(deckMax, 51);
    EXPECT_EQ(cardTable[10].toString(), "13s");
    EXPECT_TRUE(isInState(view, TableState::kNoBet));
    for (const auto& row : view.rows)
        EXPECT_THAT(row, ::testing::Each(FakeGameView::kBack));
    EXPECT_THAT(view.banners, ::testing::Each(""));
    EXPECT_THAT(view.markers, ::testing::Each(false));
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(store.writes, 0);
}

TEST_F(StartupTest, CardPauseIsOneHundredAfterStartUp) {
    start();
    controller.cmdMaxBet_Click();
    EXPECT_EQ(view.pauses, std::chrono::milliseconds(5 * 100));
}

struct StoredBalanceCase {
    std::string stored;
    std::string shown;
};

class StoredBalanceTest : public ControllerTest,
                          public ::testing::WithParamInterface<StoredBalanceCase> {};

TEST_P(StoredBalanceTest, StartsWithBalanceAndCompletes) {
    store.setSoundLevel("3");
    start(GetParam().stored);

    EXPECT_EQ(credits(), GetParam().shown);
    // Every later step still runs, whatever the balance was.
    EXPECT_EQ(view.soundList.size(), 6u);
    EXPECT_EQ(view.selectedSoundLevel, 3);
    EXPECT_THAT(sounds.requests, ElementsAre(sound_events::kStartup));
    EXPECT_EQ(view.caption(Caption::cmdSpeed), "Speed >>   ");
    EXPECT_TRUE(isInState(view, TableState::kNoBet));
}

INSTANTIATE_TEST_SUITE_P(
    Balances, StoredBalanceTest,
    ::testing::Values(StoredBalanceCase{"0", "80"}, StoredBalanceCase{"-5", "-5"},
                      StoredBalanceCase{"1234", "1234"}, StoredBalanceCase{"letters", "10000"},
                      StoredBalanceCase{"", "10000"}, StoredBalanceCase{"99999999999", "10000"},
                      // Hand-edited balances near the 32-bit limits are brought within nine
                      // digits, where every bet and win of a game fits.
                      StoredBalanceCase{"999999999", "999999999"},
                      StoredBalanceCase{"1000000000", "999999999"},
                      StoredBalanceCase{"2147483647", "999999999"},
                      StoredBalanceCase{"-999999999", "-999999999"},
                      StoredBalanceCase{"-1000000000", "-999999999"},
                      StoredBalanceCase{"-2147483648", "-999999999"}));

struct StoredLevelCase {
    std::optional<std::string> stored;
    int16_t level;
};

class StoredSoundLevelTest : public ControllerTest,
                             public ::testing::WithParamInterface<StoredLevelCase> {};

TEST_P(StoredSoundLevelTest, SelectsLevelAndKeepsBalance) {
    if (GetParam().stored)
        store.setSoundLevel(*GetParam().stored);
    start("250");

    EXPECT_EQ(view.selectedSoundLevel, GetParam().level);
    EXPECT_THAT(sounds.playStatus, ElementsAre(GetParam().level > 0));
    EXPECT_EQ(credits(), "250");
    EXPECT_THAT(sounds.requests, ElementsAre(sound_events::kStartup));
}

INSTANTIATE_TEST_SUITE_P(Levels, StoredSoundLevelTest,
                         ::testing::Values(StoredLevelCase{std::nullopt, 1},
                                           StoredLevelCase{"0", 0}, StoredLevelCase{"5", 5},
                                           StoredLevelCase{"letters", 1}, StoredLevelCase{"6", 1},
                                           StoredLevelCase{"-1", 1}, StoredLevelCase{"", 1}));

class MissingPictureTest : public ControllerTest,
                           public ::testing::WithParamInterface<std::string> {};

TEST_P(MissingPictureTest, StopsStartUpNamingTheFile) {
    view.missing.insert(GetParam());

    EXPECT_FALSE(controller.Form_Load());

    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_THAT(view.messages[0], HasSubstr(messages::kMissingPicture));
    EXPECT_THAT(view.messages[0], HasSubstr(assetPath(GetParam()).string()));
    EXPECT_TRUE(sounds.requests.empty());
    EXPECT_TRUE(view.soundList.empty());
}

INSTANTIATE_TEST_SUITE_P(Pictures, MissingPictureTest,
                         ::testing::Values("buttons/2sAndJokers.gif", "Cards/back.gif",
                                           "Cards/16j.gif",
                                           "PayTables/JacksOrBetterPays/1pay.gif"));

TEST_F(StartupTest, SpeedCyclesFromSlowToFast) {
    start();
    const std::vector<std::pair<std::string, int>> presses{
        {"Speed >>>", 0}, {"Speed >    ", 200}, {"Speed >>   ", 100}, {"Speed >>>", 0}};
    for (const auto& [caption, pause] : presses) {
        controller.cmdSpeed_Click();
        EXPECT_EQ(view.caption(Caption::cmdSpeed), caption);

        view.pauses = {};
        controller.cmdMaxBet_Click();
        EXPECT_EQ(view.pauses, std::chrono::milliseconds(5 * pause)) << caption;
        controller.cmdDeal_Click();
    }
}

TEST_F(StartupTest, SoundListChoiceSwitchesPlayingAndIsStoredByCashOut) {
    start();
    controller.cboPlaySounds_Validate(0);
    controller.cboPlaySounds_Validate(4);
    controller.cboPlaySounds_Validate(0);

    EXPECT_THAT(sounds.playStatus, ElementsAre(true, false, true, false));
    EXPECT_EQ(store.soundLevel(), std::nullopt);
    controller.cmdCashOut_Click();
    EXPECT_EQ(store.soundLevel(), "0");
}

TEST_F(StartupTest, UnloadStopsTheSoundManagerAndStoresNothing) {
    start();
    controller.cmdBetOne_Click();
    ASSERT_EQ(sounds.managersAlive, 1);

    controller.Form_Unload();

    EXPECT_EQ(sounds.managersAlive, 0);
    EXPECT_EQ(sounds.managersMade, 1);
    EXPECT_EQ(store.writes, 0);
}

}  // namespace
