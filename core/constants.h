#pragma once

// The card table type and the random card draw, shared by the whole game. The card code layout
// is in core/card_codes.h.

#include <array>
#include <cstdint>

#include "core/card.h"
#include "core/card_codes.h"

// The 54 cards, indexed by card code.
using CardTable = std::array<cCard, kCardCount>;

// The 54 cards in the code layout, with natural deuces, in a table of the caller's own.
CardTable makeCardTable();

// Returns a code from 0 to maxCode inclusive, every code equally likely (0 for maxCode <= 0).
// The generator is seeded once from the system's entropy source, and the current time is mixed
// into its state before every draw. Used on one thread only.
int16_t randomCard(int16_t maxCode);

// Makes randomCard deterministic from here on: the generator restarts from the seed and the time
// is no longer mixed in. For tests and analysis tools only; the game never calls it.
void seedRandomCard(uint64_t seed);
