#pragma once

// How widely the win of one hand drawn to a hold spreads about its average.

#include "analysis/game_tables.h"
#include "analysis/hold_values.h"

// The variance of what one hand drawn to the hold wins when a final hand of class c pays pay[c]:
// over the hold's draws, all equally likely, E[pay^2] - E[pay]^2. Worked out from the hold's
// outcomes, so exact but for the rounding of doubles; 0 for a hold whose every draw pays alike.
double winVariance(const HoldValue& hold, const PerClass& pay);
