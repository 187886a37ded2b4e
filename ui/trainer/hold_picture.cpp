#include "ui/trainer/hold_picture.h"

#include <QPainter>
#include <QtMath>

#include "ui/trainer/card_symbols.h"

HoldPicture::HoldPicture(QWidget* parent, int faceHeight) : QWidget(parent) {
    setFixedSize(qCeil(naturalHoldWidth(faceHeight)), faceHeight);
}

void HoldPicture::setHold(const std::array<int16_t, 5>& dealt, uint8_t heldMask,
                          const GameInfo& game) {
    m_dealt = dealt;
    m_heldMask = heldMask;
    m_game = &game;
    setToolTip(heldCardsText(dealt, heldMask, game));
    update();
}

void HoldPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintHold(painter, rect(), m_dealt, m_heldMask, *m_game, DiscardLook::faded);
}
