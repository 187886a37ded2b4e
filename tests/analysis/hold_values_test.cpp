// The analysis of a deal against playing out every draw, on deals with wild cards, ties between
// holds and the four-of-a-kind splits.

#include "analysis/hold_values.h"

#include <gtest/gtest.h>

#include "analysis_fixture.h"
#include "eval/hand_names.h"
#include "pay/pay_table.h"
#include "tests/eval/card_notation.h"

namespace {

struct DealCase {
    int32_t game;
    std::string_view cards;
};

void PrintTo(const DealCase& c, std::ostream* os) {
    *os << c.game << ' ' << c.cards;
}

// The ranked holds agree with the reference, hold by hold and outcome by outcome.
void expectAgreement(const std::array<HoldValue, 32>& ranked,
                     const std::vector<ReferenceHold>& expected, const Game& rules) {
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

class HoldValuesTest : public ::testing::TestWithParam<DealCase> {};

TEST_P(HoldValuesTest, AgreeWithEveryDrawPlayedOutAndRankByTheTieRule) {
    const GameInfo& game = *findGame(GetParam().game);
    const GameTables& tables = tablesOf(game);
    const Game& rules = tables.game();
    const Deal dealt = handOf(GetParam().cards);

    const std::array<HoldValue, 32> ranked = rankHolds(tables, dealt);
    // The return plays the hold that rankHolds puts first, found without sorting.
    EXPECT_EQ(bestHold(valueHolds(tables, dealt)).heldMask, ranked.front().heldMask);
    expectAgreement(ranked, referenceHolds(rules, dealt), rules);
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

namespace {

struct PricedDealCase {
    int32_t game;
    std::vector<int32_t> perCredit;  // another table of the game's rows
    std::string_view cards;
};

void PrintTo(const PricedDealCase& c, std::ostream* os) {
    *os << c.game << ' ' << c.cards;
}

class PricedHoldValuesTest : public ::testing::TestWithParam<PricedDealCase> {};

// The tables of the standard game value the holds by any other amounts of its rows, as playing out
// every draw and paying it by those amounts does.
TEST_P(PricedHoldValuesTest, AgreeWithEveryDrawPaidByTheOtherTable) {
    const GameInfo& info = *findGame(GetParam().game);
    const GameTables& tables = tablesOf(info);
    const Game priced = PayTable(info, {"Other", GetParam().perCredit, std::nullopt}).gameAt(1);
    const Deal dealt = handOf(GetParam().cards);

    const std::array<HoldValue, 32> ranked = rankHolds(tables, dealt, payPerCredit(priced));
    EXPECT_EQ(bestHold(valueHolds(tables, dealt, payPerCredit(priced))).heldMask,
              ranked.front().heldMask);
    expectAgreement(ranked, referenceHolds(priced, dealt), priced);
}

INSTANTIATE_TEST_SUITE_P(
    Deals, PricedHoldValuesTest,
    ::testing::Values(
        // A royal of 250: four to it against the straight flush and the straight.
        PricedDealCase{kGameJacksOrBetter, {250, 50, 25, 9, 6, 4, 3, 2, 1}, "Ks Ts 9h Js Qs"},
        // Three to the royal against a high pair when the pair pays nothing.
        PricedDealCase{kGameJacksOrBetter, {800, 50, 25, 8, 5, 4, 3, 2, 0}, "Ks Kh Qs Js 3d"},
        // Not So Ugly Deuces.
        PricedDealCase{kGameDeucesWild, {800, 200, 25, 16, 10, 4, 4, 3, 2, 1}, "7c 2s 2h 9h 2d"},
        PricedDealCase{
            kGameDeucesAndJoker, {2000, 1000, 50, 12, 9, 6, 3, 3, 3, 2, 1}, "2s 7c 2h Jk 9h"}));

}  // namespace
