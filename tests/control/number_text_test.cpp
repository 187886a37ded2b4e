#include "control/number_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct NumberCase {
    std::string text;
    std::optional<int32_t> value;  // nothing: not a number, or too large for 32 bits
    bool number = true;            // passes the number test
};

class NumberTextTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, TestsAndConverts) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(isNumber(c.text), c.number) << '"' << c.text << '"';
    EXPECT_EQ(toInt32(c.text), c.value) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(WholeNumbers, NumberTextTest,
                         ::testing::Values(NumberCase{"500", 500}, NumberCase{"0", 0},
                                           NumberCase{"-20", -20}, NumberCase{"+7", 7},
                                           NumberCase{"  42  ", 42}, NumberCase{"\t9\t", 9},
                                           NumberCase{"007", 7}, NumberCase{"100000", 100000},
                                           NumberCase{"2147483647", 2147483647},
                                           NumberCase{"-2147483648", -2147483647 - 1},
                                           NumberCase{"000000000000000000012", 12}));

INSTANTIATE_TEST_SUITE_P(FractionsRoundHalfToEven, NumberTextTest,
                         ::testing::Values(NumberCase{"12.5", 12}, NumberCase{"13.5", 14},
                                           NumberCase{"0.5", 0}, NumberCase{"1.5", 2},
                                           NumberCase{"-2.5", -2}, NumberCase{"-3.5", -4},
                                           NumberCase{"2.50001", 3}, NumberCase{"2.4999", 2},
                                           NumberCase{"12.", 12}, NumberCase{".5", 0},
                                           NumberCase{".6", 1}, NumberCase{"-0.4", 0},
                                           NumberCase{"2147483647.4", 2147483647}));

INSTANTIATE_TEST_SUITE_P(Exponents, NumberTextTest,
                         ::testing::Values(NumberCase{"1e5", 100000}, NumberCase{"1E5", 100000},
                                           NumberCase{"2.5e1", 25}, NumberCase{"25e-1", 2},
                                           NumberCase{"35e-1", 4}, NumberCase{"1e+3", 1000},
                                           NumberCase{"1e-400", 0},
                                           NumberCase{"0e999999999999999999999", 0},
                                           NumberCase{"-1.5e0", -2}));

INSTANTIATE_TEST_SUITE_P(TooLargeFor32Bits, NumberTextTest,
                         ::testing::Values(NumberCase{"2147483648", std::nullopt},
                                           NumberCase{"-2147483649", std::nullopt},
                                           NumberCase{"2147483647.5", std::nullopt},
                                           NumberCase{"99999999999999999999", std::nullopt},
                                           NumberCase{"1e10", std::nullopt},
                                           NumberCase{"1e999999999999999999999", std::nullopt}));

INSTANTIATE_TEST_SUITE_P(
    NotNumbers, NumberTextTest,
    ::testing::Values(
        NumberCase{"", std::nullopt, false}, NumberCase{"   ", std::nullopt, false},
        NumberCase{"abc", std::nullopt, false}, NumberCase{"12abc", std::nullopt, false},
        NumberCase{"1 000", std::nullopt, false}, NumberCase{"1,000", std::nullopt, false},
        NumberCase{"-", std::nullopt, false}, NumberCase{".", std::nullopt, false},
        NumberCase{"+-1", std::nullopt, false}, NumberCase{"1e", std::nullopt, false},
        NumberCase{"e5", std::nullopt, false}, NumberCase{"1.2.3", std::nullopt, false},
        NumberCase{"0x10", std::nullopt, false}, NumberCase{"inf", std::nullopt, false},
        NumberCase{"- 5", std::nullopt, false}));

}  // namespace
