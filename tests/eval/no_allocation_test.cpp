// Naming a hand must not allocate: this program counts every allocation of its own.

#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "eval/every_hand.h"
#include "eval/hand_evaluator.h"
#include "eval_fixture.h"
#include "pay/standard_games.h"

namespace {

class NoAllocationTest : public ::testing::TestWithParam<GameInfo> {};

TEST_P(NoAllocationTest, EvaluatingEveryHandOfTheDeckAllocatesNothing) {
    const Game& game = standardGame(GetParam());  // made before the count starts
    cHandEvaluator evaluator;
    evaluator.HE_Initialize();
    const long counted = allocationCount();
    int* volatile probe = new int(1);  // volatile: the compiler may not leave out this new
    delete probe;
    ASSERT_EQ(allocationCount() - counted, 1) << "allocations are not being counted";

    const long before = allocationCount();
    forEveryHand(GetParam().deckMax, [&](const std::array<int16_t, 5>& dealt) {
        std::array<int16_t, 5> hand = dealt;
        (void)evaluator.evaluateHand(hand, game);
    });
    EXPECT_EQ(allocationCount() - before, 0);
}

INSTANTIATE_TEST_SUITE_P(Games, NoAllocationTest, ::testing::ValuesIn(kGames), gameTestName);

}  // namespace
