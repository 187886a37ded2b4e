#pragma once

// What every hold of a deal is worth, as kelvory-analyze prints it.

#include <array>
#include <ostream>
#include <string>

#include "analysis/hold_values.h"
#include "tools/written_cards.h"

// The hold's value for one credit, rounded half up to `decimals` places (at most 9), exactly:
// from the sums, not from a floating-point quotient.
std::string valueText(const HoldValue& hold, int decimals);

// One line per hold, in the given order: "MASK<TAB>EV<TAB>HELD". MASK has a character per dealt
// card in deal order, 'H' kept and '-' drawn; EV is the value per credit to 9 decimals; HELD the
// kept cards in deal order in the notation, separated by spaces.
void printHolds(std::ostream& out, const Deal& dealt, CardNotation notation,
                const std::array<HoldValue, 32>& holds);
