// The tables against counting every five-card hand that contains a set.

#include "analysis/game_tables.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "analysis/card_sets.h"
#include "analysis_fixture.h"
#include "eval/hand_evaluator.h"

namespace {

class GameTablesTest : public ::testing::TestWithParam<GameInfo> {};

// Counts the hands of each class that contain the ascending set, one by one.
std::array<int32_t, kMaxPayClasses> countOneByOne(const Game& game,
                                                  const std::vector<int16_t>& set) {
    cHandEvaluator evaluator;
    evaluator.HE_Initialize();
    std::array<int32_t, kMaxPayClasses> counts{};
    card_sets::forEachSet<5>(game.deckSize(), [&](card_sets::CardSet<5> hand, uint32_t) {
        if (std::includes(hand.begin(), hand.end(), set.begin(), set.end()))
            ++counts[indexOf(evaluator.evaluateHand(hand, game))];
    });
    return counts;
}

TEST_P(GameTablesTest, CountTheHandsOfEachClassThatContainASet) {
    const GameTables& tables = tablesOf(GetParam());
    std::mt19937 random(GetParam().variant);
    std::vector<int16_t> deck(tables.game().deckSize());
    std::iota(deck.begin(), deck.end(), 0);
    // Sets of every size, the jokers and the deuces among them where the deck has them.
    const auto highest = static_cast<int16_t>(deck.size() - 1);
    const auto deuce = [](int16_t suit) { return codeOf(kNaturalDeuceValue, suit); };
    std::vector<std::vector<int16_t>> sets{
        {}, {highest}, {deuce(kSpades), deuce(kHearts)}, {3, codeOf(kAce, kSpades), deuce(kClubs)}};
    for (int size = 1; size <= 4; ++size) {
        std::shuffle(deck.begin(), deck.end(), random);
        sets.emplace_back(deck.begin(), deck.begin() + size);
    }
    for (std::vector<int16_t>& set : sets) {
        std::sort(set.begin(), set.end());
        EXPECT_EQ(tables.handsContaining(set), countOneByOne(tables.game(), set))
            << "a set of " << set.size();
    }
}

INSTANTIATE_TEST_SUITE_P(Games, GameTablesTest, ::testing::ValuesIn(kGames), gameTestName);

}  // namespace
