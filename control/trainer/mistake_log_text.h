#pragma once

// A logged mistake as plain text that a person can read in the settings file, one line of
// labelled fields:
//
//   drawn 2026-12-13T16:23:31Z dealt Kh Kd 5c 7s 9h bets 5 5 5 held 10000 best 11000 cost 2.5
//   table Standard
//
// (on one line). The time is in UTC; the cards are named as in core/card_names.h; a hold writes
// the five positions of hand 1 from the left, 1 for a card kept; the cost is in credits for the
// three bets; the table's name is the rest of the line. The game is not in the text: the key it
// is stored under names it.

#include <optional>
#include <string>
#include <string_view>

#include "control/trainer_view.h"
#include "core/games.h"

std::string mistakeText(const Mistake& mistake);

// The mistake of the game the text writes; nothing when it is not one: a field missing, out of
// place or unreadable, a card twice or outside the game's deck, a hold not of five 0s and 1s or
// the best hold played, a bet outside 0 to 5 or no credit bet, a cost negative or not finite, a
// time before 1970 or not a real one, or no table name.
std::optional<Mistake> parseMistake(std::string_view text, const GameInfo& game);
