#pragma once

// How the trainer's windows write and draw cards: by rank and suit symbol on a small face, the
// hearts and diamonds in red, the wild cards (the jokers and, in the deuces games, the deuces) on a
// gold face.

#include <QString>
#include <array>
#include <cstdint>

#include "core/games.h"

class QPainter;
class QRectF;

struct CardSymbol {
    QString rank;  // "A", "2" .. "10", "J", "Q", "K"; empty for a joker
    QString suit;  // "♠", "♥", "♦", "♣"; "★" for a joker
    bool red = false;
    bool wild = false;

    // "K♦", "2♦ wild", "Joker".
    QString text() const;
};

// The symbol of a card code (0..53) in the game.
CardSymbol cardSymbol(int16_t code, const GameInfo& game);

// The cards of dealt that heldMask keeps (bit p: position p), left to right and separated by
// spaces, or "nothing" when it keeps none.
QString heldCardsText(const std::array<int16_t, 5>& dealt, uint8_t heldMask, const GameInfo& game);

// How a hold shows the cards it does not keep.
enum class DiscardLook {
    emptyPlace,  // an outline where the card was
    faded        // the card, faded into the panel
};

// Paints one card's face filling the box: rank over suit on a face at least 36 pixels high, side
// by side on a smaller one.
void paintCardFace(QPainter& painter, const QRectF& face, const CardSymbol& card);

// The width in which paintHold draws five faces of that height in their natural shape.
qreal naturalHoldWidth(qreal faceHeight);

// Paints the five dealt cards side by side across box, each face as large as fits with a small gap,
// the kept cards in full and the others in the discard look.
void paintHold(QPainter& painter, const QRectF& box, const std::array<int16_t, 5>& dealt,
               uint8_t heldMask, const GameInfo& game, DiscardLook discardLook);
