#include "ui/trainer/drill_panel_cards.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <utility>

#include "ui/trainer/card_symbols.h"
#include "ui/trainer/trainer_style.h"

namespace {

constexpr int kFaceHeight = 106;
constexpr int kMarkerHeight = 26;
constexpr int kMarkerGap = 6;
constexpr int kCardsTop = kMarkerHeight + kMarkerGap;

}  // namespace

DrillPanelCards::DrillPanelCards(QWidget* parent, std::function<void(int position)> clicked)
    : QWidget(parent), m_clicked(std::move(clicked)) {
    setFixedSize(qCeil(naturalHoldWidth(kFaceHeight)), kCardsTop + kFaceHeight);
    setCursor(Qt::PointingHandCursor);
}

void DrillPanelCards::setHand(const std::array<int16_t, 5>& dealt, uint8_t heldMask,
                              const GameInfo& game) {
    m_dealt = dealt;
    m_heldMask = heldMask;
    m_game = &game;
    m_shown = true;
    update();
}

void DrillPanelCards::clear() {
    m_shown = false;
    m_heldMask = 0;
    update();
}

QRect DrillPanelCards::cardRect(int position) const {
    // Where paintHold puts the face: five faces of one shape with four equal gaps, so the face's
    // width grows with its height and the gap is what remains.
    const qreal faceWidth = (naturalHoldWidth(2 * kFaceHeight) - naturalHoldWidth(kFaceHeight)) / 5;
    const qreal gap = (width() - 5 * faceWidth) / 4;
    return QRectF(position * (faceWidth + gap), kCardsTop, faceWidth, kFaceHeight).toRect();
}

void DrillPanelCards::paintEvent(QPaintEvent*) {
    if (!m_shown)
        return;
    QPainter painter(this);
    paintHold(painter, QRectF(0, kCardsTop, width(), kFaceHeight), m_dealt, 0b11111, *m_game,
              DiscardLook::faded);
    for (int position = 0; position < 5; ++position) {
        if ((m_heldMask >> position & 1) == 0)
            continue;
        const QRect card = cardRect(position);
        const QRect marker(card.left(), 0, card.width(), kMarkerHeight);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(trainer_style::kYellow);
        painter.drawRect(marker.adjusted(0, 0, -1, -1));
        painter.setFont(trainer_style::font(16, true));
        painter.drawText(marker, Qt::AlignCenter, "HOLD");
    }
}

void DrillPanelCards::mousePressEvent(QMouseEvent* event) {
    if (!m_shown || event->button() != Qt::LeftButton)
        return;
    for (int position = 0; position < 5; ++position) {
        if (cardRect(position).contains(event->position().toPoint())) {
            m_clicked(position);
            return;
        }
    }
}
