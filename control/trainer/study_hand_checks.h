#pragma once

// What a hand must be for the trainer to value it, wherever one comes from outside the game in
// play: the mistake log's stored texts, a hand opened for study, a mistake dealt in the drill.

#include "analysis/hold_values.h"
#include "control/game_view.h"
#include "core/games.h"
#include "pay/pay_table.h"

// True when each hand's bet is 0 to the most a hand takes, and at least one is above 0.
bool isPlayableBets(const HandBets& bets);

// True when the cards are five different codes of the game's deck.
bool isDealOf(const Deal& dealt, const GameInfo& game);
