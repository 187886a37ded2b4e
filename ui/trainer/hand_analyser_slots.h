#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "core/games.h"

// The five places of the hand being analysed, left to right: each the face of its card or an
// empty outline. Clicking a card gives it back. User-interface thread only.
class HandAnalyserSlots : public QWidget {
public:
    // clicked gets the place (0 to 4) of each card the player clicks.
    HandAnalyserSlots(QWidget* parent, std::function<void(size_t place)> clicked);

    // The cards, kEmptySlot for an empty place; game is an entry of kGames.
    void showCards(const GameInfo& game, const std::array<int16_t, 5>& cards);

    const std::array<int16_t, 5>& cards() const { return m_cards; }
    QRect placeRect(size_t place) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<void(size_t)> m_clicked;
    const GameInfo* m_game = &kGames.front();
    std::array<int16_t, 5> m_cards{};
};
