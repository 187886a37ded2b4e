#pragma once

// The evaluators of the games without wild cards: Jacks or Better (also serving Bonus Poker and
// Double Bonus Poker) and Tens or Better. One algorithm; the two differ only in the lowest paying
// pair and its name. Stateless: one instance serves every hand.

#include <cstdint>
#include <span>
#include <string_view>

#include "eval/card_values.h"
#include "eval/natural_ranking.h"

class cHE_NaturalDeck {
public:
    // The name of the hand, empty for a losing hand. Sorts the five codes ascending in place
    // first. Allocates nothing.
    std::string_view evaluateHand(std::span<int16_t, 5> hand) const;

    // For a four-of-a-kind hand in any order: "Four Aces", "Four of a Kind - 2,3,4" or
    // "Four of a Kind - 5 to K".
    std::string_view whatFlavorOfFourOfAKind(std::span<const int16_t, 5> hand) const;

protected:
    // Reads the cards through table, which must outlive the evaluator.
    constexpr cHE_NaturalDeck(const NaturalRanking& ranking, const CardTable& table)
        : m_ranking(ranking), m_table(table) {}

private:
    const NaturalRanking& m_ranking;
    const CardTable& m_table;
};

class cHE_JacksOrBetter : public cHE_NaturalDeck {
public:
    explicit constexpr cHE_JacksOrBetter(const CardTable& table = cardTable)
        : cHE_NaturalDeck(kJacksOrBetterRanking, table) {}
};

class cHE_TensOrBetter : public cHE_NaturalDeck {
public:
    explicit constexpr cHE_TensOrBetter(const CardTable& table = cardTable)
        : cHE_NaturalDeck(kTensOrBetterRanking, table) {}
};
