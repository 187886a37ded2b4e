#pragma once

// One game as the analysis sees it: its deck, a card table of its own with the game's card values
// (wild deuces or natural), an evaluator front reading that table, and the per-credit amount of
// every pay-table row. Immutable once made and independent of the game's globals, so any number of
// threads may use one while the game on screen switches games.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "core/constants.h"
#include "core/games.h"
#include "eval/hand_evaluator.h"
#include "pay/pay_tables.h"

// The largest number of pay classes of any game: its pay-table rows and the losing hands.
inline constexpr int kMaxPayClasses = 12;

// Counts of something per pay class; classes beyond a game's classCount() stay 0.
using PerClass = std::array<int64_t, kMaxPayClasses>;

class GameRules {
public:
    explicit GameRules(const GameInfo& game);
    GameRules(const GameRules&) = delete;
    GameRules& operator=(const GameRules&) = delete;

    const GameInfo& game() const { return m_game; }
    // The number of cards in the deck: codes 0..deckSize()-1.
    int deckSize() const { return m_game.deckMax + 1; }

    // Pay class r < rows().size() is row r of the pay table; the last class, losingClass(), holds
    // every hand the table does not pay.
    std::span<const PayRow> rows() const { return m_rows; }
    int classCount() const { return static_cast<int>(m_rows.size()) + 1; }
    int losingClass() const { return static_cast<int>(m_rows.size()); }
    // The hand name of a class; empty for the losing class.
    std::string_view className(int payClass) const;
    // Credits a class pays for a bet of one credit, as the game's cashier pays them. A pay
    // table is linear in the bet (every payout is the bet times this amount), so a hold's value
    // per credit does not depend on the bet.
    int perCredit(int payClass) const { return m_perCredit[payClass]; }

    // The pay class of five different codes of the deck, named by the game's evaluator front.
    int classify(std::array<int16_t, 5> codes) const;

private:
    const GameInfo& m_game;
    std::span<const PayRow> m_rows;
    std::unique_ptr<const CardTable> m_cards;  // the front keeps a reference to it
    cHandEvaluator m_evaluator;
    std::array<int, kMaxPayClasses> m_perCredit{};
};
