#pragma once

// The return of a game under the best play, as kelvory-analyze prints it.

#include <ostream>

#include "analysis/game_return.h"

// "NAME<TAB>COMBINATIONS<TAB>PROBABILITY<TAB>RETURN" for each pay-table row in order and then
// "(none)" for the losing hands, the probability and the line's share of the return to 12
// decimals; then "RETURN<TAB>R" with the whole return, "VARIANCE<TAB>V" of one hand,
// "COVARIANCE<TAB>C" of two hands of one deal and "DEVIATION<TAB>D", the standard deviation of the
// three hands' payout per deal, each to 8 decimals.
void printReturn(std::ostream& out, const Game& game, const GameReturn& result);
