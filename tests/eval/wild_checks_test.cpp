#include "eval/wild_checks.h"

#include <gtest/gtest.h>

#include "card_notation.h"
#include "eval_fixture.h"

namespace {

// Stands in for an evaluator's countWilds, so the checks can be run with any wild count.
struct FixedCount {
    int wilds;
    int operator()(const FiveCards&) const { return wilds; }
};

using Check = bool (*)(const FiveCards&, const FixedCount&);

struct CheckCase {
    std::string_view name;
    Check check;
    int needs;
    // A code-sorted hand for which the check holds once it has the wild cards it needs.
    std::string_view cards;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name << " on " << c.cards;
}

class WildChecksTest : public ::testing::TestWithParam<CheckCase> {
protected:
    const CardTable cards = cardsOfGame(kGameDoubleJokerPoker);
};

TEST_P(WildChecksTest, HoldsWithTheWildCardsItNeedsAndNeverWithFewer) {
    const CheckCase& c = GetParam();
    const FiveCodes codes = handOf(c.cards);
    const FiveCards hand(codes, cards);
    EXPECT_TRUE(c.check(hand, FixedCount{c.needs}));
    EXPECT_TRUE(c.check(hand, FixedCount{c.needs + 1}));
    for (int wilds = 0; wilds < c.needs; ++wilds) {
        EXPECT_FALSE(c.check(hand, FixedCount{wilds})) << wilds << " wild cards";
    }
}

using namespace wild_checks;

INSTANTIATE_TEST_SUITE_P(
    Checks, WildChecksTest,
    ::testing::Values(
        CheckCase{"isFlushOneWild", isFlushOneWild<FixedCount>, 1, "3h 7h 9h Jh Jk"},
        CheckCase{"isFlushTwoWilds", isFlushTwoWilds<FixedCount>, 2, "3h 7h 9h Jk Jk2"},
        CheckCase{"isStraightOneWild", isStraightOneWild<FixedCount>, 1, "3s 4h 6d 7c Jk"},
        CheckCase{"isStraightTwoWilds", isStraightTwoWilds<FixedCount>, 2, "3s 4h 7d Jk Jk2"},
        CheckCase{"isStraightFlushOneWild", isStraightFlushOneWild<FixedCount>, 1,
                  "4s 5s 6s 7s Jk"},
        CheckCase{"isStraightFlushTwoWilds", isStraightFlushTwoWilds<FixedCount>, 2,
                  "4s 6s 8s Jk Jk2"},
        CheckCase{"isWildRoyalOneWild", isWildRoyalOneWild<FixedCount>, 1, "Jd Qd Kd Ad Jk"},
        CheckCase{"isWildRoyalTwoWilds", isWildRoyalTwoWilds<FixedCount>, 2, "Th Kh Ah Jk Jk2"},
        CheckCase{"isThreeOfAKindOneWild", isThreeOfAKindOneWild<FixedCount>, 1, "5s 9h 9d Qc Jk"},
        CheckCase{"isFourOfAKindTwoWilds", isFourOfAKindTwoWilds<FixedCount>, 2, "5s 5h 6d Jk Jk2"},
        CheckCase{"isKingsOrBetterOneWild", isKingsOrBetterOneWild<FixedCount>, 1,
                  "3s 5h 8d Kc Jk"}));

struct PatternCase {
    std::string_view cards;
    bool straightOneWild;
    bool kingsOrBetterOneWild;
};

void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << c.cards;
}

class OneWildPatternTest : public ::testing::TestWithParam<PatternCase> {
protected:
    const CardTable cards = cardsOfGame(kGameJokerPoker);
};

TEST_P(OneWildPatternTest, AceStraightsAndHighCards) {
    const FiveCodes codes = handOf(GetParam().cards);
    const FiveCards hand(codes, cards);
    EXPECT_EQ(isStraightOneWild(hand, FixedCount{1}), GetParam().straightOneWild);
    EXPECT_EQ(isKingsOrBetterOneWild(hand, FixedCount{1}), GetParam().kingsOrBetterOneWild);
}

INSTANTIATE_TEST_SUITE_P(Hands, OneWildPatternTest,
                         ::testing::Values(PatternCase{"3s 4h As 2d Jk", true, true},
                                           PatternCase{"3s 5h As 2d Jk", true, true},
                                           PatternCase{"3s 4h 5d As Jk", true, true},
                                           PatternCase{"Jh Qd Kc As Jk", true, true},
                                           PatternCase{"Th Qd Kc As Jk", true, true},
                                           PatternCase{"Qd Kc As 2h Jk", false, true},
                                           PatternCase{"3s 4h 6d 8c Jk", false, false},
                                           PatternCase{"3s 4h 4d 5c Jk", false, false}));

}  // namespace
