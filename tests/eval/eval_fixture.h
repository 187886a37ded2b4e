#pragma once

// A fixture base that builds the card table and selects a game, so that the deuces carry the
// values that game gives them.

#include <gtest/gtest.h>

#include <ostream>

#include "core/constants.h"
#include "core/games.h"

inline void selectGameForTest(int32_t variant) {
    buildCardTable();
    selectGame(*findGame(variant));
}

// Names a game in test output.
inline void PrintTo(const GameInfo& game, std::ostream* os) {
    *os << game.name;
}
