#pragma once

// The census of a game: how many of all five-card hands of its deck get each hand name.

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

#include "core/games.h"

struct CensusLine {
    std::string_view handName;  // empty for the losing hands
    int64_t count;
};

struct Census {
    // One line per row of the game's pay table, in the table's order, then the losing hands.
    std::vector<CensusLine> lines;
    int64_t total;
};

// Selects the game (so that its deuces are wild or natural as they should be) and names every
// combination of five codes from 0..deckMax through the evaluator front.
Census takeCensus(const GameInfo& game);

// One line per census line, "COUNT<TAB>NAME" with "(none)" for the losing hands, then
// "TOTAL<TAB>N".
void printCensus(std::ostream& out, const Census& census);
