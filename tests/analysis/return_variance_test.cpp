// The spread of the payouts under the best play: the variance of one hand and the covariance of
// two hands drawn to the same hold, against the published figure and against a sample of deals
// whose best holds are played out draw by draw.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "analysis/game_return.h"
#include "analysis/parallel_for.h"
#include "analysis_fixture.h"
#include "eval/hand_evaluator.h"
#include "pay/cashier.h"
#include "pay/pay_table.h"
#include "pay/standard_games.h"

namespace {

TEST(ReturnVarianceTest, JacksOrBetterMatchesThePublishedVariance) {
    const GameReturn result =
        computeReturn(tablesOf(*findGame(kGameJacksOrBetter)), defaultThreadCount());
    EXPECT_NEAR(result.variance(), 19.51, 0.005);
}

// The first two moments of one deal's payout per credit when its hold is drawn to.
struct DrawMoments {
    double mean = 0.0;
    double meanSquare = 0.0;
};

// Plays out every draw to the kept cards of the deal through an evaluator and cashier of its own.
DrawMoments playOutHold(const cHandEvaluator& evaluator, const Game& game, const Deal& dealt,
                        uint8_t heldMask) {
    const cCashier cashier;
    std::vector<int16_t> deck;
    for (int16_t code = 0; code <= game.deckMax(); ++code) {
        if (std::find(dealt.begin(), dealt.end(), code) == dealt.end())
            deck.push_back(code);
    }
    std::array<int16_t, 5> hand{};
    int kept = 0;
    for (int position = 0; position < 5; ++position) {
        if (heldMask >> position & 1)
            hand[kept++] = dealt[position];
    }
    double sum = 0.0;
    double sumOfSquares = 0.0;
    int64_t draws = 0;
    const auto draw = [&](auto&& self, int slot, size_t from) -> void {
        if (slot == 5) {
            std::array<int16_t, 5> evaluated = hand;  // the evaluator reorders its hand
            const double pay = cashier.payout(evaluator.evaluateHand(evaluated, game), 1, game);
            sum += pay;
            sumOfSquares += pay * pay;
            ++draws;
            return;
        }
        for (size_t i = from; i < deck.size(); ++i) {
            hand[slot] = deck[i];
            self(self, slot + 1, i + 1);
        }
    };
    draw(draw, kept, 0);
    return {sum / draws, sumOfSquares / draws};
}

// The mean of a sample and the standard error of that mean.
struct Estimate {
    double mean = 0.0;
    double error = 0.0;
};

Estimate estimateOf(const std::vector<double>& sample) {
    const double n = static_cast<double>(sample.size());
    const double mean = std::accumulate(sample.begin(), sample.end(), 0.0) / n;
    double squares = 0.0;
    for (double x : sample)
        squares += (x - mean) * (x - mean);
    return {mean, std::sqrt(squares / (n - 1) / n)};
}

// A game with a flat table: a sample of deals estimates E[pay^2] only when no rare hand pays
// hundreds of times the common ones.
struct SampledGame {
    int32_t game;
    std::vector<int32_t> perCredit;
};

void PrintTo(const SampledGame& c, std::ostream* os) {
    *os << findGame(c.game)->name;
}

class SampledVarianceTest : public ::testing::TestWithParam<SampledGame> {};

// E[pay^2] and E[(hold value)^2] over every deal must lie within a few standard errors of their
// means over random deals, each played out draw by draw.
TEST_P(SampledVarianceTest, AgreesWithBestHoldsPlayedOut) {
    const GameInfo& info = *findGame(GetParam().game);
    const GameTables& tables = tablesOf(info);
    const Game game = PayTable(info, {"Flat", GetParam().perCredit, std::nullopt}).gameAt(1);
    const GameReturn result = computeReturn(tables, game, defaultThreadCount());
    const double r = result.value();

    cHandEvaluator evaluator;
    evaluator.HE_Initialize();
    std::mt19937 random(20261213);
    std::vector<int16_t> deck(game.deckSize());
    std::iota(deck.begin(), deck.end(), int16_t{0});
    std::vector<double> payValues, paySquares, holdSquares;
    for (int sample = 0; sample < 800; ++sample) {
        std::shuffle(deck.begin(), deck.end(), random);
        Deal dealt{};
        std::copy_n(deck.begin(), 5, dealt.begin());
        std::sort(dealt.begin(), dealt.end());  // the analysis takes deals in ascending order
        const HoldValue& best = bestHold(valueHolds(tables, dealt, payPerCredit(game)));
        const DrawMoments moments = playOutHold(evaluator, game, dealt, best.heldMask);
        payValues.push_back(moments.mean);
        paySquares.push_back(moments.meanSquare);
        holdSquares.push_back(moments.mean * moments.mean);
    }
    const Estimate value = estimateOf(payValues);
    const Estimate paySquare = estimateOf(paySquares);
    const Estimate holdSquare = estimateOf(holdSquares);
    EXPECT_NEAR(r, value.mean, 4 * value.error);
    EXPECT_NEAR(result.variance() + r * r, paySquare.mean, 4 * paySquare.error);
    EXPECT_NEAR(result.covariance() + r * r, holdSquare.mean, 4 * holdSquare.error);
}

INSTANTIATE_TEST_SUITE_P(
    Games, SampledVarianceTest,
    ::testing::Values(SampledGame{kGameJacksOrBetter, {6, 5, 4, 3, 3, 2, 2, 1, 1}},
                      SampledGame{kGameDeucesWild, {6, 5, 4, 4, 3, 3, 2, 2, 2, 1}}));

}  // namespace
