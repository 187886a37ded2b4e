#include "eval/joker_poker_evaluator.h"

#include <gtest/gtest.h>

#include "card_notation.h"
#include "eval/hand_names.h"
#include "eval_fixture.h"
#include "hand_case.h"

namespace {

using namespace hand_names;

class JokerPokerTest : public ::testing::TestWithParam<HandCase> {
protected:
    const CardTable cards = cardsOfGame(kGameDoubleJokerPoker);
};

TEST_P(JokerPokerTest, NamesTheHandAndLeavesItSorted) {
    expectNamedAndSorted(cHE_JokerPoker{}, cards, GetParam());
}

INSTANTIATE_TEST_SUITE_P(NoJoker, JokerPokerTest,
                         ::testing::Values(HandCase{"Ah Th Jh Qh Kh", kNaturalRoyalFlush},
                                           HandCase{"9c Tc Jc Qc Kc", kStraightFlush},
                                           HandCase{"Qs Qh 8d 4c 3s", kNone},
                                           HandCase{"Ks Kh 8d 4c 3s", kKingsOrBetter},
                                           HandCase{"As Ah 8d 4c 3s", kKingsOrBetter},
                                           HandCase{"Ks Kh 8d 8c 3s", kTwoPair},
                                           HandCase{"2s 2h 2d 8c 8s", kFullHouse}));

INSTANTIATE_TEST_SUITE_P(
    OneJoker, JokerPokerTest,
    ::testing::Values(
        HandCase{"Jk Ah Kh Qh Jh", kWildRoyalFlush}, HandCase{"Th Jh Qh Kh Jk2", kWildRoyalFlush},
        HandCase{"9h Th Jh Qh Jk", kStraightFlush}, HandCase{"2s 3h 4d 5c Jk", kStraight},
        HandCase{"As 2h 3d 4c Jk", kStraight}, HandCase{"As 2h 3d 5c Jk", kStraight},
        HandCase{"As 3h 4d 5c Jk", kStraight}, HandCase{"Js Qh Kd Ac Jk", kStraight},
        HandCase{"Ts Qh Kd Ac Jk", kStraight}, HandCase{"Qs Kh Ad 2c Jk", kKingsOrBetter},
        HandCase{"2s 2h 2d 2c Jk", kFiveOfAKind}, HandCase{"As Ah Ad Ac Jk2", kFiveOfAKind},
        HandCase{"Ks Kh 5d 5c Jk", kFullHouse}, HandCase{"Qs Qh Qd 4c Jk", kFourOfAKind},
        HandCase{"Qs Qh 8d 4c Jk", kThreeOfAKind}, HandCase{"3h 7h 9h Jh Jk", kFlush},
        HandCase{"Ks 9h 5d 3c Jk", kKingsOrBetter}, HandCase{"Ks 8h 5d 3c Jk", kKingsOrBetter},
        HandCase{"Qs 9h 5d 3c Jk", kNone}));

INSTANTIATE_TEST_SUITE_P(
    TwoJokers, JokerPokerTest,
    ::testing::Values(
        HandCase{"7s 7h 7d Jk Jk2", kFiveOfAKind}, HandCase{"Th Jh Kh Jk Jk2", kWildRoyalFlush},
        HandCase{"As Ts Qs Jk Jk2", kWildRoyalFlush}, HandCase{"3c 5c 7c Jk Jk2", kStraightFlush},
        HandCase{"5s 5h 6d Jk Jk2", kFourOfAKind}, HandCase{"3c 8c Kc Jk Jk2", kFlush},
        HandCase{"As 2h 5d Jk Jk2", kStraight}, HandCase{"As Th Kd Jk Jk2", kStraight},
        HandCase{"9s Th Kd Jk Jk2", kStraight}, HandCase{"8s Th Kd Jk Jk2", kThreeOfAKind},
        HandCase{"7s 9h Kd Jk Jk2", kThreeOfAKind}, HandCase{"Qs Kh Ad Jk Jk2", kStraight}));

TEST(JokerCountTest, CountsJokersAtTheEndOfASortedHand) {
    const CardTable cards = cardsOfGame(kGameDoubleJokerPoker);
    struct Case {
        std::string_view cards;
        int jokers;
    };
    for (const Case& c : {Case{"Jk 2h 9d Kc As", 1}, Case{"Jk2 2h 9d Kc As", 1},
                          Case{"Jk2 2h 9d Jk As", 2}, Case{"3s 2h 9d Kc As", 0}}) {
        FiveCodes hand = handOf(c.cards);
        handName(cHE_JokerPoker{}.evaluateHand(hand, cards));
        EXPECT_EQ(cHE_JokerPoker::countWilds(FiveCards(hand, cards)), c.jokers) << c.cards;
        for (int position = 5 - c.jokers; position < 5; ++position) {
            EXPECT_GE(hand[position], 52) << c.cards;
        }
    }
}

}  // namespace
