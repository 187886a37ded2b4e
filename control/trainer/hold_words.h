#pragma once

// The trainer's sentences about holds, as a player reads them: a hold by the name of its pattern
// and the strategy chart's line that names it, once the chart is known.

#include <string>

#include "control/trainer_view.h"

// "Low Pair (line 17)"; only the pattern while no line is known.
std::string holdWords(const HoldRow& hold);

// After the draw: "You held Low Pair (line 17); best was Four to a Flush (line 14)", or "You held
// Low Pair (line 17), the best play" when the hold played lost nothing against the best one.
std::string playedWords(const HoldRow& played, const HoldRow& best);

// Before the draw: "You hold Low Pair (line 17); best is Four to a Flush (line 14)", or "You hold
// Low Pair (line 17), the best play".
std::string holdingWords(const HoldRow& held, const HoldRow& best);

// Where the chart plays a deal worse than its best hold: "Best play here: Four to a Flush (line
// 14), worth 0.0123 more per credit".
std::string bestPlayWords(const HoldRow& best, double morePerCredit);
