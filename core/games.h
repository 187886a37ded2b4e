#pragma once

// The eight games: their codes, names, decks and whether the deuces are wild.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/constants.h"

enum GameCode : int32_t {
    kGameJacksOrBetter = 333,
    kGameBonusPoker = 334,
    kGameDoubleBonusPoker = 335,
    kGameJokerPoker = 336,
    kGameDoubleJokerPoker = 337,
    kGameDeucesWild = 338,
    kGameTensOrBetter = 339,
    kGameDeucesAndJoker = 340,
};

struct GameInfo {
    int32_t variant;
    std::string_view name;  // "Jacks or Better", ...
    int16_t deckMax;        // highest card code dealt
    bool wildDeuces;        // the four deuces carry the wild value 16
};

// In the order of the game buttons, left to right. Their pictures are named in
// core/picture_catalog.h.
inline constexpr std::array<GameInfo, 8> kGames{{
    {kGameJacksOrBetter, "Jacks or Better", 51, false},
    {kGameTensOrBetter, "Tens or Better", 51, false},
    {kGameBonusPoker, "Bonus Poker", 51, false},
    {kGameDoubleBonusPoker, "Double Bonus Poker", 51, false},
    {kGameJokerPoker, "Joker Poker", 52, false},
    {kGameDoubleJokerPoker, "Double Joker Poker", 53, false},
    {kGameDeucesWild, "Deuces Wild", 51, true},
    {kGameDeucesAndJoker, "Deuces and Joker", 52, true},
}};

// The game with that code, or nullptr for a code outside 333..340.
const GameInfo* findGame(int32_t variant);

// A card table of the layout of buildCardTable with the card values of that game: the deuces
// wild (value 16) in the deuces games, natural otherwise. Touches no global.
CardTable cardTableFor(const GameInfo& game);

// Gives the four deuces the wild value 16 (every card of value 2 among codes 0..deckMax).
void makeDeucesWild();

// Gives the four deuces (codes 48..51) their natural value 2 again.
void restoreDeuces();

// Selects a game for the rules: sets gameVariant and deckMax and the deuces' values.
// Pictures and pay-table display are the caller's business.
void selectGame(const GameInfo& game);
