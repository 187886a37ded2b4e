// The tables against counting every five-card hand that contains a set, and the pay classes
// against the pay tables.

#include "analysis/game_tables.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "analysis/card_sets.h"
#include "analysis_fixture.h"
#include "pay/cashier.h"

namespace {

class GameTablesTest : public ::testing::TestWithParam<GameInfo> {};

// Counts the hands of each class that contain the ascending set, one by one.
std::array<int32_t, kMaxPayClasses> countOneByOne(const GameRules& rules,
                                                  const std::vector<int16_t>& set) {
    std::array<int32_t, kMaxPayClasses> counts{};
    card_sets::forEachSet<5>(rules.deckSize(), [&](const card_sets::CardSet<5>& hand, uint32_t) {
        if (std::includes(hand.begin(), hand.end(), set.begin(), set.end()))
            ++counts[rules.classify(hand)];
    });
    return counts;
}

TEST_P(GameTablesTest, CountTheHandsOfEachClassThatContainASet) {
    const GameTables& tables = tablesOf(GetParam());
    std::mt19937 random(GetParam().variant);
    std::vector<int16_t> deck(tables.rules().deckSize());
    std::iota(deck.begin(), deck.end(), 0);
    // Sets of every size, the jokers and the deuces among them where the deck has them.
    const auto highest = static_cast<int16_t>(deck.size() - 1);
    std::vector<std::vector<int16_t>> sets{{}, {highest}, {48, 49}, {3, 44, 51}};
    for (int size = 1; size <= 4; ++size) {
        std::shuffle(deck.begin(), deck.end(), random);
        sets.emplace_back(deck.begin(), deck.begin() + size);
    }
    for (std::vector<int16_t>& set : sets) {
        std::sort(set.begin(), set.end());
        EXPECT_EQ(tables.handsContaining(set), countOneByOne(tables.rules(), set))
            << "a set of " << set.size();
    }
}

TEST_P(GameTablesTest, PayEveryClassLinearlyInTheBetAsTheCashierDoes) {
    const GameRules rules(GetParam());
    const cCashier cashier;
    ASSERT_EQ(rules.rows().size() + 1, static_cast<size_t>(rules.classCount()));
    for (int c = 0; c < rules.classCount(); ++c) {
        for (int16_t bet = 1; bet <= 5; ++bet) {
            EXPECT_EQ(cashier.payout(rules.className(c), bet, GetParam().variant),
                      bet * rules.perCredit(c))
                << rules.className(c) << " at " << bet;
        }
    }
    EXPECT_EQ(rules.className(rules.losingClass()), "");
    EXPECT_EQ(rules.perCredit(rules.losingClass()), 0);
}

INSTANTIATE_TEST_SUITE_P(Games, GameTablesTest, ::testing::ValuesIn(kGames), gameTestName);

}  // namespace
