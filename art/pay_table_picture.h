#pragma once

// The picture of a pay table at a bet, as the game shows it beside the hands.

#include <QImage>

#include "pay/pay_table.h"

// The table for a bet of 1 to kMaxBetPerHand credits, drawn in full colour: one row per row of
// the game with what it pays at that bet (the royal's own amount at five credits included). The
// standard table is titled with the game's name and the bet; any other table with its own name,
// the game's name and the bet beneath, so the player can tell it from the standard one. Needs the
// typefaces of loadArtFonts. Throws std::invalid_argument for another bet.
QImage drawFullColourPayTable(const PayTable& table, int bet);

// That drawing reduced to the 256 colours of a GIF exactly as the generated pictures are, so that
// it shows the same pixels as the file written from it.
QImage drawPayTablePicture(const PayTable& table, int bet);
