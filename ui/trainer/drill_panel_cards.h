#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "core/games.h"

// The drill's five cards, large enough to click: a click on a card asks to hold or release it,
// and each held card carries a HOLD marker above it like the table's. Shows no cards until a
// hand is given.
class DrillPanelCards : public QWidget {
public:
    DrillPanelCards(QWidget* parent, std::function<void(int position)> clicked);

    // game must outlive the widget: an entry of kGames.
    void setHand(const std::array<int16_t, 5>& dealt, uint8_t heldMask, const GameInfo& game);
    void clear();

    uint8_t heldMask() const { return m_heldMask; }
    bool hasHand() const { return m_shown; }
    // Where the card at position 0..4 is drawn.
    QRect cardRect(int position) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<void(int)> m_clicked;
    std::array<int16_t, 5> m_dealt{};
    uint8_t m_heldMask = 0;
    const GameInfo* m_game = &kGames.front();
    bool m_shown = false;
};
