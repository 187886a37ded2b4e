#pragma once

// The tables of each game, built once per test program and shared by its tests, and a
// slow reference that values holds by playing out every draw.

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "analysis/game_tables.h"
#include "analysis/hold_values.h"
#include "core/game.h"
#include "tests/eval/eval_fixture.h"

// The tables of the game, built on first use.
const GameTables& tablesOf(const GameInfo& game);

// Calls visit with the pay class of the final hand of every draw to the hold (bit p = position p
// kept) of the deal, each possible draw once, named by an evaluator of its own.
void forEveryFinalHand(const Game& game, const Deal& dealt, uint8_t heldMask,
                       const std::function<void(PayClass)>& visit);

// A hold valued by enumerating every draw and naming every final hand through an evaluator
// front and cashier of its own: what the analysis must agree with.
struct ReferenceHold {
    uint8_t heldMask = 0;
    int64_t totalPay = 0;
    int64_t drawCount = 0;
    std::map<std::string_view, int64_t> outcomes;  // by hand name, "" for the losing hands
};

// All 32 holds of the deal, best first: higher value, then fewer cards kept, then lower mask; paid
// per credit by the game's table.
std::vector<ReferenceHold> referenceHolds(const Game& game, const Deal& dealt);
