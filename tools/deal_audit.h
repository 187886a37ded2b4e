#pragma once

// Checks that the dealer's cards are uniform: plays games through the real dealer and tests the
// frequency of every card code against the uniform distribution.

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "tools/chi_square.h"

struct AuditLine {
    std::string_view source;  // "dealt", "hand1-drawn", "hand2-drawn", "hand3-drawn"
    ChiSquareResult result;
};

// Plays `games` (1 or more) deals of the game, each followed by a draw with nothing
// held. Tests the five dealt cards of every deal, and each hand's five drawn cards, over the
// codes 0..deckMax. Uses the game's own random draw as it is seeded.
std::vector<AuditLine> auditDeals(const Game& game, int64_t games);

// A header line, then one line per source: "SOURCE<TAB>CHI_SQUARE<TAB>DF<TAB>P_VALUE".
void printAudit(std::ostream& out, const std::vector<AuditLine>& lines);
