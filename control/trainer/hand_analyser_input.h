#pragma once

// A hand as a player types it in the hand analyser: up to five card names of the game's deck
// ("As Ks Qs Js Ts", "10h jk 2♣"), separated by spaces or commas.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/games.h"

struct TypedHand {
    std::vector<int16_t> cards;          // in the order typed; empty when there is a problem
    std::optional<std::string> problem;  // why the text is not part of a hand of the game
};

// Whether the player has finished the text, or may still be typing its last card.
enum class Typing { underWay, finished };

// Reads the text as at most five different cards of the game's deck. The problem names the first
// token at fault: a name that is no card, a card typed twice, a card the game's deck lacks (a
// joker), or a sixth card. Fewer than five cards, none for an empty text, are no problem. While
// the typing is under way, a rank alone at the end ("K", "10") is a card begun: it is left out.
TypedHand readTypedHand(std::string_view text, const GameInfo& game, Typing typing);
