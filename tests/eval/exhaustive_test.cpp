// Every hand of every game's deck, named by the evaluator front, against the reference classifier
// and, for the natural deck, against the textbook counts.

#include <gtest/gtest.h>

#include <map>

#include "card_notation.h"
#include "eval/every_hand.h"
#include "eval/hand_evaluator.h"
#include "eval/hand_names.h"
#include "eval_fixture.h"
#include "pay/standard_games.h"
#include "reference_classifier.h"

namespace {

using namespace hand_names;

// The name of the pay-table row that pays the hand in the game; empty when it loses.
std::string_view rowName(const cHandEvaluator& evaluator, FiveCodes& hand, const Game& game) {
    return handName(game.handOf(evaluator.evaluateHand(hand, game)));
}

class EveryHandTest : public ::testing::TestWithParam<GameInfo> {
protected:
    void SetUp() override { evaluator.HE_Initialize(); }

    const Game& game = standardGame(GetParam());
    cHandEvaluator evaluator;
};

TEST_P(EveryHandTest, FrontAgreesWithTheReference) {
    ReferenceClassifier reference(GetParam());
    int mismatches = 0;
    forEveryHand(GetParam().deckMax, [&](const FiveCodes& dealt) {
        FiveCodes hand = dealt;
        const std::string_view name = rowName(evaluator, hand, game);
        const std::string_view expected = reference.classify(dealt);
        if (name == expected && hand == dealt)
            return;
        ++mismatches;
        if (mismatches <= 10) {
            ADD_FAILURE() << "codes " << dealt[0] << ' ' << dealt[1] << ' ' << dealt[2] << ' '
                          << dealt[3] << ' ' << dealt[4] << ": evaluator '" << name
                          << "', reference '" << expected << "'";
        }
    });
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Games, EveryHandTest, ::testing::ValuesIn(kGames), gameTestName);

std::map<std::string_view, int> countNames(const cHandEvaluator& evaluator, int32_t variant) {
    const Game& game = *findStandardGame(variant);
    std::map<std::string_view, int> counts;
    forEveryHand(game.deckMax(), [&](const FiveCodes& dealt) {
        FiveCodes hand = dealt;
        ++counts[rowName(evaluator, hand, game)];
    });
    return counts;
}

TEST(NaturalDeckCountsTest, MatchTheTextbookCombinatorics) {
    cHandEvaluator evaluator;
    evaluator.HE_Initialize();

    const std::map<std::string_view, int> jacks{{kRoyalFlush, 4},
                                                {kStraightFlush, 36},
                                                {kFourOfAKind, 624},
                                                {kFullHouse, 3744},
                                                {kFlush, 5108},
                                                {kStraight, 10200},
                                                {kThreeOfAKind, 54912},
                                                {kTwoPair, 123552},
                                                {kJacksOrBetter, 4 * 84480},
                                                {kNone, 1302540 + 9 * 84480}};
    EXPECT_EQ(countNames(evaluator, kGameJacksOrBetter), jacks);

    std::map<std::string_view, int> tens = jacks;
    tens.erase(kJacksOrBetter);
    tens[kTensOrBetter] = 5 * 84480;
    tens[kNone] = 1302540 + 8 * 84480;
    EXPECT_EQ(countNames(evaluator, kGameTensOrBetter), tens);

    std::map<std::string_view, int> bonus = jacks;
    bonus.erase(kFourOfAKind);
    bonus[kFourAces] = 48;
    bonus[kFourOfAKind234] = 3 * 48;
    bonus[kFourOfAKind5ToK] = 9 * 48;
    EXPECT_EQ(countNames(evaluator, kGameBonusPoker), bonus);
}

}  // namespace
