// cHandEvaluator::evaluateHand over every hand of each game's deck; one iteration is a full
// census of the deck, items are hands.

#include <benchmark/benchmark.h>

#include "core/game.h"
#include "eval/every_hand.h"
#include "eval/hand_evaluator.h"
#include "pay/standard_games.h"

namespace {

void evaluateEveryHand(benchmark::State& state, const Game& game) {
    cHandEvaluator evaluator;
    evaluator.HE_Initialize();
    int64_t hands = 0;
    for (auto _ : state) {
        forEveryHand(game.deckMax(), [&](const std::array<int16_t, 5>& dealt) {
            std::array<int16_t, 5> hand = dealt;
            benchmark::DoNotOptimize(evaluator.evaluateHand(hand, game));
            ++hands;
        });
    }
    state.SetItemsProcessed(hands);
}

const bool kRegistered = [] {
    for (const Game& game : standardGames()) {
        benchmark::RegisterBenchmark(("EvaluateEveryHand/" + std::string(game.name())).c_str(),
                                     evaluateEveryHand, game)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
