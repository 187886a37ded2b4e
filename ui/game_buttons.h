#pragma once

#include <array>
#include <string_view>

#include "core/games.h"

// The control names of the game buttons, in the order of kGames, which is the order of the
// buttons from left to right. Their pictures are named in core/picture_catalog.h.
inline constexpr std::array<std::string_view, kGames.size()> kGameButtonNames{
    "picJacksOrBetter", "picTensOrBetter",     "picBonusPoker", "picDoubleBonusPoker",
    "picJokerPoker",    "picDoubleJokerPoker", "picDeucesWild", "picDeucesAndJoker",
};
