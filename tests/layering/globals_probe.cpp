// Built only by the layering tests: a source that reads the game's globals, compiled as a part of
// one library or another.

#include "control/game_globals.h"

int selectedGame() {
    return gameVariant;
}
