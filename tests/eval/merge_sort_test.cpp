#include "eval/merge_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using Five = std::array<int16_t, 5>;

class SortFiveTest : public ::testing::TestWithParam<Five> {};

TEST_P(SortFiveTest, SortsAscendingAndLeavesTheRestOfTheArrayAlone) {
    std::array<int16_t, 7> values{};
    std::copy(GetParam().begin(), GetParam().end(), values.begin());
    values[5] = -7;
    values[6] = 99;
    sortFive(std::span<int16_t, 5>(values.data(), 5));

    Five expected = GetParam();
    std::sort(expected.begin(), expected.end());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), values.begin()));
    EXPECT_EQ(values[5], -7);
    EXPECT_EQ(values[6], 99);
}

INSTANTIATE_TEST_SUITE_P(Cases, SortFiveTest,
                         ::testing::Values(Five{5, 5, 1, 13, 1}, Five{1, 2, 3, 4, 5},
                                           Five{5, 4, 3, 2, 1}, Five{7, 7, 7, 7, 7},
                                           Five{50, 3, 47, 12, 0}, Five{16, -1, 16, 0, 15},
                                           Five{2, 1, 2, 1, 2}));

TEST(SortFiveTest, SortsEveryPermutation) {
    Five permutation{0, 1, 1, 3, 4};
    do {
        Five values = permutation;
        sortFive(values);
        EXPECT_EQ(values, (Five{0, 1, 1, 3, 4}));
    } while (std::next_permutation(permutation.begin(), permutation.end()));
}

TEST(MergeSortRangeTest, SortsOnlyTheGivenRange) {
    Five values{9, 4, 3, 8, 0};
    mergeSortRange(values, 1, 3);
    EXPECT_EQ(values, (Five{9, 3, 4, 8, 0}));
}

TEST(MergeRunsTest, MergesTwoSortedRuns) {
    Five values{2, 5, 9, 1, 5};
    mergeRuns(values, 0, 2, 4);
    EXPECT_EQ(values, (Five{1, 2, 5, 5, 9}));

    Five single{4, 3, 0, 0, 0};
    mergeRuns(single, 0, 0, 1);
    EXPECT_EQ(single, (Five{3, 4, 0, 0, 0}));
}

}  // namespace
