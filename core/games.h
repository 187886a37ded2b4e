#pragma once

// The eight games as rules: their codes, names, decks, which evaluator names their hands and
// which cards are wild. A game's pay table and card table join these in its Game value
// (core/game.h).

#include <array>
#include <cstdint>
#include <string_view>

#include "core/card_codes.h"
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

// The evaluator that names a game's hands.
enum class HandFamily : uint8_t {
    jacksOrBetter,  // natural deck, the lowest pair named "Jacks or Better"
    tensOrBetter,   // natural deck, the lowest pair named "Tens or Better"
    joker,          // the jokers wild, the deuces natural
    deucesWild,     // every card above the natural values wild: the jokers and the wild deuces
};

struct GameInfo {
    int32_t variant;
    std::string_view name;  // "Jacks or Better", ...
    int16_t deckMax;        // highest card code dealt
    bool wildDeuces;        // the four deuces carry the wild value 16
    HandFamily family;
    bool splitsFourOfAKind;  // four of a kind is named by its rank: aces, 2-4 or 5 to king
};

// In the order of the game buttons, left to right. Their pictures are named in
// core/picture_catalog.h.
inline constexpr std::array<GameInfo, 8> kGames{{
    {kGameJacksOrBetter, "Jacks or Better", kLastStandardCode, false, HandFamily::jacksOrBetter,
     false},
    {kGameTensOrBetter, "Tens or Better", kLastStandardCode, false, HandFamily::tensOrBetter,
     false},
    {kGameBonusPoker, "Bonus Poker", kLastStandardCode, false, HandFamily::jacksOrBetter, true},
    {kGameDoubleBonusPoker, "Double Bonus Poker", kLastStandardCode, false,
     HandFamily::jacksOrBetter, true},
    {kGameJokerPoker, "Joker Poker", kFirstJokerCode, false, HandFamily::joker, false},
    {kGameDoubleJokerPoker, "Double Joker Poker", kSecondJokerCode, false, HandFamily::joker,
     false},
    {kGameDeucesWild, "Deuces Wild", kLastStandardCode, true, HandFamily::deucesWild, false},
    {kGameDeucesAndJoker, "Deuces and Joker", kFirstJokerCode, true, HandFamily::deucesWild, false},
}};

// The game with that code, or nullptr for a code outside 333..340.
const GameInfo* findGame(int32_t variant);

// The position of the game among kGames, the order of the game buttons.
size_t gameIndex(const GameInfo& game);

// The 54 cards with the values they have in the game: the deuces wild (value 16) in the deuces
// games, natural otherwise.
CardTable cardTableFor(const GameInfo& game);

// Whether the card is wild in the game: the jokers always, the deuces in the deuces games.
constexpr bool isWild(int16_t code, const GameInfo& game) {
    return isJoker(code) || (game.wildDeuces && isDeuce(code));
}
