#include "eval/hand_evaluator.h"

#include "core/constants.h"
#include "core/games.h"
#include "eval/hand_names.h"

using namespace hand_names;

void cHandEvaluator::HE_Initialize() {
    m_evaluators.emplace(m_table);
}

std::string_view cHandEvaluator::evaluateHand(std::span<int16_t, 5> hand) const {
    return evaluateHand(hand, gameVariant);
}

std::string_view cHandEvaluator::evaluateHand(std::span<int16_t, 5> hand, int32_t variant) const {
    if (!m_evaluators)
        return kNone;
    const Evaluators& e = *m_evaluators;
    switch (variant) {
        case kGameJacksOrBetter:
            return e.jacksOrBetter.evaluateHand(hand);
        case kGameTensOrBetter:
            return e.tensOrBetter.evaluateHand(hand);
        case kGameBonusPoker:
        case kGameDoubleBonusPoker: {
            const std::string_view name = e.jacksOrBetter.evaluateHand(hand);
            return name == kFourOfAKind ? e.jacksOrBetter.whatFlavorOfFourOfAKind(hand) : name;
        }
        case kGameJokerPoker:
            return e.jokerPoker.evaluateHand(hand);
        case kGameDoubleJokerPoker: {
            const std::string_view name = e.jokerPoker.evaluateHand(hand);
            return name == kKingsOrBetter ? kNone : name;
        }
        case kGameDeucesWild:
        case kGameDeucesAndJoker: {
            const std::string_view name = e.wildPoker.evaluateHand(hand);
            return name == kTwoPair || name == kKingsOrBetter ? kNone : name;
        }
        default:
            return kNone;
    }
}
