// The eight games as values: what each one is built with, and what a game refuses to be.

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/game.h"
#include "pay/pay_tables.h"
#include "pay/standard_games.h"

namespace {

struct GameProperties {
    int32_t code;
    std::string_view name;
    int deckSize;
    int wildCards;  // codes of the deck that are wild
    HandFamily family;
    bool splitsFourOfAKind;
    int rows;
    HandRank top;     // the first row
    HandRank lowest;  // the last row
};

using enum HandRank;
// In the order of the game buttons.
constexpr std::array<GameProperties, 8> kExpected{{
    {kGameJacksOrBetter, "Jacks or Better", 52, 0, HandFamily::jacksOrBetter, false, 9, royalFlush,
     HandRank::jacksOrBetter},
    {kGameTensOrBetter, "Tens or Better", 52, 0, HandFamily::tensOrBetter, false, 9, royalFlush,
     HandRank::tensOrBetter},
    {kGameBonusPoker, "Bonus Poker", 52, 0, HandFamily::jacksOrBetter, true, 11, royalFlush,
     HandRank::jacksOrBetter},
    {kGameDoubleBonusPoker, "Double Bonus Poker", 52, 0, HandFamily::jacksOrBetter, true, 11,
     royalFlush, HandRank::jacksOrBetter},
    {kGameJokerPoker, "Joker Poker", 53, 1, HandFamily::joker, false, 11, naturalRoyalFlush,
     kingsOrBetter},
    {kGameDoubleJokerPoker, "Double Joker Poker", 54, 2, HandFamily::joker, false, 10,
     naturalRoyalFlush, twoPair},
    {kGameDeucesWild, "Deuces Wild", 52, 4, HandFamily::deucesWild, false, 10, naturalRoyalFlush,
     threeOfAKind},
    {kGameDeucesAndJoker, "Deuces and Joker", 53, 5, HandFamily::deucesWild, false, 11, fiveWild,
     threeOfAKind},
}};

TEST(GameTest, EveryStandardGameIsBuiltWithItsRules) {
    const auto& games = standardGames();
    for (size_t i = 0; i < games.size(); ++i) {
        const Game& game = games[i];
        const GameProperties& expected = kExpected[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(game.code(), expected.code);
        EXPECT_EQ(game.name(), expected.name);
        EXPECT_EQ(&game.info(), &kGames[i]);
        EXPECT_EQ(game.deckSize(), expected.deckSize);
        EXPECT_EQ(game.family(), expected.family);
        EXPECT_EQ(game.splitsFourOfAKind(), expected.splitsFourOfAKind);
        ASSERT_EQ(static_cast<int>(game.rows().size()), expected.rows);
        EXPECT_EQ(game.rows().front().hand, expected.top);
        EXPECT_EQ(game.rows().back().hand, expected.lowest);

        int wild = 0;
        for (int16_t code = 0; code < game.deckSize(); ++code) {
            wild += isWild(code, game);
            // The card table gives every wild card a value above the natural ones, and only them.
            EXPECT_EQ(game.cards()[code].getValue() > kHighestNaturalValue, isWild(code, game))
                << code;
        }
        EXPECT_EQ(wild, expected.wildCards);

        // Every amount is positive and pays a bet of five within a 16-bit payout.
        for (const PayLine& row : game.rows()) {
            EXPECT_GT(row.perCredit, 0);
            EXPECT_LE(row.perCredit * 5, std::numeric_limits<int16_t>::max());
        }
        EXPECT_EQ(findStandardGame(expected.code), &game);
    }
    EXPECT_EQ(findStandardGame(332), nullptr);
    EXPECT_EQ(findStandardGame(341), nullptr);
}

TEST(GameTest, RefusesATableThatNamesAHandTwiceOrALosingHandOrHasTooManyRows) {
    const GameInfo& jacks = kGames[0];
    const std::vector<PayLine> twice{{royalFlush, 800}, {HandRank::flush, 6}, {royalFlush, 5}};
    const std::vector<PayLine> losing{{royalFlush, 800}, {none, 1}};
    const std::vector<PayLine> tooMany(kMaxPayRows + 1, PayLine{royalFlush, 1});
    EXPECT_THROW(Game(jacks, twice), std::invalid_argument);
    EXPECT_THROW(Game(jacks, losing), std::invalid_argument);
    EXPECT_THROW(Game(jacks, tooMany), std::invalid_argument);
}

// A game is a plain value: a copy plays alike and may be read on another thread, and another
// table of the same rules is another game.
TEST(GameTest, CopiesAreEqualAndOtherAmountsAreAnotherGame) {
    const Game& standard = *findStandardGame(kGameJacksOrBetter);
    Game copy = standard;
    EXPECT_EQ(copy, standard);
    std::thread reader([&copy] { EXPECT_EQ(copy.perCredit(PayClass{0}), 800); });
    reader.join();

    std::vector<PayLine> eightFive(standard.rows().begin(), standard.rows().end());
    eightFive[3].perCredit = 8;  // full house
    eightFive[4].perCredit = 5;  // flush
    const Game other(standard.info(), eightFive);
    EXPECT_NE(other, standard);
    EXPECT_EQ(other.classOf(HandRank::fullHouse), standard.classOf(HandRank::fullHouse));
    EXPECT_EQ(other.perCredit(other.classOf(HandRank::fullHouse)), 8);
    EXPECT_NE(Game(kGames[1], standardPayTable(kGameTensOrBetter)), standard);
}

}  // namespace
