#pragma once

// The evaluator front: the pay class of a hand under the rules and pay table of a game.

#include <cstdint>
#include <optional>
#include <span>

#include "core/game.h"
#include "eval/joker_poker_evaluator.h"
#include "eval/natural_evaluators.h"
#include "eval/wild_poker_evaluator.h"

class cHandEvaluator {
public:
    // Creates the four evaluators. Call once before the first evaluateHand.
    void HE_Initialize();

    // The row of the game's pay table that pays the hand in hand[0..4], with the game's
    // four-of-a-kind split applied; the game's losing class for a hand its table does not pay.
    // The five codes are left sorted ascending. Reads nothing but the hand and the game, so any
    // thread may call it; allocates nothing. Before HE_Initialize there is no evaluator to ask:
    // every hand loses and is left untouched.
    PayClass evaluateHand(std::span<int16_t, 5> hand, const Game& game) const;

    // The hand as the game's evaluator names it, the four-of-a-kind split applied, before the
    // pay table decides whether it pays; HandRank::none before HE_Initialize.
    HandRank rankHand(std::span<int16_t, 5> hand, const Game& game) const;

private:
    struct Evaluators {
        cHE_JacksOrBetter jacksOrBetter;  // 333, 334, 335
        cHE_TensOrBetter tensOrBetter;    // 339
        cHE_JokerPoker jokerPoker;        // 336, 337
        cHE_WildPoker wildPoker;          // 338, 340
    };
    std::optional<Evaluators> m_evaluators;
};
