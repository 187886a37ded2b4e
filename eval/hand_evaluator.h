#pragma once

// The evaluator front: names a hand under the rules of the selected game.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "eval/joker_poker_evaluator.h"
#include "eval/natural_evaluators.h"
#include "eval/wild_poker_evaluator.h"

class cHandEvaluator {
public:
    // Creates the four evaluators. Call once before the first evaluateHand.
    void HE_Initialize();

    // The name of the hand in hand[0..4] under the game gameVariant selects, with that game's
    // minimum hand and four-of-a-kind split applied; empty for a losing hand and for an unknown
    // game. For a known game the five codes are left sorted ascending. Allocates nothing.
    // Before HE_Initialize there is no evaluator to ask: every hand is a losing hand and is left
    // untouched.
    std::string_view evaluateHand(std::span<int16_t, 5> hand) const;

private:
    struct Evaluators {
        cHE_JacksOrBetter jacksOrBetter;  // 333, 334, 335
        cHE_TensOrBetter tensOrBetter;    // 339
        cHE_JokerPoker jokerPoker;        // 336, 337
        cHE_WildPoker wildPoker;          // 338, 340
    };
    std::optional<Evaluators> m_evaluators;
};
