#pragma once

// One game as a value: its rules, the card table that gives its cards their values (wild or
// natural deuces) and its pay table. Immutable once made, copied cheaply (well under a kilobyte),
// and safe to read from any number of threads at once. A hand's result travels as its pay class,
// the row of the game's pay table that pays it; names are looked up only where they are shown.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/constants.h"
#include "core/games.h"
#include "core/hand_rank.h"

// A row of a game's pay table, 0 for the strongest hand, or the losing class after the last row.
enum class PayClass : uint8_t {};

constexpr size_t indexOf(PayClass payClass) {
    return static_cast<size_t>(payClass);
}

// The most rows of any pay table, and so the most pay classes with the losing hands.
inline constexpr int kMaxPayRows = 11;
inline constexpr int kMaxPayClasses = kMaxPayRows + 1;

struct PayLine {
    HandRank hand;
    int32_t perCredit;  // a bet of b credits wins b times this

    bool operator==(const PayLine&) const = default;
};

class Game {
public:
    // The game of those rules (an entry of kGames, which outlives every game) paying by rows,
    // strongest hand first: at most kMaxPayRows rows, each naming a different winning hand.
    // Throws std::invalid_argument otherwise.
    Game(const GameInfo& info, std::span<const PayLine> rows);

    const GameInfo& info() const { return *m_info; }
    int32_t code() const { return m_info->variant; }
    std::string_view name() const { return m_info->name; }
    // The highest code dealt, and the number of cards in the deck: codes 0..deckSize()-1.
    int16_t deckMax() const { return m_info->deckMax; }
    int deckSize() const { return m_info->deckMax + 1; }
    bool wildDeuces() const { return m_info->wildDeuces; }
    HandFamily family() const { return m_info->family; }
    bool splitsFourOfAKind() const { return m_info->splitsFourOfAKind; }

    // Every card with the value and suit it has in this game.
    const CardTable& cards() const { return m_cards; }

    // The pay table, strongest hand first.
    std::span<const PayLine> rows() const { return {m_rows.data(), m_rowCount}; }
    // The rows and the losing class.
    int classCount() const { return m_rowCount + 1; }
    PayClass losingClass() const { return PayClass{m_rowCount}; }
    bool pays(PayClass payClass) const { return payClass != losingClass(); }

    // The row that pays the hand; the losing class for a hand the table does not pay.
    PayClass classOf(HandRank hand) const { return m_classOf[static_cast<size_t>(hand)]; }
    // The hand a row pays; HandRank::none for the losing class.
    HandRank handOf(PayClass payClass) const;
    // What the class pays for one credit; 0 for the losing class.
    int32_t perCredit(PayClass payClass) const { return m_perCredit[indexOf(payClass)]; }
    // What each class pays for one credit, by class index; 0 for the losing class and beyond it,
    // so a sum over every class needs no bound.
    const std::array<int32_t, kMaxPayClasses>& perCreditByClass() const { return m_perCredit; }

    // The same rules and the same amounts.
    bool operator==(const Game& other) const;
    // The same rules and the same hands in the same rows, whatever each row pays: every analysis
    // table of one game serves the other.
    bool hasRowsOf(const Game& other) const;

private:
    const GameInfo* m_info;
    CardTable m_cards;
    std::array<PayLine, kMaxPayRows> m_rows{};
    uint8_t m_rowCount = 0;
    std::array<PayClass, kHandRankCount> m_classOf{};
    std::array<int32_t, kMaxPayClasses> m_perCredit{};
};

// Whether the card is wild in the game: the jokers always, the deuces in the deuces games.
inline bool isWild(int16_t code, const Game& game) {
    return isWild(code, game.info());
}
