#pragma once

// The cards that are not suit cards: the two jokers and the card back.

#include <QImage>

enum class Joker { Red, Black };

// A joker: a jester's cap with JOKER spelt down the corners; the red joker (value 15) in red and
// gold, the black joker (value 16) in black and silver.
QImage drawJoker(Joker joker);

// The back every face-down card shows: a red lattice with a spade medallion inside a white rim.
QImage drawCardBack();
