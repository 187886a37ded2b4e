#include "eval/wild_poker_evaluator.h"

#include <gtest/gtest.h>

#include "card_notation.h"
#include "eval/hand_names.h"
#include "eval_fixture.h"
#include "hand_case.h"

namespace {

using namespace hand_names;

// Deuces and Joker: the four deuces (value 16) and the joker (value 15) are wild.
class WildPokerTest : public ::testing::TestWithParam<HandCase> {
protected:
    const CardTable cards = cardsOfGame(kGameDeucesAndJoker);
};

TEST_P(WildPokerTest, NamesTheHandAndLeavesItSorted) {
    expectNamedAndSorted(cHE_WildPoker{}, cards, GetParam());
}

INSTANTIATE_TEST_SUITE_P(FiveAndFourWilds, WildPokerTest,
                         ::testing::Values(HandCase{"2s 2h 2d 2c Jk", kFiveWild},
                                           HandCase{"2s Kh 2d 2c 2h", kFourDeuces},
                                           HandCase{"2s 2h 2d 3c 2c", kFourDeuces},
                                           HandCase{"2s 2h 2d Jk Kh", kWildRoyalFlush},
                                           HandCase{"2s 2h 2d Jk Ac", kWildRoyalFlush},
                                           HandCase{"2s 2h 2d Jk Ts", kWildRoyalFlush},
                                           HandCase{"2s 2h 2d Jk 9h", kFiveOfAKind}));

INSTANTIATE_TEST_SUITE_P(ThreeWilds, WildPokerTest,
                         ::testing::Values(HandCase{"2s 2h 2d As Ts", kWildRoyalFlush},
                                           HandCase{"2s 2h Jk Ah Kh", kWildRoyalFlush},
                                           HandCase{"2s 2h 2d Ah Ks", kFourOfAKind},
                                           HandCase{"2s 2h 2d 9s 9h", kFiveOfAKind},
                                           HandCase{"2s 2h 2d As Ah", kFiveOfAKind},
                                           HandCase{"2s 2h 2d 5s 9s", kStraightFlush},
                                           HandCase{"2s 2h 2d 4s 9s", kFourOfAKind},
                                           HandCase{"2s 2h 2d As 5s", kStraightFlush},
                                           HandCase{"2s 2h 2d As 6s", kFourOfAKind},
                                           HandCase{"2s 2h 2d 5s 9h", kFourOfAKind}));

INSTANTIATE_TEST_SUITE_P(TwoWilds, WildPokerTest,
                         ::testing::Values(HandCase{"2s 2h Th Jh Kh", kWildRoyalFlush},
                                           HandCase{"2s Jk Th Jh Kh", kWildRoyalFlush},
                                           HandCase{"2s 2h 7s 7h 7d", kFiveOfAKind},
                                           HandCase{"2s 2h 4c 6c 8c", kStraightFlush},
                                           HandCase{"2s 2h 7s 7h 9d", kFourOfAKind},
                                           HandCase{"2s 2h 3c 6c Kc", kFlush},
                                           HandCase{"2s 2h As 3h 5d", kStraight},
                                           HandCase{"2s 2h 7s 9h Kd", kThreeOfAKind}));

INSTANTIATE_TEST_SUITE_P(OneWild, WildPokerTest,
                         ::testing::Values(HandCase{"2c Jh Qd Kc As", kStraight},
                                           HandCase{"Jk Jh Qd Kc As", kStraight},
                                           HandCase{"2c Ks 8h 5d 3c", kKingsOrBetter},
                                           HandCase{"2c Qs 8h 5d 3c", kNone},
                                           HandCase{"2c Jd Qd Kd Ad", kWildRoyalFlush},
                                           HandCase{"2c 9d 9s 9h 9c", kFiveOfAKind},
                                           HandCase{"2c 6d 7d 8d 9d", kStraightFlush},
                                           HandCase{"2c 6d 6s 6h 9c", kFourOfAKind},
                                           HandCase{"2c 6d 6s 9h 9c", kFullHouse}));

INSTANTIATE_TEST_SUITE_P(NoWild, WildPokerTest,
                         ::testing::Values(HandCase{"As Ts Js Qs Ks", kNaturalRoyalFlush},
                                           HandCase{"5s 5h 9d 9c Ks", kTwoPair},
                                           HandCase{"7s 7h 7d Kc 3s", kThreeOfAKind},
                                           HandCase{"Ks Kh 8d 4c 3s", kKingsOrBetter},
                                           HandCase{"Qs Qh 8d 4c 3s", kNone}));

TEST(WildCountTest, CountsDeucesAndTheJokerOnlyWhileDeucesAreWild) {
    const FiveCodes hand = handOf("2s 2h Jk 9d Kc");
    EXPECT_EQ(cHE_WildPoker::countWilds(FiveCards(hand, cardsOfGame(kGameDeucesAndJoker))), 3);
    EXPECT_EQ(cHE_WildPoker::countWilds(FiveCards(hand, cardsOfGame(kGameJokerPoker))), 1);
}

}  // namespace
