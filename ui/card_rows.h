#pragma once

#include <QPixmap>
#include <array>
#include <chrono>
#include <functional>

#include "control/game_view.h"
#include "ui/card_manager.h"
#include "ui/main_window_controls.h"

// Blocks the calling thread for the pause after a card shown.
using CardPause = std::function<void(std::chrono::milliseconds)>;

// The game's card pause: the thread sleeps.
void sleepThread(std::chrono::milliseconds pause);

// The fifteen card places of the table: card backs, the card-by-card reveal of dealt and drawn
// cards, and the copies of held cards in the upper rows that play. A row of hand 2 or 3 plays
// while that hand's bet is above 0. User-interface thread only.
class CardRows {
public:
    // rows[0] is hand 1 (the bottom row). The boxes and faces must outlive this object. The
    // reveals call pause after each card unless the pause is 0.
    CardRows(const std::array<std::array<PictureBox*, kHandSize>, kHandCount>& rows,
             const cCardManager& faces, CardPause pause);

    void setCardBack(const QPixmap& back) { m_cardBack = back; }

    void showCardBacks();

    // Each card is painted on screen before its pause begins; the pause blocks the thread, so
    // input waits until the reveal ends.
    void showDealtCards(Cards hand1, std::chrono::milliseconds pause);
    void showDrawnCards(const std::array<Cards, kHandCount>& hands, const HoldFlags& discard,
                        const HandBets& bets, std::chrono::milliseconds pause);

    // Copies the face that hand 1 shows at position into the upper rows that play.
    void showHeld(int position, const HandBets& bets);

    // Puts the card back at position in the upper rows that play.
    void showReleased(int position, const HandBets& bets);

private:
    void reveal(PictureBox* place, int16_t card, std::chrono::milliseconds pause);
    void setUpperRows(int position, const HandBets& bets, const QPixmap& picture);

    std::array<std::array<PictureBox*, kHandSize>, kHandCount> m_rows;
    const cCardManager& m_faces;
    CardPause m_pause;
    QPixmap m_cardBack;
};
