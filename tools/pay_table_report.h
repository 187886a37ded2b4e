#pragma once

// The rows of a game's pay table, as kelvory-analyze prints them.

#include <ostream>

#include "core/game.h"

// "NAME<TAB>PER_CREDIT" for each row of the game's table, in order.
void printPayTable(std::ostream& out, const Game& game);
