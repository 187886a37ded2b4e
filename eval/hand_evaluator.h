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
    // The evaluators will read card values and suits from table, which must outlive the front:
    // the game's global cardTable, or a table of the caller's own.
    explicit cHandEvaluator(const CardTable& table = cardTable) : m_table(table) {}

    // Creates the four evaluators. Call once before the first evaluateHand.
    void HE_Initialize();

    // The name of the hand in hand[0..4] under the game gameVariant selects, with that game's
    // minimum hand and four-of-a-kind split applied; empty for a losing hand and for an unknown
    // game. For a known game the five codes are left sorted ascending. Allocates nothing.
    // Before HE_Initialize there is no evaluator to ask: every hand is a losing hand and is left
    // untouched.
    std::string_view evaluateHand(std::span<int16_t, 5> hand) const;

    // The same under the game of code variant, whatever game is selected. Reads no global but the
    // card table the front was given, so threads that each own a front and a table may call it
    // while the game changes its selection.
    std::string_view evaluateHand(std::span<int16_t, 5> hand, int32_t variant) const;

private:
    struct Evaluators {
        explicit Evaluators(const CardTable& table)
            : jacksOrBetter(table), tensOrBetter(table), jokerPoker(table), wildPoker(table) {}

        cHE_JacksOrBetter jacksOrBetter;  // 333, 334, 335
        cHE_TensOrBetter tensOrBetter;    // 339
        cHE_JokerPoker jokerPoker;        // 336, 337
        cHE_WildPoker wildPoker;          // 338, 340
    };
    const CardTable& m_table;
    std::optional<Evaluators> m_evaluators;
};
