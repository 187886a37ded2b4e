#pragma once

// The globals shared by the whole game: the card table, the selected game and its deck limit,
// and the random card draw. All of them are used on the user-interface thread only.

#include <array>
#include <cstdint>

#include "core/card.h"

// Card codes: 0..43 are the threes to kings, eleven per suit in suit order (code = 11 * (suit - 1)
// + value - 3); 44..47 the aces of suits 1..4; 48..51 the deuces of suits 1..4; 52 the joker of
// value 15 and 53 the joker of value 16.
inline constexpr int kCardCount = 54;
inline constexpr int16_t kFirstDeuceCode = 48;
inline constexpr int16_t kLastDeuceCode = 51;
inline constexpr int16_t kNaturalDeuceValue = 2;
inline constexpr int16_t kWildValue = 16;
inline constexpr int16_t kJokerSuit = 14;

using CardTable = std::array<cCard, kCardCount>;

// Indexed by card code; filled by buildCardTable. Only the deuces' values ever change afterwards.
extern CardTable cardTable;

// Code of the selected game, 333..340 (see games.h).
extern int32_t gameVariant;

// The highest card code that can be dealt in the selected game: 51, 52 or 53.
extern int16_t deckMax;

// Fills cardTable with the 54 cards in the layout above, with natural deuces.
void buildCardTable();

// The 54 cards in the layout above, with natural deuces, in a table of the caller's own.
CardTable makeCardTable();

// Returns a code from 0 to maxCode inclusive, every code equally likely (0 for maxCode <= 0).
// The generator is seeded once from the system's entropy source, and the current time is mixed
// into its state before every draw.
int16_t randomCard(int16_t maxCode);

// Makes randomCard deterministic from here on: the generator restarts from the seed and the time
// is no longer mixed in. For tests and analysis tools only; the game never calls it.
void seedRandomCard(uint64_t seed);
