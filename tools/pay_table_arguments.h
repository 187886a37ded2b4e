#pragma once

// The pay table that kelvory-analyze is given by its amounts on the command line: --pays and
// --royal-at-five.

#include <optional>
#include <string>

#include "pay/pay_table.h"

// The table of the game paying the amounts of `pays`, whole numbers separated by commas, one per
// row in the game's row order, with the royal's amount at five credits when royalAtFive is given.
// Throws std::invalid_argument with a message for the player, naming the row at fault, when the
// text is not such a list or the amounts break a rule of the table.
PayTable payTableOfAmounts(const GameInfo& game, const std::string& pays,
                           const std::optional<std::string>& royalAtFive);
