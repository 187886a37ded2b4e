#pragma once

// The evaluator of Deuces Wild and Deuces and Joker: every card whose value is above 13 is wild,
// that is the joker and, while a deuces game is selected, the four deuces (value 16). The number
// of wild cards in the hand, not the game, decides the decision order. Stateless: one instance
// serves every hand.

#include <cstdint>
#include <span>
#include <string_view>

#include "eval/card_values.h"

class cHE_WildPoker {
public:
    // Reads the cards through table, which must outlive the evaluator.
    explicit constexpr cHE_WildPoker(const CardTable& table = cardTable) : m_table(table) {}

    // The name of the hand, empty for a losing hand. Sorts the five codes ascending in place
    // first. Allocates nothing.
    std::string_view evaluateHand(std::span<int16_t, 5> hand) const;

    // The number of wild cards (0..5) in the hand.
    static int countWilds(const FiveCards& hand);

private:
    const CardTable& m_table;

    // Checks of a code-sorted hand with three wild cards, whose natural cards stand at positions
    // 0 and 1; each is false with fewer than three wild cards.
    static bool isWildRoyalThreeWilds(const FiveCards& hand);
    static bool isFiveOfAKindThreeWilds(const FiveCards& hand);
    static bool isFlushThreeWilds(const FiveCards& hand);
    static bool isStraightThreeWilds(const FiveCards& hand);
    static bool isStraightFlushThreeWilds(const FiveCards& hand);

    // Checks of a code-sorted hand with four wild cards.
    static bool isFourDeuces(const FiveCards& hand);
    static bool isWildRoyalFourWilds(const FiveCards& hand);

    static std::string_view threeWildsOrder(const FiveCards& hand);
    static std::string_view fourWildsOrder(const FiveCards& hand);
};
