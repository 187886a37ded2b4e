#include "eval/natural_evaluators.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "card_notation.h"
#include "eval/hand_names.h"
#include "eval_fixture.h"

namespace {

using namespace hand_names;

struct NaturalCase {
    std::string_view cards;
    std::string_view jacksOrBetter;
    std::string_view tensOrBetter;
};

void PrintTo(const NaturalCase& c, std::ostream* os) {
    *os << c.cards;
}

class NaturalEvaluatorsTest : public ::testing::TestWithParam<NaturalCase> {
protected:
    const CardTable cards = cardsOfGame(kGameJacksOrBetter);
};

TEST_P(NaturalEvaluatorsTest, NamesTheHandAndLeavesItSorted) {
    const NaturalCase& c = GetParam();
    FiveCodes jacksHand = handOf(c.cards);
    FiveCodes tensHand = jacksHand;
    FiveCodes sorted = jacksHand;
    std::sort(sorted.begin(), sorted.end());

    EXPECT_EQ(handName(cHE_JacksOrBetter{}.evaluateHand(jacksHand, cards)), c.jacksOrBetter);
    EXPECT_EQ(handName(cHE_TensOrBetter{}.evaluateHand(tensHand, cards)), c.tensOrBetter);
    EXPECT_EQ(jacksHand, sorted);
    EXPECT_EQ(tensHand, sorted);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, NaturalEvaluatorsTest,
    ::testing::Values(NaturalCase{"Ah 2s 3d 4c 5h", kStraight, kStraight},
                      NaturalCase{"Ah 2h 3h 4h 5h", kStraightFlush, kStraightFlush},
                      NaturalCase{"Ts Jh Qd Kc As", kStraight, kStraight},
                      NaturalCase{"Kd Td Ad Qd Jd", kRoyalFlush, kRoyalFlush},
                      NaturalCase{"9c Tc Jc Qc Kc", kStraightFlush, kStraightFlush},
                      NaturalCase{"Js Qh Kd Ac 2s", kNone, kNone},
                      NaturalCase{"Qs Kh Ad 2c 3s", kNone, kNone},
                      NaturalCase{"3h 7h 9h Jh Kh", kFlush, kFlush},
                      NaturalCase{"As Ah 4d 7c 9s", kJacksOrBetter, kTensOrBetter},
                      NaturalCase{"Ts Th 4d 7c 9s", kNone, kTensOrBetter},
                      NaturalCase{"9s 9h 4d 7c Ks", kNone, kNone},
                      NaturalCase{"Js Jh 4d 7c 9s", kJacksOrBetter, kTensOrBetter},
                      NaturalCase{"2s 4d Qs Qh 9c", kJacksOrBetter, kTensOrBetter},
                      NaturalCase{"2s 4d 7c Ks Kh", kJacksOrBetter, kTensOrBetter},
                      NaturalCase{"3s 3h 3d Kc Ks", kFullHouse, kFullHouse},
                      NaturalCase{"Ks Kh Kd 3c 3s", kFullHouse, kFullHouse},
                      NaturalCase{"2s 2h 5d 5c 9s", kTwoPair, kTwoPair},
                      NaturalCase{"2s 5h 5d 9c 9s", kTwoPair, kTwoPair},
                      NaturalCase{"2s 2h 5d 9c 9s", kTwoPair, kTwoPair},
                      NaturalCase{"7s 7h 7d Kc 2s", kThreeOfAKind, kThreeOfAKind},
                      NaturalCase{"2s 7h 7d 7c Ks", kThreeOfAKind, kThreeOfAKind},
                      NaturalCase{"2s 3h 7d 7c 7s", kThreeOfAKind, kThreeOfAKind},
                      NaturalCase{"7s 7h 7d 7c As", kFourOfAKind, kFourOfAKind},
                      NaturalCase{"2s 7h 7d 7c 7s", kFourOfAKind, kFourOfAKind}));

struct FlavorCase {
    std::string_view cards;
    std::string_view flavor;
};

void PrintTo(const FlavorCase& c, std::ostream* os) {
    *os << c.cards;
}

class FourOfAKindFlavorTest : public ::testing::TestWithParam<FlavorCase> {
protected:
    const CardTable cards = cardsOfGame(kGameBonusPoker);
};

TEST_P(FourOfAKindFlavorTest, SplitsByTheValueOfTheFourInAnyOrder) {
    FiveCodes hand = handOf(GetParam().cards);
    EXPECT_EQ(handName(cHE_JacksOrBetter{}.whatFlavorOfFourOfAKind(hand, cards)),
              GetParam().flavor);
    std::reverse(hand.begin(), hand.end());
    EXPECT_EQ(handName(cHE_TensOrBetter{}.whatFlavorOfFourOfAKind(hand, cards)), GetParam().flavor);
}

INSTANTIATE_TEST_SUITE_P(Hands, FourOfAKindFlavorTest,
                         ::testing::Values(FlavorCase{"7s 7h 7d 7c As", kFourOfAKind5ToK},
                                           FlavorCase{"2s 2h Kd 2d 2c", kFourOfAKind234},
                                           FlavorCase{"As Ks Ah Ad Ac", kFourAces},
                                           FlavorCase{"4s 9h 4h 4d 4c", kFourOfAKind234},
                                           FlavorCase{"5s 5h 5d 3c 5c", kFourOfAKind5ToK},
                                           FlavorCase{"Ks Kh Kd Kc Qc", kFourOfAKind5ToK}));

}  // namespace
