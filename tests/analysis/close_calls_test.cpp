// Close calls: deals whose best hold is worth only a little more than the next best one.

#include "analysis/close_calls.h"

#include <gtest/gtest.h>

#include <random>
#include <stop_token>

#include "analysis/analysis_stopped.h"
#include "analysis_fixture.h"
#include "tests/eval/card_notation.h"

namespace {

// What the best hold is worth more than the first hold below it, as rankHolds ranks them.
double marginOfRankedHolds(const GameTables& tables, const Deal& dealt, const PerClass& pay) {
    const std::array<HoldValue, 32> ranked = rankHolds(tables, dealt, pay);
    for (const HoldValue& hold : ranked) {
        if (compareValues(hold, ranked.front()) < 0)
            return ranked.front().expectedPay() - hold.expectedPay();
    }
    return 0;
}

// Counts the words a source gives.
struct CountedWords {
    std::mt19937_64 generator{7};
    int64_t words = 0;
    RandomWords source() {
        return [this] {
            ++words;
            return generator();
        };
    }
};

TEST(CloseCallTest, EveryGameHasCloseCallsUnderEachMarginAndTheirTwoBestHoldsAreThatClose) {
    for (const GameInfo& game : kGames) {
        const GameTables& tables = tablesOf(game);
        const PerClass pay = payPerCredit(tables.game());
        for (const double margin : {0.01, 0.1, 0.5}) {
            std::mt19937_64 generator(game.variant);
            const CloseCallQuery query{pay, 1, margin, kCloseCallDealLimit};
            const std::optional<Deal> found = findCloseCall(tables, query, std::ref(generator));
            ASSERT_TRUE(found) << game.name << ' ' << margin;
            const double actual = marginOfRankedHolds(tables, *found, pay);
            EXPECT_GT(actual, 0) << game.name << ' ' << margin;
            EXPECT_LT(actual, margin) << game.name << ' ' << margin;
        }
    }
}

TEST(CloseCallTest, TheMarginIsMeasuredPerCreditOfTheBetsPay) {
    // Three hands of five credits pay fifteen times the per-credit amounts: a margin per credit
    // is the margin of that pay divided by fifteen.
    const GameTables& tables = tablesOf(kGames.front());
    PerClass pay = payPerCredit(tables.game());
    for (int64_t& amount : pay)
        amount *= 15;
    std::mt19937_64 generator(3);
    const std::optional<Deal> found =
        findCloseCall(tables, {pay, 15, 0.02, kCloseCallDealLimit}, std::ref(generator));
    ASSERT_TRUE(found);
    EXPECT_LT(marginOfRankedHolds(tables, *found, pay) / 15, 0.02);
}

TEST(CloseCallTest, HoldsWorthAsMuchAsTheBestLeaveTheMarginToTheNextValue) {
    // Four deuces pay the same with or without the seven kept: a tie, not a close call.
    const GameTables& tables = tablesOf(kGames.front());
    const Deal dealt = handOf("2s 2h 2d 2c 7h");
    const std::array<HoldValue, 32> ranked = rankHolds(tables, dealt);
    ASSERT_TRUE(compareValues(ranked[0], ranked[1]) == 0);
    const std::optional<double> margin = decisionMargin(ranked);
    ASSERT_TRUE(margin);
    EXPECT_GT(*margin, 1);
    EXPECT_DOUBLE_EQ(*margin, marginOfRankedHolds(tables, dealt, payPerCredit(tables.game())));
}

TEST(CloseCallTest, GivesUpAfterItsDeals) {
    // No deal has a margin below 0.
    const GameTables& tables = tablesOf(kGames.front());
    CountedWords random;
    const CloseCallQuery query{payPerCredit(tables.game()), 1, 0, 40};
    EXPECT_FALSE(findCloseCall(tables, query, random.source()));
    // Five words a deal, and a few more where a card came twice.
    EXPECT_GE(random.words, 40 * 5);
    EXPECT_LT(random.words, 40 * 7);
}

TEST(CloseCallTest, StopsWithinADealOfTheRequest) {
    const GameTables& tables = tablesOf(kGames.front());
    std::stop_source stop;
    CountedWords counted;
    const RandomWords words = counted.source();
    const RandomWords stopping = [&] {
        if (counted.words == 100)
            stop.request_stop();
        return words();
    };
    const CloseCallQuery query{payPerCredit(tables.game()), 1, 0, kCloseCallDealLimit};
    EXPECT_THROW(findCloseCall(tables, query, stopping, stop.get_token()), AnalysisStopped);
    EXPECT_LT(counted.words, 100 + 10);
}

TEST(CloseCallTest, RandomDealsAreFiveDifferentCardsOfTheDeckAndEveryCardComesUp) {
    for (const GameInfo& info : kGames) {
        const Game& game = tablesOf(info).game();
        std::mt19937_64 generator(info.variant);
        std::vector<int> seen(game.deckSize());
        for (int round = 0; round < 2000; ++round) {
            const Deal dealt = randomDeal(game, std::ref(generator));
            for (size_t i = 0; i < dealt.size(); ++i) {
                ASSERT_GE(dealt[i], 0);
                ASSERT_LE(dealt[i], game.deckMax());
                ASSERT_EQ(std::count(dealt.begin(), dealt.end(), dealt[i]), 1);
                ++seen[dealt[i]];
            }
        }
        // 10,000 cards over at most 54 codes: each about 185 times.
        EXPECT_GT(*std::min_element(seen.begin(), seen.end()), 100) << info.name;
    }
}

}  // namespace
