#pragma once

// The evaluator of Joker Poker and Double Joker Poker: the jokers (codes 52 and 53) are wild, the
// deuces natural. The number of jokers in the hand, not the game, decides the decision order.
// Stateless: one instance serves every hand of every game.

#include <cstdint>
#include <span>

#include "core/hand_rank.h"
#include "eval/card_values.h"

class cHE_JokerPoker {
public:
    // The hand, HandRank::none for a losing hand, reading the cards through cards (the game's
    // card table). Sorts the five codes ascending in place first. Allocates nothing.
    HandRank evaluateHand(std::span<int16_t, 5> hand, const CardTable& cards) const;

    // The number of jokers (0..2) in a code-sorted hand, where they can stand only at the end.
    static int countWilds(const FiveCards& hand);
};
