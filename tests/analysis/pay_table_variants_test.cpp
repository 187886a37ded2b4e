// The well-known pay tables offered as starting points: each plain form returns its published
// figure under best play, and each casino form pays the royal 250 per credit short of five
// credits and 800 at five, and otherwise as its plain form.

#include "pay/pay_table_variants.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/game_return.h"
#include "analysis/parallel_for.h"
#include "tests/analysis/analysis_fixture.h"

namespace {

struct PublishedVariant {
    int32_t game;
    std::string name;
    double value;      // the published return
    double precision;  // half a unit of the published figure's last digit
};

void PrintTo(const PublishedVariant& c, std::ostream* os) {
    *os << c.game << ' ' << c.name;
}

const PayTable* variantNamed(const std::vector<PayTable>& tables, const std::string& name) {
    const auto found = std::ranges::find(tables, name, &PayTable::name);
    return found == tables.end() ? nullptr : &*found;
}

class PayTableVariantTest : public ::testing::TestWithParam<PublishedVariant> {};

TEST_P(PayTableVariantTest, ReturnsThePublishedFigure) {
    const GameInfo& rules = *findGame(GetParam().game);
    const std::vector<PayTable> variants = payTableVariants(rules);
    const PayTable* plain = variantNamed(variants, GetParam().name);
    ASSERT_NE(plain, nullptr);
    const GameReturn priced =
        computeReturn(tablesOf(rules), plain->gameAt(5), defaultThreadCount());
    EXPECT_NEAR(priced.value(), GetParam().value, GetParam().precision);

    const PayTable* casino = variantNamed(variants, GetParam().name + " casino royal");
    ASSERT_NE(casino, nullptr);
    const PayClass royal = *casino->royalRow();
    for (int bet = 1; bet <= kMaxBetPerHand; ++bet) {
        for (size_t row = 0; row < plain->perCredit().size(); ++row) {
            const PayClass payClass{static_cast<uint8_t>(row)};
            const int32_t expected = payClass != royal       ? plain->perCredit(payClass, bet)
                                     : bet == kMaxBetPerHand ? 800
                                                             : 250;
            EXPECT_EQ(casino->perCredit(payClass, bet), expected)
                << "bet " << bet << " row " << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Published, PayTableVariantTest,
    ::testing::Values(PublishedVariant{kGameJacksOrBetter, "9/6", 0.995439, 5e-7},
                      PublishedVariant{kGameJacksOrBetter, "8/6", 0.983927, 5e-7},
                      PublishedVariant{kGameJacksOrBetter, "8/5", 0.972984, 5e-7},
                      PublishedVariant{kGameJacksOrBetter, "7/5", 0.961472, 5e-7},
                      PublishedVariant{kGameJacksOrBetter, "6/5", 0.9500, 5e-5},
                      PublishedVariant{kGameBonusPoker, "8/5", 0.991660, 5e-7},
                      PublishedVariant{kGameBonusPoker, "7/5", 0.980147, 5e-7},
                      PublishedVariant{kGameBonusPoker, "6/5", 0.968687, 5e-7},
                      PublishedVariant{kGameDoubleBonusPoker, "10/7", 1.001725, 5e-7},
                      PublishedVariant{kGameDoubleBonusPoker, "9/7", 0.991065, 5e-7},
                      PublishedVariant{kGameDoubleBonusPoker, "9/6", 0.9781, 5e-5},
                      PublishedVariant{kGameJokerPoker, "20/7/5", 1.0065, 5e-5},
                      PublishedVariant{kGameDeucesWild, "Full pay", 1.007620, 5e-7},
                      PublishedVariant{kGameDeucesWild, "Not So Ugly", 0.997283, 5e-7},
                      PublishedVariant{kGameDeucesWild, "Illinois", 0.989131, 5e-7}));

}  // namespace
