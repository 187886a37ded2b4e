#pragma once

// One row of an evaluator's table of cases: a hand in card notation and the name it must get.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string_view>

#include "card_notation.h"
#include "core/constants.h"
#include "eval/hand_names.h"

struct HandCase {
    std::string_view cards;
    std::string_view expected;
};

inline void PrintTo(const HandCase& c, std::ostream* os) {
    *os << c.cards;
}

// The evaluator, reading the cards through that table, names the hand as expected and leaves its
// five codes in ascending order.
template <typename Evaluator>
void expectNamedAndSorted(const Evaluator& evaluator, const CardTable& cards, const HandCase& c) {
    FiveCodes hand = handOf(c.cards);
    FiveCodes sorted = hand;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(handName(evaluator.evaluateHand(hand, cards)), c.expected);
    EXPECT_EQ(hand, sorted);
}
