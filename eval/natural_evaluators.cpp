#include "eval/natural_evaluators.h"

#include "eval/merge_sort.h"
#include "eval/natural_checks.h"

std::string_view cHE_NaturalDeck::evaluateHand(std::span<int16_t, 5> codes) const {
    sortFive(codes);
    return rankNaturalHand(FiveCards(codes, m_table), m_ranking);
}

std::string_view cHE_NaturalDeck::whatFlavorOfFourOfAKind(std::span<const int16_t, 5> hand) const {
    return natural_checks::whatFlavorOfFourOfAKind(FiveCards(hand, m_table));
}
