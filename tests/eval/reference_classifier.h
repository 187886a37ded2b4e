#pragma once

// A slow, plainly written classifier to check the evaluators against. Every wild card takes the
// place of every card of the standard deck in turn (a card already in the hand included), each
// resulting five cards are named by the textbook rules, and the name that stands highest in the
// game's pay table wins; a name the table does not list loses. On top of that come the game's
// own hands: "Five Wild" when all five cards are wild and "Four Deuces" when a deuces game's hand
// holds exactly the four deuces. It decodes card codes by itself and never reads the card table.

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "card_notation.h"
#include "core/games.h"

class ReferenceClassifier {
public:
    explicit ReferenceClassifier(const GameInfo& game) : m_game(game) {}

    // The name of the hand under the game's rules; the empty name for a losing hand.
    std::string_view classify(const FiveCodes& hand);

private:
    struct Card {
        int value;  // 1 = ace .. 13 = king
        int suit;   // 1..4
    };

    bool isWild(int16_t code) const;
    std::string_view bestName(const Card* naturals, int naturalCount, int wilds,
                              bool fourDeuces) const;
    std::string_view nameOf(const Card (&cards)[5], int wilds) const;
    int payRank(std::string_view name) const;

    const GameInfo& m_game;
    // Results by what decides them: the natural values, whether the natural cards share a suit,
    // the wild count and whether the hand holds exactly the four deuces.
    std::unordered_map<uint64_t, std::string_view> m_memo;
};
