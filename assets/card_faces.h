#pragma once

// The faces of the 52 natural cards and of the four deuces while they are wild.

#include <QImage>

#include "assets/suit_paths.h"

// The face of a natural card: value 1 (ace) to 13 (king). Two to ten carry the classic pip
// layouts, jack, queen and king a framed panel with their letter, the ace one large pip.
QImage drawNaturalCard(int value, Suit suit);

// A deuce while the deuces are wild: the deuce's pips on a tinted face with a WILD band across.
QImage drawWildDeuce(Suit suit);
