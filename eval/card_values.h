#pragma once

// How an evaluator reads a hand: five card codes and the card table that gives them their values
// and suits, read when the hand is evaluated, so that the deuces' current values (wild or
// natural) always count.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/card_codes.h"
#include "core/constants.h"
#include "eval/merge_sort.h"

// The five card values of a hand, in an order of the reader's choosing.
using ValueList = std::array<int16_t, 5>;

// The five cards of a hand, read only, with the card table they are read through: the table of
// the game being played, which gives the deuces their values in that game. Every code must lie
// in 0..53; the codes and the table must outlive the view, and neither may change
// while it is in use: the view sorts the five values once, when it is made, for every check to
// share.
class FiveCards {
public:
    FiveCards(std::span<const int16_t, 5> codes, const CardTable& table)
        : m_codes(codes),
          m_table(&table),
          m_sortedValues{valueAt(0), valueAt(1), valueAt(2), valueAt(3), valueAt(4)} {
        sortFive(m_sortedValues);
    }

    int16_t operator[](size_t position) const { return m_codes[position]; }
    int16_t valueAt(size_t position) const { return card(position).getValue(); }
    int16_t suitAt(size_t position) const { return card(position).getSuit(); }
    // The values of the five cards, ascending.
    const ValueList& sortedValues() const { return m_sortedValues; }

private:
    const cCard& card(size_t position) const { return (*m_table)[m_codes[position]]; }

    std::span<const int16_t, 5> m_codes;
    const CardTable* m_table;
    ValueList m_sortedValues;
};

// The values of the five cards, ascending.
inline ValueList sortedValues(const FiveCards& hand) {
    return hand.sortedValues();
}

// The values of the five cards with every ace counted as 14, ascending. The aces lead the
// ascending list, so counting them high moves them behind the naturals and ahead of the wild
// values (15 and 16): the list stays sorted without sorting it again.
inline ValueList sortedValuesAcesHigh(const FiveCards& hand) {
    const ValueList& values = hand.sortedValues();
    size_t aces = 0;
    while (aces < values.size() && values[aces] == kAce)
        ++aces;
    ValueList rewritten{};
    size_t next = 0;
    size_t from = aces;
    while (from < values.size() && values[from] < kAceHigh)
        rewritten[next++] = values[from++];
    for (size_t ace = 0; ace < aces; ++ace)
        rewritten[next++] = kAceHigh;
    while (from < values.size())
        rewritten[next++] = values[from++];
    return rewritten;
}
