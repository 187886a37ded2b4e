#pragma once

// Renaming the four suits (spades to hearts, say, for every card at once) changes no hand's name
// in any game: the rules only ever ask whether suits are equal. So deals fall into classes of up to
// 24 that play exactly alike, and a whole-game analysis need only play one deal of each class.

#include <cstdint>

#include "analysis/hold_values.h"

// For five different codes in ascending order: 0 when the deal is not its class's representative,
// otherwise the number of deals in its class (1 to 24). The representative is the deal whose
// suits, each taken as the set of ranks it holds, do not grow from spades through hearts and
// diamonds to clubs; jokers belong to no suit and stay as they are.
int suitClassSize(const Deal& ascending);
