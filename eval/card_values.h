#pragma once

// How an evaluator reads a hand: five card codes, looked up in cardTable afresh on every read so
// that the deuces' current values (wild or natural) always count.

#include <array>
#include <cstdint>
#include <span>

#include "core/constants.h"
#include "eval/merge_sort.h"

// The five cards of a hand, read only. Every code must lie in 0..53.
using FiveCards = std::span<const int16_t, 5>;

// The five card values of a hand, in an order of the reader's choosing.
using ValueList = std::array<int16_t, 5>;

inline constexpr int16_t kAce = 1;
inline constexpr int16_t kTen = 10;
inline constexpr int16_t kJack = 11;
inline constexpr int16_t kQueen = 12;
inline constexpr int16_t kKing = 13;
// The value an ace takes when it plays high in a straight.
inline constexpr int16_t kAceHigh = 14;
// Every card of a higher value is wild.
inline constexpr int16_t kHighestNaturalValue = 13;

inline int16_t valueOf(int16_t code) {
    return cardTable[code].getValue();
}
inline int16_t suitOf(int16_t code) {
    return cardTable[code].getSuit();
}

// The values of the five cards, ascending.
inline ValueList sortedValues(FiveCards hand) {
    ValueList values{valueOf(hand[0]), valueOf(hand[1]), valueOf(hand[2]), valueOf(hand[3]),
                     valueOf(hand[4])};
    sortFive(values);
    return values;
}

// The values of the five cards with every ace counted as 14, ascending.
inline ValueList sortedValuesAcesHigh(FiveCards hand) {
    ValueList values = sortedValues(hand);
    for (int16_t& value : values) {
        if (value == kAce)
            value = kAceHigh;
    }
    sortFive(values);
    return values;
}
