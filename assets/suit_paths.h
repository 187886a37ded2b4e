#pragma once

// The four suit symbols as vector outlines, so that pips and indices stay crisp at any size.

#include <QPainterPath>
#include <QRectF>

enum class Suit { Spades = 1, Hearts = 2, Diamonds = 3, Clubs = 4 };

// The suit's symbol, upright, scaled to fill the box without distortion and centred in it.
QPainterPath suitPath(Suit suit, const QRectF& box);

// True for hearts and diamonds.
bool isRedSuit(Suit suit);
