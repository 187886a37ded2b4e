#include <gtest/gtest.h>

#include <set>

#include "core/constants.h"
#include "core/games.h"

namespace {

class CardTableTest : public ::testing::Test {
protected:
    const CardTable table = makeCardTable();
};

TEST_F(CardTableTest, CodesRenderAsValueAndSuitLetter) {
    const std::pair<int, const char*> cases[] = {
        {0, "3s"},  {10, "13s"}, {11, "3h"}, {21, "13h"}, {39, "9c"},  {43, "13c"}, {44, "1s"},
        {47, "1c"}, {48, "2s"},  {49, "2h"}, {51, "2c"},  {52, "15j"}, {53, "16j"},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(table[code].toString(), text) << "code " << code;
    }
}

TEST_F(CardTableTest, EveryNaturalCardOnceAndJokersLast) {
    std::set<std::pair<int, int>> seen;
    for (int code = 0; code < 52; ++code) {
        const cCard& card = table[code];
        EXPECT_TRUE(card.getSuit() >= 1 && card.getSuit() <= 4) << code;
        EXPECT_TRUE(card.getValue() >= 1 && card.getValue() <= 13) << code;
        EXPECT_TRUE(seen.insert({card.getValue(), card.getSuit()}).second) << code;
    }
    EXPECT_EQ(table[52].getValue(), 15);
    EXPECT_EQ(table[53].getValue(), 16);
    EXPECT_EQ(table[52].getSuit(), kJokerSuit);
    EXPECT_EQ(table[53].getSuit(), kJokerSuit);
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

// The functions of the code layout agree with the table: every card's value and suit, and the code
// of every standard card back from its value and suit.
TEST_F(CardTableTest, LayoutFunctionsAgreeWithTheTable) {
    for (int16_t code = 0; code < kCardCount; ++code) {
        EXPECT_EQ(rankOf(code), table[code].getValue()) << code;
        EXPECT_EQ(suitOf(code), table[code].getSuit()) << code;
        if (!isJoker(code)) {
            EXPECT_EQ(codeOf(rankOf(code), suitOf(code)), code) << code;
        }
    }
}

TEST(WildCardTest, JokersAlwaysAndDeucesInTheDeucesGames) {
    for (const GameInfo& game : kGames) {
        for (int16_t code = 0; code < kCardCount; ++code) {
            const bool deuce = rankOf(code) == kNaturalDeuceValue;
            EXPECT_EQ(isWild(code, game), isJoker(code) || (deuce && game.wildDeuces))
                << game.name << ' ' << code;
        }
    }
}

TEST(GamesTest, UnknownCodeHasNoGame) {
    EXPECT_EQ(findGame(332), nullptr);
    EXPECT_EQ(findGame(341), nullptr);
    EXPECT_EQ(findGame(kGameDoubleJokerPoker)->deckMax, 53);
}

}  // namespace
