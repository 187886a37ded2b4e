#include "eval/natural_evaluators.h"

#include "eval/merge_sort.h"
#include "eval/natural_checks.h"

std::string_view cHE_NaturalDeck::evaluateHand(std::span<int16_t, 5> hand) const {
    sortFive(hand);
    return rankNaturalHand(hand, m_ranking);
}

std::string_view cHE_NaturalDeck::whatFlavorOfFourOfAKind(FiveCards hand) const {
    return natural_checks::whatFlavorOfFourOfAKind(hand);
}
