// The game's globals, as the window and the controller share them.

#include "control/game_globals.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "pay/standard_games.h"

namespace {

class GameGlobalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        buildCardTable();
        selectGame(*findGame(kGameJacksOrBetter));
    }
};

TEST_F(GameGlobalsTest, DeucesTurnWildInDeucesGamesAndBackElsewhere) {
    selectGame(*findGame(kGameDeucesWild));
    for (int code = kFirstDeuceCode; code <= kLastDeuceCode; ++code) {
        EXPECT_EQ(cardTable[code].getValue(), kWildValue);
    }
    EXPECT_EQ(cardTable[48].toString(), "16s");
    EXPECT_EQ(cardTable[51].toString(), "16c");
    EXPECT_EQ(deckMax, 51);

    selectGame(*findGame(kGameDeucesAndJoker));  // already wild: stays wild
    EXPECT_EQ(cardTable[50].toString(), "16d");
    EXPECT_EQ(deckMax, 52);

    selectGame(*findGame(kGameJacksOrBetter));
    EXPECT_EQ(cardTable[48].toString(), "2s");
    EXPECT_EQ(cardTable[51].toString(), "2c");
}

TEST_F(GameGlobalsTest, SecondJokerKeepsItsValueAcrossGameChanges) {
    for (const GameInfo& game : kGames) {
        selectGame(game);
        EXPECT_EQ(gameVariant, game.variant);
        EXPECT_EQ(deckMax, game.deckMax);
        EXPECT_EQ(cardTable[52].getValue(), 15) << game.name;
        EXPECT_EQ(cardTable[53].getValue(), 16) << game.name;
    }
}

// The window names the card pictures from the global table, the rules read the game's own: after
// a game is selected the two give every card the same value and suit.
TEST_F(GameGlobalsTest, TheSelectedGamesOwnTableAgreesWithTheGlobalOne) {
    for (const GameInfo& info : kGames) {
        selectGame(info);
        const Game& game = standardGame(info);
        for (int16_t code = 0; code <= deckMax; ++code) {
            EXPECT_EQ(game.cards()[code].toString(), cardTable[code].toString())
                << info.name << ' ' << code;
        }
    }
}

}  // namespace
