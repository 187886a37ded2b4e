#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "core/games.h"

// The game's deck as a grid of small faces to pick from: a row per suit from the ace down to the
// deuce, the jokers the game has after the spades and hearts. A picked card is greyed and cannot
// be clicked. User-interface thread only.
class HandAnalyserGrid : public QWidget {
public:
    // clicked gets the code of each card the player clicks that is not picked.
    HandAnalyserGrid(QWidget* parent, std::function<void(int16_t card)> clicked);

    // The game's deck with the picked cards (kEmptySlot for none) greyed; game is an entry of
    // kGames.
    void showDeck(const GameInfo& game, const std::array<int16_t, 5>& picked);

    // Where the card's face is; empty for a card the game's deck lacks.
    QRect faceOf(int16_t card) const;
    bool isGreyed(int16_t card) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The card whose face is at the point, or -1.
    int16_t cardAt(QPoint point) const;

    std::function<void(int16_t)> m_clicked;
    const GameInfo* m_game = &kGames.front();
    std::array<int16_t, 5> m_picked{};
};
