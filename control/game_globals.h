#pragma once

// The game in play as the main window's code shares it: the card table the card pictures are
// named from, and the code and deck limit of the selected game. Set by start-up and the game
// selector on the user-interface thread, read there only. The rules below the controller (cards,
// evaluators, pay tables, analysis) never read them: they take the Game they work for as a
// parameter, and their libraries cannot include this header.

#ifndef KELVORY_GAME_GLOBALS_VISIBLE
#error "the game's globals belong to the controller and the windows; take a Game parameter instead"
#endif

#include <cstdint>

#include "core/constants.h"
#include "core/games.h"

// Indexed by card code; filled by buildCardTable. Only the deuces' values ever change afterwards.
extern CardTable cardTable;

// Code of the selected game, 333..340 (see core/games.h).
extern int32_t gameVariant;

// The highest card code that can be dealt in the selected game: 51, 52 or 53.
extern int16_t deckMax;

// Fills cardTable with the 54 cards with natural deuces.
void buildCardTable();

// Gives the four deuces the wild value 16 (every card of value 2 among codes 0..deckMax).
void makeDeucesWild();

// Gives the four deuces their natural value 2 again.
void restoreDeuces();

// Selects a game's rules: sets gameVariant and deckMax and the deuces' values. Pictures and the
// pay-table display are the caller's business.
void selectGame(const GameInfo& game);
