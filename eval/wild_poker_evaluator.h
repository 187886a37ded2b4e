#pragma once

// The evaluator of Deuces Wild and Deuces and Joker: every card whose value is above 13 is wild,
// that is the joker and, while a deuces game is selected, the four deuces (value 16). The number
// of wild cards in the hand, not the game, decides the decision order. Stateless: one instance
// serves every hand of every game.

#include <cstdint>
#include <span>

#include "core/hand_rank.h"
#include "eval/card_values.h"

class cHE_WildPoker {
public:
    // The hand, HandRank::none for a losing hand, reading the cards through cards (the game's
    // card table). Sorts the five codes ascending in place first. Allocates nothing.
    HandRank evaluateHand(std::span<int16_t, 5> hand, const CardTable& cards) const;

    // The number of wild cards (0..5) in the hand.
    static int countWilds(const FiveCards& hand);

private:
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

    static HandRank threeWildsOrder(const FiveCards& hand);
    static HandRank fourWildsOrder(const FiveCards& hand);
};
