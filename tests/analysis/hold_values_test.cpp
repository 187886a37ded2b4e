// The analysis of a deal against playing out every draw, on deals with wild cards, ties between
// holds and the four-of-a-kind splits.

#include "analysis/hold_values.h"

#include <gtest/gtest.h>

#include "analysis_fixture.h"
#include "eval/hand_names.h"
#include "tests/eval/card_notation.h"

namespace {

struct DealCase {
    int32_t game;
    std::string_view cards;
};

void PrintTo(const DealCase& c, std::ostream* os) {
    *os << c.game << ' ' << c.cards;
}

class HoldValuesTest : public ::testing::TestWithParam<DealCase> {};

TEST_P(HoldValuesTest, AgreeWithEveryDrawPlayedOutAndRankByTheTieRule) {
    const GameInfo& game = *findGame(GetParam().game);
    const GameTables& tables = tablesOf(game);
    const Game& rules = tables.game();
    const Deal dealt = handOf(GetParam().cards);

    const std::array<HoldValue, 32> ranked = rankHolds(tables, dealt);
    const std::vector<ReferenceHold> expected = referenceHolds(game, dealt);
    // The return plays the hold that rankHolds puts first, found without sorting.
    EXPECT_EQ(bestHold(valueHolds(tables, dealt)).heldMask, ranked.front().heldMask);
    ASSERT_EQ(expected.size(), ranked.size());
    for (size_t i = 0; i < ranked.size(); ++i) {
        const HoldValue& hold = ranked[i];
        const ReferenceHold& reference = expected[i];
        SCOPED_TRACE("place " + std::to_string(i) + ", mask " + std::to_string(reference.heldMask));
        EXPECT_EQ(hold.heldMask, reference.heldMask);
        EXPECT_EQ(hold.drawCount, reference.drawCount);
        EXPECT_EQ(hold.totalPay, reference.totalPay);
        std::array<int64_t, kMaxPayClasses> outcomes{};
        for (const auto& [name, count] : reference.outcomes) {
            PayClass payClass = rules.losingClass();
            for (const PayLine& row : rules.rows()) {
                if (handName(row.hand) == name)
                    payClass = rules.classOf(row.hand);
            }
            outcomes[indexOf(payClass)] += count;
        }
        for (int c = 0; c < kMaxPayClasses; ++c)
            EXPECT_EQ(hold.outcomes[c], outcomes[c]) << "class " << c;
    }
}

INSTANTIATE_TEST_SUITE_P(Deals, HoldValuesTest,
                         ::testing::Values(
                             // Two pair, and a tie between keeping the aces and keeping the kings.
                             DealCase{kGameJacksOrBetter, "As Ah Ks Kh 3s"},
                             // Four to a royal flush against the straight flush and the straight.
                             DealCase{kGameJacksOrBetter, "Ks Ts 9h Js Qs"},
                             DealCase{kGameTensOrBetter, "Ts Th 4d 8c Jh"},
                             // The splits: four aces, four fours and a full house of fives; keeping
                             // the kicker of a four ties with drawing to the four.
                             DealCase{kGameBonusPoker, "Kh As Ah Ad Ac"},
                             DealCase{kGameBonusPoker, "4s 4h Kd 4c 4d"},
                             DealCase{kGameDoubleBonusPoker, "5s 5h 5d Kc Kh"},
                             DealCase{kGameDoubleBonusPoker, "As 3c Ah 4h Ad"},
                             DealCase{kGameJokerPoker, "7h Jk As Ks Qs"},
                             DealCase{kGameDoubleJokerPoker, "Ts Jk 3h 9s Jk2"},
                             DealCase{kGameDeucesWild, "7c 2s 2h 9h 2d"},
                             DealCase{kGameDeucesWild, "2s 9h 2h 2d 2c"},
                             DealCase{kGameDeucesAndJoker, "2s 7c 2h Jk 9h"},
                             DealCase{kGameDeucesAndJoker, "2c 2s 2h 2d Jk"}));

}  // namespace
