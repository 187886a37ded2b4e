#pragma once

// The card code layout, named once: every card of the game is a code from 0 to 53. The threes to
// kings come first, eleven per suit in suit order (spades, hearts, diamonds, clubs); then the four
// aces, the four deuces and the two jokers, each group in suit order. Every other part of the game
// reads a code's value and suit through the functions here.

#include <cstdint>

// Card values: 1 = ace, 2..10, 11 = jack, 12 = queen, 13 = king, 15 and 16 the two jokers. A deuce
// of a game with wild deuces takes the wild value 16.
inline constexpr int16_t kAce = 1;
inline constexpr int16_t kNaturalDeuceValue = 2;
inline constexpr int16_t kThree = 3;
inline constexpr int16_t kFive = 5;
inline constexpr int16_t kTen = 10;
inline constexpr int16_t kJack = 11;
inline constexpr int16_t kQueen = 12;
inline constexpr int16_t kKing = 13;
// The value an ace takes when it plays high in a straight; no card carries it.
inline constexpr int16_t kAceHigh = 14;
// Every card of a higher value is wild.
inline constexpr int16_t kHighestNaturalValue = kKing;
inline constexpr int16_t kFirstJokerValue = 15;
inline constexpr int16_t kWildValue = 16;

// Suits: 1..4 = spades, hearts, diamonds, clubs; the jokers have a suit of their own.
inline constexpr int16_t kSpades = 1;
inline constexpr int16_t kHearts = 2;
inline constexpr int16_t kDiamonds = 3;
inline constexpr int16_t kClubs = 4;
inline constexpr int16_t kFirstSuit = kSpades;
inline constexpr int16_t kSuitCount = 4;
inline constexpr int16_t kJokerSuit = 14;

// Codes.
inline constexpr int16_t kRanksPerSuit = kKing - kThree + 1;  // three to king
inline constexpr int16_t kFirstAceCode = kSuitCount * kRanksPerSuit;
inline constexpr int16_t kFirstDeuceCode = kFirstAceCode + kSuitCount;
inline constexpr int16_t kLastDeuceCode = kFirstDeuceCode + kSuitCount - 1;
inline constexpr int16_t kFirstJokerCode = kFirstDeuceCode + kSuitCount;
inline constexpr int16_t kSecondJokerCode = kFirstJokerCode + 1;
// The highest code of the 52 standard cards, and the number of codes.
inline constexpr int16_t kLastStandardCode = kFirstJokerCode - 1;
inline constexpr int kCardCount = kSecondJokerCode + 1;

constexpr bool isJoker(int16_t code) {
    return code >= kFirstJokerCode;
}

constexpr bool isDeuce(int16_t code) {
    return code >= kFirstDeuceCode && code <= kLastDeuceCode;
}

// The natural value of a card (a deuce is 2 here, whatever the game), 15 or 16 for the jokers.
constexpr int16_t rankOf(int16_t code) {
    if (isJoker(code))
        return static_cast<int16_t>(kFirstJokerValue + (code - kFirstJokerCode));
    if (isDeuce(code))
        return kNaturalDeuceValue;
    if (code >= kFirstAceCode)
        return kAce;
    return static_cast<int16_t>(kThree + code % kRanksPerSuit);
}

// The suit of a card: 1..4, kJokerSuit for the jokers.
constexpr int16_t suitOf(int16_t code) {
    if (isJoker(code))
        return kJokerSuit;
    if (code >= kFirstAceCode)
        return static_cast<int16_t>(kFirstSuit + (code - kFirstAceCode) % kSuitCount);
    return static_cast<int16_t>(kFirstSuit + code / kRanksPerSuit);
}

// The code of the standard card of natural value 1..13 and suit 1..4.
constexpr int16_t codeOf(int16_t value, int16_t suit) {
    const int16_t suitIndex = static_cast<int16_t>(suit - kFirstSuit);
    if (value == kAce)
        return static_cast<int16_t>(kFirstAceCode + suitIndex);
    if (value == kNaturalDeuceValue)
        return static_cast<int16_t>(kFirstDeuceCode + suitIndex);
    return static_cast<int16_t>(suitIndex * kRanksPerSuit + value - kThree);
}

static_assert(codeOf(kKing, 1) == 10 && codeOf(kAce, 4) == 47 &&
              codeOf(kNaturalDeuceValue, 2) == 49);
static_assert(rankOf(39) == 9 && suitOf(39) == 4 && kCardCount == 54);
