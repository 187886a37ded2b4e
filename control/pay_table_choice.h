#pragma once

// Which pay table each game plays by: its standard table until the player chooses another, and
// the choice kept between runs. The pay-table editor asks and chooses through it; the game
// controller carries it out. Every call on the user-interface thread.

#include <cstdint>

#include "pay/pay_table.h"

class IPayTableChoice {
public:
    virtual ~IPayTableChoice() = default;

    // The table the game of that code (an entry of kGames) plays by now.
    virtual const PayTable& payTableOf(int32_t variant) const = 0;

    // Makes the game of table.info() play by table from its next deal on (a hand already dealt
    // is paid by the table it was dealt under); the game's standard table ends the choice. The
    // choice is stored so that the next run starts with it.
    virtual void playPayTable(const PayTable& table) = 0;
};
