#include "eval/hand_evaluator.h"

void cHandEvaluator::HE_Initialize() {
    m_evaluators.emplace();
}

HandRank cHandEvaluator::rankHand(std::span<int16_t, 5> hand, const Game& game) const {
    if (!m_evaluators)
        return HandRank::none;
    const Evaluators& e = *m_evaluators;
    const CardTable& cards = game.cards();
    switch (game.family()) {
        case HandFamily::jacksOrBetter: {
            const HandRank rank = e.jacksOrBetter.evaluateHand(hand, cards);
            if (rank == HandRank::fourOfAKind && game.splitsFourOfAKind())
                return e.jacksOrBetter.whatFlavorOfFourOfAKind(hand, cards);
            return rank;
        }
        case HandFamily::tensOrBetter:
            return e.tensOrBetter.evaluateHand(hand, cards);
        case HandFamily::joker:
            return e.jokerPoker.evaluateHand(hand, cards);
        case HandFamily::deucesWild:
            return e.wildPoker.evaluateHand(hand, cards);
    }
    return HandRank::none;
}

PayClass cHandEvaluator::evaluateHand(std::span<int16_t, 5> hand, const Game& game) const {
    // The pay table is the game's filter of the evaluators' names: a pair of kings in Double
    // Joker Poker, or two pairs and a pair of kings in the deuces games, have no row and lose.
    return game.classOf(rankHand(hand, game));
}
