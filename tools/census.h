#pragma once

// The census of a game: how many of all five-card hands of its deck get each hand name.

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

#include "core/game.h"

struct CensusLine {
    std::string_view handName;  // empty for the losing hands
    int64_t count;
};

struct Census {
    // One line per row of the game's pay table, in the table's order, then the losing hands.
    std::vector<CensusLine> lines;
    int64_t total;
};

// Names every combination of five codes of the game's deck through the evaluator front.
Census takeCensus(const Game& game);

// One line per census line, "COUNT<TAB>NAME" with "(none)" for the losing hands, then
// "TOTAL<TAB>N".
void printCensus(std::ostream& out, const Census& census);
