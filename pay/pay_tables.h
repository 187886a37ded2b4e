#pragma once

// The pay tables of the eight games: the only copy of the numbers. The games pay from them and
// the pay-table pictures are drawn from them.

#include <cstdint>
#include <span>

#include "core/game.h"

// The rows of a game's standard table, strongest hand first. Empty for a code outside 333..340.
std::span<const PayLine> standardPayTable(int32_t variant);
