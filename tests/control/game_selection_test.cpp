#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "control/game_globals.h"
#include "core/games.h"
#include "core/picture_catalog.h"
#include "tests/control/controller_fixture.h"

namespace {

using ::testing::ElementsAre;

class GameSelectionTest : public ControllerTest, public ::testing::WithParamInterface<GameInfo> {};

TEST_P(GameSelectionTest, SetsRulesDeucesAndPayTable) {
    const GameInfo& game = GetParam();
    start("100");
    betOne(4);  // hand 1 bets 2
    view.calls.clear();

    controller.picGame_Click(game);

    EXPECT_EQ(gameVariant, game.variant);
    EXPECT_EQ(deckMax, game.deckMax);
    const int16_t deuceValue = game.wildDeuces ? kWildValue : kNaturalDeuceValue;
    for (int16_t code = kFirstDeuceCode; code <= kLastDeuceCode; ++code) {
        EXPECT_EQ(cardTable[code].getValue(), deuceValue) << code;
    }
    EXPECT_EQ(cardTable[53].getValue(), 16);
    EXPECT_EQ(view.payTable, picture_catalog::payTableFolder(game) + "2pay.gif");
    // Natural deuces are back before the pay table shows; wild ones come after it.
    if (game.wildDeuces) {
        EXPECT_THAT(view.calls, ElementsAre("showPayTable", "reloadDeuces"));
    } else {
        EXPECT_THAT(view.calls, ElementsAre("reloadDeuces", "showPayTable"));
    }
    // Bets and balance stay.
    EXPECT_EQ(credits(), "96");
    EXPECT_EQ(view.caption(Caption::lblBet), "4");
    EXPECT_TRUE(isInState(view, TableState::kBetting));
}

INSTANTIATE_TEST_SUITE_P(EveryGame, GameSelectionTest, ::testing::ValuesIn(kGames));

TEST_F(ControllerTest, LeavingDeucesWildRestoresNaturalDeuces) {
    start();
    controller.picGame_Click(*findGame(kGameDeucesWild));
    controller.picGame_Click(*findGame(kGameDeucesAndJoker));
    EXPECT_EQ(cardTable[49].getValue(), kWildValue);

    controller.picGame_Click(*findGame(kGameJacksOrBetter));

    EXPECT_EQ(cardTable[49].getValue(), kNaturalDeuceValue);
    EXPECT_EQ(cardTable[49].toString(), "2h");
}

TEST_F(ControllerTest, GameClickAfterADrawShowsTheOneCreditTable) {
    start();
    controller.cmdMaxBet_Click();
    controller.cmdDeal_Click();
    EXPECT_EQ(view.payTable, "PayTables/JacksOrBetterPays/5pay.gif");

    controller.picGame_Click(*findGame(kGameBonusPoker));

    EXPECT_EQ(view.payTable, "PayTables/BonusPays/1pay.gif");
}

TEST_F(ControllerTest, AboutRequestsItsSoundAndShowsTheDialog) {
    start();
    controller.cmdAbout_Click();
    EXPECT_EQ(sounds.requests.back(), sound_events::kAbout);
    EXPECT_EQ(view.aboutDialogsShown, 1);
}

}  // namespace
