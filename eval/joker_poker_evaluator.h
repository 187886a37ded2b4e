#pragma once

// The evaluator of Joker Poker and Double Joker Poker: the jokers (codes 52 and 53) are wild, the
// deuces natural. The number of jokers in the hand, not the game, decides the decision order.
// Stateless: one instance serves every hand.

#include <cstdint>
#include <span>
#include <string_view>

#include "eval/card_values.h"

class cHE_JokerPoker {
public:
    // Reads the cards through table, which must outlive the evaluator.
    explicit constexpr cHE_JokerPoker(const CardTable& table = cardTable) : m_table(table) {}

    // The name of the hand, empty for a losing hand. Sorts the five codes ascending in place
    // first. Allocates nothing.
    std::string_view evaluateHand(std::span<int16_t, 5> hand) const;

    // The number of jokers (0..2) in a code-sorted hand, where they can stand only at the end.
    static int countWilds(const FiveCards& hand);

private:
    const CardTable& m_table;
};
