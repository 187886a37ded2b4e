#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "core/games.h"

// The five dealt cards drawn small, the kept ones in full and the others faded: how the trainer's
// windows show one hold.
class HoldPicture : public QWidget {
public:
    // Faces of faceHeight pixels; the widget is fixed at the size of five of them.
    HoldPicture(QWidget* parent, int faceHeight);

    // game must outlive the picture: an entry of kGames.
    void setHold(const std::array<int16_t, 5>& dealt, uint8_t heldMask, const GameInfo& game);

    uint8_t heldMask() const { return m_heldMask; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<int16_t, 5> m_dealt{};
    uint8_t m_heldMask = 0;
    const GameInfo* m_game = &kGames.front();
};
