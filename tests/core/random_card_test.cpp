#include <gtest/gtest.h>

#include "core/constants.h"
#include "uniformity.h"

namespace {

std::vector<int64_t> drawCounts(int16_t maxCode, int draws) {
    std::vector<int64_t> counts(maxCode + 1, 0);
    for (int i = 0; i < draws; ++i) {
        const int16_t code = randomCard(maxCode);
        EXPECT_GE(code, 0);
        EXPECT_LE(code, maxCode);
        if (code >= 0 && code <= maxCode)
            ++counts[code];
    }
    return counts;
}

TEST(RandomCardTest, ZeroMaximumAlwaysGivesZero) {
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(randomCard(0), 0);
}

TEST(RandomCardTest, SixOutcomesAreUniform) {
    EXPECT_GT(chiSquareUniform(drawCounts(5, 120000)).pValue, kUniformityRejectPValue);
}

TEST(RandomCardTest, FullDeckIsUniformAndNeverExceedsMaximum) {
    EXPECT_GT(chiSquareUniform(drawCounts(53, 540000)).pValue, kUniformityRejectPValue);
    // With the natural deck's maximum, drawCounts fails on any code above 51.
    for (int64_t count : drawCounts(51, 52000))
        EXPECT_GT(count, 0);
}

TEST(RandomCardTest, RapidDrawsDoNotRepeatOneCode) {
    // Many draws fall within one clock reading; they must still vary.
    int repeats = 0;
    int16_t previous = randomCard(51);
    for (int i = 0; i < 10000; ++i) {
        const int16_t code = randomCard(51);
        repeats += code == previous;
        previous = code;
    }
    EXPECT_LT(repeats, 400);  // about 192 expected for independent draws
}

TEST(RandomCardTest, SeedingMakesDrawsRepeatable) {
    seedRandomCard(42);
    std::vector<int16_t> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(randomCard(53));
    seedRandomCard(42);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(randomCard(53), first[i]);
}

}  // namespace
