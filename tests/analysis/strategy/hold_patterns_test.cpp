// The names of holds, as a player writes them, for each family of games.

#include "analysis/strategy/hold_patterns.h"

#include <gtest/gtest.h>

#include "cards_text.h"
#include "pay/standard_games.h"

namespace {

struct NamedHold {
    GameCode game;
    std::string held;
    std::string discarded;
    std::string_view name;
};

void PrintTo(const NamedHold& hold, std::ostream* os) {
    *os << hold.game << " [" << hold.held << "] [" << hold.discarded << "]";
}

class HoldPatternTest : public ::testing::TestWithParam<NamedHold> {};

TEST_P(HoldPatternTest, NamesTheHoldAsAPlayerWritesIt) {
    const NamedHold& hold = GetParam();
    const HeldDeal deal = heldDealOf(hold.held, hold.discarded);
    const HoldPattern pattern =
        holdPattern(*findStandardGame(hold.game), deal.dealt, deal.heldMask);
    EXPECT_EQ(patternName(pattern), hold.name);
}

INSTANTIATE_TEST_SUITE_P(
    NaturalGames, HoldPatternTest,
    ::testing::Values(
        NamedHold{kGameJacksOrBetter, "", "As 7h 5d 3c 9s", "Draw five"},
        NamedHold{kGameJacksOrBetter, "Ts Js Qs Ks As", "", "Royal Flush"},
        NamedHold{kGameJacksOrBetter, "Js Jh 4s 4h 9c", "", "All five: Two Pair"},
        NamedHold{kGameJacksOrBetter, "Js Jh 4s 4h", "9c", "Two Pair"},
        NamedHold{kGameJacksOrBetter, "As Ks Qs Js", "3h", "Four to a Royal Flush"},
        NamedHold{kGameJacksOrBetter, "8s 9s Ts Js", "Jh", "Four to an Outside Straight Flush"},
        NamedHold{kGameJacksOrBetter, "Qd Qc", "Ks Js 3h", "High Pair"},
        NamedHold{kGameJacksOrBetter, "Td Tc", "Ks Js 3h", "Low Pair"},
        NamedHold{kGameTensOrBetter, "Td Tc", "Ks Js 3h", "High Pair"},
        NamedHold{kGameJacksOrBetter, "Ks Qh Jd", "5c 3c", "Unsuited KQJ"},
        NamedHold{kGameJacksOrBetter, "5s 6h 7d 8c", "Kc",
                  "Four to an Outside Straight, no high card"},
        NamedHold{kGameJacksOrBetter, "9s Jh Qd Kc", "3c",
                  "Four to an Inside Straight, 3 high cards"},
        NamedHold{kGameJacksOrBetter, "5s 6s 7s", "Kh 2c",
                  "Three to a Straight Flush, open, no high card"},
        NamedHold{kGameJacksOrBetter, "Ah", "8s 6d 4c 2s", "Ace alone"},
        // Penalties: a discard of the held suit, or one that would have fitted the straight.
        NamedHold{kGameJacksOrBetter, "Jh Qh", "3s 5d 7c", "Suited JQ"},
        NamedHold{kGameJacksOrBetter, "Jh Qh", "3h 5d 7c", "Suited JQ, flush penalty"},
        NamedHold{kGameJacksOrBetter, "Jh Qh", "9s 5d 3c", "Suited JQ, straight penalty"},
        NamedHold{kGameJacksOrBetter, "Th Jh", "9h 5d 3c",
                  "Suited 10J, flush and straight penalty"},
        NamedHold{kGameJacksOrBetter, "Jd", "3d 5s 7c 9h", "Jack alone, flush penalty"},
        // Bonus games name trips and quads by the rank groups their four of a kind pays.
        NamedHold{kGameBonusPoker, "Ac Ad", "Ks Qh 3d", "Pair of Aces"},
        NamedHold{kGameDoubleBonusPoker, "3c 3d 3h", "Ks Qh", "Three of a Kind - 2,3,4"},
        NamedHold{kGameDoubleBonusPoker, "As Ah Ad Ac", "Kh", "Four Aces"}));

INSTANTIATE_TEST_SUITE_P(
    WildGames, HoldPatternTest,
    ::testing::Values(
        NamedHold{kGameJokerPoker, "Jk Ks Kh", "7d 3c", "One Joker: Three of a Kind"},
        NamedHold{kGameJokerPoker, "Jk Qs Js Ts", "4h", "One Joker: Four to a Royal Flush"},
        NamedHold{kGameJokerPoker, "Kc Kd", "7s 5h 3d", "No Jokers: High Pair"},
        NamedHold{kGameJokerPoker, "Qc Qd", "7s 5h 3d", "No Jokers: Low Pair"},
        // Beside wild cards a card is named with the ranks that make as many straights.
        NamedHold{kGameJokerPoker, "Jk 8h", "Ks Ad 3c", "One Joker and a Five to a Ten"},
        NamedHold{kGameJokerPoker, "Jk 8h", "Ks 4d 3c",
                  "One Joker and a Five to a Ten, straight penalty"},
        NamedHold{kGameDeucesWild, "2s Kh", "7c 5d 3s", "One Deuce and a Four or a King"},
        NamedHold{kGameDoubleJokerPoker, "Kc Kd", "7s 5h 3d", "No Jokers: Pair"},
        NamedHold{kGameDoubleJokerPoker, "Jk Jk2", "Kc 7s 3d", "Two Jokers only"},
        NamedHold{kGameDeucesWild, "2c Th Jh Qh", "5s", "One Deuce: Four to a Royal Flush"},
        NamedHold{kGameDeucesWild, "2c 2d", "Ks 8h 5d", "Two Deuces only"},
        NamedHold{kGameDeucesWild, "5h 6h 7h 8h", "Kc",
                  "No Deuces: Four to an Outside Straight Flush"},
        NamedHold{kGameDeucesWild, "2s 2h 2d 2c", "Kc", "Four Deuces only"},
        NamedHold{kGameDeucesWild, "2s 7h 8h", "Kc Ad",
                  "One Deuce: Three to a Straight Flush, 4 ways"},
        // A straight through the deuce takes a wild card for the deuce: four-five has two ways
        // where seven-eight has four.
        NamedHold{kGameDeucesWild, "2s 4h 5h", "Kc 9d",
                  "One Deuce: Three to a Straight Flush, 2 ways"},
        NamedHold{kGameDeucesAndJoker, "2s Jk", "Kc 9d 4h", "Two Wild Cards only"},
        NamedHold{kGameDeucesAndJoker, "2s Jk Kh Kd", "4c", "Two Wild Cards: Four of a Kind"}));

TEST(HoldPatternTest, NamesAreLookedUpOnceAndKeptForLater) {
    const HeldDeal deal = heldDealOf("Jh Qh", "3h 5d 7c");
    const HoldPattern pattern =
        holdPattern(*findStandardGame(kGameJacksOrBetter), deal.dealt, deal.heldMask);
    const std::string_view first = patternName(pattern);
    EXPECT_EQ(patternName(pattern).data(), first.data());
}

}  // namespace
