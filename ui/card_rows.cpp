#include "ui/card_rows.h"

#include <thread>
#include <utility>

void sleepThread(std::chrono::milliseconds pause) {
    std::this_thread::sleep_for(pause);
}

CardRows::CardRows(const std::array<std::array<PictureBox*, kHandSize>, kHandCount>& rows,
                   const cCardManager& faces, CardPause pause)
    : m_rows(rows), m_faces(faces), m_pause(std::move(pause)) {}

void CardRows::showCardBacks() {
    for (int position = 0; position < kHandSize; ++position) {
        for (const auto& row : m_rows)
            row[position]->setPicture(m_cardBack);
    }
}

void CardRows::showDealtCards(Cards hand1, std::chrono::milliseconds pause) {
    for (int position = 0; position < kHandSize; ++position) {
        reveal(m_rows[0][position], hand1[position], pause);
    }
}

void CardRows::showDrawnCards(const std::array<Cards, kHandCount>& hands, const HoldFlags& discard,
                              const HandBets& bets, std::chrono::milliseconds pause) {
    for (int hand = 0; hand < kHandCount; ++hand) {
        if (hand > 0 && bets[hand] <= 0)
            continue;
        for (int position = 0; position < kHandSize; ++position) {
            if (discard[position])
                reveal(m_rows[hand][position], hands[hand][position], pause);
        }
    }
}

void CardRows::showHeld(int position, const HandBets& bets) {
    setUpperRows(position, bets, m_rows[0][position]->picture());
}

void CardRows::showReleased(int position, const HandBets& bets) {
    setUpperRows(position, bets, m_cardBack);
}

void CardRows::reveal(PictureBox* place, int16_t card, std::chrono::milliseconds pause) {
    place->setPicture(m_faces.getImage(card));
    place->repaint();
    if (pause.count() > 0)
        m_pause(pause);
}

void CardRows::setUpperRows(int position, const HandBets& bets, const QPixmap& picture) {
    for (int hand = 1; hand < kHandCount; ++hand) {
        if (bets[hand] > 0)
            m_rows[hand][position]->setPicture(picture);
    }
}
