#include "eval/natural_evaluators.h"

#include "eval/merge_sort.h"
#include "eval/natural_checks.h"

HandRank cHE_NaturalDeck::evaluateHand(std::span<int16_t, 5> codes, const CardTable& cards) const {
    sortFive(codes);
    return rankNaturalHand(FiveCards(codes, cards), m_ranking);
}

HandRank cHE_NaturalDeck::whatFlavorOfFourOfAKind(std::span<const int16_t, 5> hand,
                                                  const CardTable& cards) const {
    return natural_checks::whatFlavorOfFourOfAKind(FiveCards(hand, cards));
}
