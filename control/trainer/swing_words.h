#pragma once

// The trainer's sentence about the player's luck: what the games won against what the holds
// played would win on average, and how far apart the two are in standard deviations of that
// average's spread.

#include <string>

#include "control/trainer_view.h"

// "Over 120 games your holds would win 118.40 credits on average; you won 102. That is 1.3
// standard deviations below what your holds would give on average: ordinary luck." Within 2
// standard deviations is ordinary luck, within 3 unusual luck, beyond that very rare luck; the
// bands are those of the distance as written, to a tenth, and a distance written 0.0 is "right on
// what your holds would give". While the games have no spread to measure by: "Play a few hands to
// compare your results with your holds' average".
std::string swingWords(const SwingFigures& swing);
