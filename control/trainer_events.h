#pragma once

// What the game tells the trainer as a hand is played, so that the trainer can value the player's
// holds without the game's own rules changing. Every call on the user-interface thread.

#include <array>
#include <cstdint>

#include "control/game_view.h"
#include "core/game.h"
#include "pay/pay_table.h"

// The credits won by hands 1..3 of a game: up to five credits times a row's largest amount.
using HandWins = std::array<int32_t, 3>;

class ITrainerEvents {
public:
    virtual ~ITrainerEvents() = default;

    // The game now selected, playing by its standard table unless payTableChosen follows: at
    // start-up and on every game button. The game outlives the next gameSelected call.
    virtual void gameSelected(const Game& game) = 0;

    // The selected game plays by this table, of its rules, from its next deal: told right after
    // gameSelected when the game plays by a table of the player's own, and between games when
    // the player chooses another table for the game in play. A choice made between a deal and
    // its draw is told after the draw, since the hand on the table is paid by the table it was
    // dealt under.
    virtual void payTableChosen(const PayTable& table) = 0;

    // Five cards were dealt into hand 1 (and are now the cards hand 1 shows); bets are those of
    // the three hands.
    virtual void dealt(Cards hand1, const HandBets& bets) = 0;

    // The player held or released a card; discard is true at the positions to be replaced.
    virtual void holdsChanged(const HoldFlags& discard) = 0;

    // Deal was pressed to draw with these holds. True to draw; false when the player chose to
    // change the hold, and the game then goes on waiting for the draw.
    [[nodiscard]] virtual bool confirmDraw(const HoldFlags& discard) = 0;

    // The draw is over. For hands 1..3: the final hand's pay class in the selected game (the
    // losing class also for a hand that did not play), its bet (0 when it did not play) and the
    // credits it won.
    virtual void drawn(const FinalHands& finals, const HandBets& bets, const HandWins& wins) = 0;
};
