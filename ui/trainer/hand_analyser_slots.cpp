#include "ui/trainer/hand_analyser_slots.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "core/dealer.h"
#include "ui/trainer/card_symbols.h"

namespace {

constexpr int kFaceWidth = 40;
constexpr int kFaceHeight = 56;
constexpr int kGap = 6;
const QColor kEmptyPlace(70, 82, 150);

}  // namespace

HandAnalyserSlots::HandAnalyserSlots(QWidget* parent, std::function<void(size_t place)> clicked)
    : QWidget(parent), m_clicked(std::move(clicked)) {
    m_cards.fill(kEmptySlot);
    setFixedSize(placeRect(m_cards.size() - 1).right() + 1, kFaceHeight);
    setToolTip("Click a card to put it back");
}

void HandAnalyserSlots::showCards(const GameInfo& game, const std::array<int16_t, 5>& cards) {
    m_game = &game;
    m_cards = cards;
    update();
}

QRect HandAnalyserSlots::placeRect(size_t place) const {
    return {static_cast<int>(place) * (kFaceWidth + kGap), 0, kFaceWidth, kFaceHeight};
}

void HandAnalyserSlots::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (size_t place = 0; place < m_cards.size(); ++place) {
        if (m_cards[place] != kEmptySlot) {
            paintCardFace(painter, placeRect(place), cardSymbol(m_cards[place], *m_game));
            continue;
        }
        painter.setPen(QPen(kEmptyPlace, 1.5, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(placeRect(place)).adjusted(1, 1, -1, -1), 4, 4);
    }
}

void HandAnalyserSlots::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    for (size_t place = 0; place < m_cards.size(); ++place) {
        if (m_cards[place] != kEmptySlot && placeRect(place).contains(event->position().toPoint()))
            m_clicked(place);
    }
}
