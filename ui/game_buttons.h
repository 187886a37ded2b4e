#pragma once

#include <array>
#include <string_view>

#include "core/games.h"

// The names of a game button: its control and its pictures "buttons/<picture>.gif" (normal look)
// and "buttons/<picture>-down.gif" (pressed look).
struct GameButtonNames {
    std::string_view control;
    std::string_view picture;
};

// In the order of kGames, which is the order of the buttons from left to right.
inline constexpr std::array<GameButtonNames, kGames.size()> kGameButtonNames{{
    {"picJacksOrBetter", "JacksOrBetter"},
    {"picTensOrBetter", "TensOrBetter"},
    {"picBonusPoker", "BonusPoker"},
    {"picDoubleBonusPoker", "2xBonusPoker"},
    {"picJokerPoker", "JokerPoker"},
    {"picDoubleJokerPoker", "2xJokerPoker"},
    {"picDeucesWild", "DeucesWild"},
    {"picDeucesAndJoker", "2sAndJokers"},
}};
