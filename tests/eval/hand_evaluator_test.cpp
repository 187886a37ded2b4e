#include "eval/hand_evaluator.h"

#include <gtest/gtest.h>

#include "card_notation.h"
#include "eval/hand_names.h"
#include "eval_fixture.h"
#include "pay/standard_games.h"

namespace {

using namespace hand_names;

struct FrontCase {
    int32_t game;
    std::string_view cards;
    std::string_view expected;
};

void PrintTo(const FrontCase& c, std::ostream* os) {
    *os << c.game << ": " << c.cards;
}

// The name of the pay-table row the front gives the hand in the game; empty when it loses.
std::string_view rowName(const cHandEvaluator& evaluator, FiveCodes hand, const Game& game) {
    return handName(game.handOf(evaluator.evaluateHand(hand, game)));
}

class HandEvaluatorTest : public ::testing::TestWithParam<FrontCase> {
protected:
    void SetUp() override { evaluator.HE_Initialize(); }

    cHandEvaluator evaluator;
};

TEST_P(HandEvaluatorTest, AppliesTheGamesRules) {
    const Game& game = *findStandardGame(GetParam().game);
    EXPECT_EQ(rowName(evaluator, handOf(GetParam().cards), game), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    PostFilters, HandEvaluatorTest,
    ::testing::Values(FrontCase{kGameBonusPoker, "As Ah Ad Ac Kh", kFourAces},
                      FrontCase{kGameBonusPoker, "4s 4h 4d 4c Kh", kFourOfAKind234},
                      FrontCase{kGameBonusPoker, "Ks Kh Kd Kc 3h", kFourOfAKind5ToK},
                      FrontCase{kGameDoubleBonusPoker, "As Ah Ad Ac Kh", kFourAces},
                      FrontCase{kGameDoubleBonusPoker, "2s 2h 2d 2c Kh", kFourOfAKind234},
                      FrontCase{kGameDoubleBonusPoker, "5s 5h 5d 5c Kh", kFourOfAKind5ToK},
                      FrontCase{kGameDoubleBonusPoker, "5s 5h 5d 9c Kh", kThreeOfAKind},
                      FrontCase{kGameJacksOrBetter, "As Ah Ad Ac Kh", kFourOfAKind},
                      FrontCase{kGameJacksOrBetter, "Ts Th 4d 7c 9s", kNone},
                      FrontCase{kGameTensOrBetter, "Ts Th 4d 7c 9s", kTensOrBetter},
                      FrontCase{kGameJokerPoker, "Ks Kh 8d 4c 3s", kKingsOrBetter},
                      FrontCase{kGameDoubleJokerPoker, "Ks Kh 8d 4c 3s", kNone},
                      FrontCase{kGameJokerPoker, "Ks 8h 5d 3c Jk", kKingsOrBetter},
                      FrontCase{kGameDoubleJokerPoker, "Ks 8h 5d 3c Jk2", kNone},
                      FrontCase{kGameDoubleJokerPoker, "Ks Kh 8d 8c 3s", kTwoPair},
                      FrontCase{kGameDeucesWild, "5s 5h 9d 9c Ks", kNone},
                      FrontCase{kGameDeucesAndJoker, "5s 5h 9d 9c Ks", kNone},
                      FrontCase{kGameDeucesWild, "Ks Kh 8d 4c 3s", kNone},
                      FrontCase{kGameDeucesWild, "2c Ks 8h 5d 3c", kNone},
                      FrontCase{kGameDeucesAndJoker, "Jk Ks 8h 5d 3c", kNone},
                      FrontCase{kGameDeucesWild, "7s 7h 7d Kc 3s", kThreeOfAKind},
                      FrontCase{kGameDeucesAndJoker, "7s 7h 7d Kc 3s", kThreeOfAKind},
                      FrontCase{kGameDeucesWild, "2s 2h 2d 2c Kh", kFourDeuces}));

class FrontSortTest : public ::testing::TestWithParam<GameInfo> {};

TEST_P(FrontSortTest, LeavesTheHandSortedInEveryGame) {
    cHandEvaluator evaluator;
    evaluator.HE_Initialize();
    FiveCodes hand{50, 3, 47, 12, 0};
    (void)evaluator.evaluateHand(hand, standardGame(GetParam()));
    EXPECT_EQ(hand, (FiveCodes{0, 3, 12, 47, 50}));
}

INSTANTIATE_TEST_SUITE_P(Games, FrontSortTest, ::testing::ValuesIn(kGames), gameTestName);

TEST(HandEvaluatorUninitialisedTest, LosesAndLeavesTheHandUntouched) {
    const Game& game = *findStandardGame(kGameJacksOrBetter);
    cHandEvaluator evaluator;
    FiveCodes hand = handOf("Ah Kh Qh Jh Th");
    const FiveCodes dealt = hand;

    EXPECT_EQ(evaluator.evaluateHand(hand, game), game.losingClass()) << "before HE_Initialize";
    EXPECT_EQ(hand, dealt);

    evaluator.HE_Initialize();
    EXPECT_EQ(rowName(evaluator, hand, game), kRoyalFlush);
}

}  // namespace
