#pragma once

// The evaluators of the games without wild cards: Jacks or Better (also serving Bonus Poker and
// Double Bonus Poker) and Tens or Better. One algorithm; the two differ only in the lowest paying
// pair and its name. Stateless: one instance serves every hand of every game.

#include <cstdint>
#include <span>

#include "core/hand_rank.h"
#include "eval/card_values.h"
#include "eval/natural_ranking.h"

class cHE_NaturalDeck {
public:
    // The hand, HandRank::none for a losing hand, reading the cards through cards (the game's
    // card table). Sorts the five codes ascending in place first. Allocates nothing.
    HandRank evaluateHand(std::span<int16_t, 5> hand, const CardTable& cards) const;

    // For a four-of-a-kind hand in any order: four aces, four of 2 to 4 or four of 5 to king.
    HandRank whatFlavorOfFourOfAKind(std::span<const int16_t, 5> hand,
                                     const CardTable& cards) const;

protected:
    explicit constexpr cHE_NaturalDeck(const NaturalRanking& ranking) : m_ranking(ranking) {}

private:
    const NaturalRanking& m_ranking;
};

class cHE_JacksOrBetter : public cHE_NaturalDeck {
public:
    constexpr cHE_JacksOrBetter() : cHE_NaturalDeck(kJacksOrBetterRanking) {}
};

class cHE_TensOrBetter : public cHE_NaturalDeck {
public:
    constexpr cHE_TensOrBetter() : cHE_NaturalDeck(kTensOrBetterRanking) {}
};
