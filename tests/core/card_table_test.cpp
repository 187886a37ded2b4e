#include <gtest/gtest.h>

#include <set>

#include "core/constants.h"
#include "core/games.h"

namespace {

class CardTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        buildCardTable();
        selectGame(*findGame(kGameJacksOrBetter));
    }
};

TEST_F(CardTableTest, CodesRenderAsValueAndSuitLetter) {
    const std::pair<int, const char*> cases[] = {
        {0, "3s"},  {10, "13s"}, {11, "3h"}, {21, "13h"}, {39, "9c"},  {43, "13c"}, {44, "1s"},
        {47, "1c"}, {48, "2s"},  {49, "2h"}, {51, "2c"},  {52, "15j"}, {53, "16j"},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(cardTable[code].toString(), text) << "code " << code;
    }
}

TEST_F(CardTableTest, EveryNaturalCardOnceAndJokersLast) {
    std::set<std::pair<int, int>> seen;
    for (int code = 0; code < 52; ++code) {
        const cCard& card = cardTable[code];
        EXPECT_TRUE(card.getSuit() >= 1 && card.getSuit() <= 4) << code;
        EXPECT_TRUE(card.getValue() >= 1 && card.getValue() <= 13) << code;
        EXPECT_TRUE(seen.insert({card.getValue(), card.getSuit()}).second) << code;
    }
    EXPECT_EQ(cardTable[52].getValue(), 15);
    EXPECT_EQ(cardTable[53].getValue(), 16);
    EXPECT_EQ(cardTable[52].getSuit(), kJokerSuit);
    EXPECT_EQ(cardTable[53].getSuit(), kJokerSuit);
}

TEST(CardTest, NewCardOrUnknownSuitRendersEmpty) {
    cCard card;
    EXPECT_EQ(card.getValue(), 0);
    EXPECT_EQ(card.getSuit(), 0);
    EXPECT_EQ(card.toString(), "");
    card.setValue(7);
    card.setSuit(5);
    EXPECT_EQ(card.toString(), "");
}

TEST_F(CardTableTest, DeucesTurnWildInDeucesGamesAndBackElsewhere) {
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

TEST_F(CardTableTest, SecondJokerKeepsItsValueAcrossGameChanges) {
    for (const GameInfo& game : kGames) {
        selectGame(game);
        EXPECT_EQ(gameVariant, game.variant);
        EXPECT_EQ(deckMax, game.deckMax);
        EXPECT_EQ(cardTable[52].getValue(), 15) << game.name;
        EXPECT_EQ(cardTable[53].getValue(), 16) << game.name;
    }
}

// The analysis keeps a table of its own per game; making one must not touch the game's table.
TEST_F(CardTableTest, ATableOfOnesOwnHasTheGamesValuesAndLeavesTheGlobalAlone) {
    selectGame(*findGame(kGameJacksOrBetter));
    const CardTable before = cardTable;
    for (const GameInfo& game : kGames) {
        const CardTable table = cardTableFor(game);
        for (int code = 0; code < kCardCount; ++code) {
            const bool wildDeuce =
                game.wildDeuces && code >= kFirstDeuceCode && code <= kLastDeuceCode;
            EXPECT_EQ(table[code].getValue(), wildDeuce ? kWildValue : before[code].getValue())
                << game.name << ' ' << code;
            EXPECT_EQ(table[code].getSuit(), before[code].getSuit()) << game.name << ' ' << code;
        }
    }
    for (int code = 0; code < kCardCount; ++code)
        EXPECT_EQ(cardTable[code].toString(), before[code].toString()) << code;
}

TEST(GamesTest, UnknownCodeHasNoGame) {
    EXPECT_EQ(findGame(332), nullptr);
    EXPECT_EQ(findGame(341), nullptr);
    EXPECT_EQ(findGame(kGameDoubleJokerPoker)->deckMax, 53);
}

}  // namespace
