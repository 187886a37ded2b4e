#pragma once

// The common ground of every card picture: a face with rounded corners and a thin border lying on
// the felt, and the card's index (rank above a small suit symbol) in the top-left corner and,
// turned half round, in the bottom-right corner.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>

#include "art/art_colors.h"
#include "assets/suit_paths.h"

inline constexpr QSize kCardSize{93, 136};

// The card's middle, about which the lower half of a card repeats the upper half turned round.
inline constexpr QPointF kCardCentre{kCardSize.width() / 2.0, kCardSize.height() / 2.0};

// An empty card: a face of the colour with its border, on felt.
QImage blankCard(const QColor& face = art_colors::kCardWhite);

QColor suitColor(Suit suit);

// Runs draw twice: once as it is and once turned half round about the card's centre, the way
// card faces read from both ends.
void drawBothEnds(QPainter& painter, const std::function<void()>& draw);

// The rank text over the suit symbol in the top-left and bottom-right corners.
void drawCornerIndex(QPainter& painter, const QString& rank, Suit suit);
