#pragma once

// How the trainer names a hold wherever it shows one: by its pattern in the game and, once the
// game's strategy chart is known, by the chart's line that names the pattern.

#include "analysis/hold_values.h"
#include "analysis/strategy/chart_worker.h"
#include "control/trainer_view.h"
#include "core/game.h"

// Sets the row's pattern and chart line (0 when chart is null or has no line for the pattern) for
// its hold of dealt in the game.
void nameHold(HoldRow& row, const Game& game, const Deal& dealt, const KnownChart* chart);
