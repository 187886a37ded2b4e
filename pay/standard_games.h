#pragma once

// The eight games with their standard pay tables, each a Game value built once on first use and
// kept for the program's life; any thread may read them.

#include <array>

#include "core/game.h"

// In the order of kGames, the order of the game buttons.
const std::array<Game, kGames.size()>& standardGames();

// The standard game of those rules; info must be an entry of kGames.
const Game& standardGame(const GameInfo& info);

// The standard game of that code, or nullptr for a code outside 333..340.
const Game* findStandardGame(int32_t variant);
