#pragma once

// Well-known pay tables of the games, as casinos run them, offered as starting points for the
// player's own tables. Each is named the way players name it ("9/6": full house 9, flush 6) and
// comes in two forms: the royal paying 800 per credit at every bet, as published returns assume,
// and the casino form, "9/6 casino royal", whose royal pays 250 per credit at one to four credits
// and 800 at five.

#include <vector>

#include "pay/pay_table.h"

// The royal's amounts per credit in the casino form of a table.
inline constexpr int32_t kCasinoRoyalShortBet = 250;
inline constexpr int32_t kCasinoRoyalAtFive = 800;

// The well-known tables of the game (an entry of kGames), each plain form followed by its casino
// form; none for a game without well-known variants.
std::vector<PayTable> payTableVariants(const GameInfo& rules);
