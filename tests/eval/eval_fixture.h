#pragma once

// Helpers for the evaluators' tests: the card table of a game and readable test names.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "core/games.h"

// The card table of the game of that code: the deuces carry the values that game gives them.
inline CardTable cardsOfGame(int32_t variant) {
    return cardTableFor(*findGame(variant));
}

// Names a game in test output.
inline void PrintTo(const GameInfo& game, std::ostream* os) {
    *os << game.name;
}

// The game's name as a test name: its words joined, each capitalised ("DeucesAndJoker").
inline std::string gameTestName(const ::testing::TestParamInfo<GameInfo>& info) {
    std::string name;
    bool wordStart = true;
    for (const char c : info.param.name) {
        if (c == ' ') {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    return name;
}
