#include "ui/trainer/hand_analyser_grid.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "core/card_codes.h"
#include "core/dealer.h"
#include "ui/trainer/card_symbols.h"

namespace {

constexpr int kFaceWidth = 33;
constexpr int kFaceHeight = 46;
constexpr int kGap = 4;
// The ranks of a row, left to right: the ace high.
constexpr std::array<int16_t, 13> kRanks{kAce, kKing, kQueen, kJack, 10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kColumns = static_cast<int>(kRanks.size()) + 1;  // and the jokers' column

// The card's column and row in the grid.
QPoint placeOf(int16_t card) {
    if (isJoker(card))
        return {kColumns - 1, card - kFirstJokerCode};
    const auto rank = std::ranges::find(kRanks, rankOf(card)) - kRanks.begin();
    return {static_cast<int>(rank), suitOf(card) - kFirstSuit};
}

QRect faceAt(QPoint place) {
    const int left = place.x() * (kFaceWidth + kGap) + (place.x() == kColumns - 1 ? kGap : 0);
    return {left, place.y() * (kFaceHeight + kGap), kFaceWidth, kFaceHeight};
}

}  // namespace

HandAnalyserGrid::HandAnalyserGrid(QWidget* parent, std::function<void(int16_t card)> clicked)
    : QWidget(parent), m_clicked(std::move(clicked)) {
    m_picked.fill(kEmptySlot);
    const QRect last = faceAt({kColumns - 1, kSuitCount - 1});
    setFixedSize(last.right() + 1, last.bottom() + 1);
    setCursor(Qt::PointingHandCursor);
}

void HandAnalyserGrid::showDeck(const GameInfo& game, const std::array<int16_t, 5>& picked) {
    m_game = &game;
    m_picked = picked;
    update();
}

QRect HandAnalyserGrid::faceOf(int16_t card) const {
    return card >= 0 && card <= m_game->deckMax ? faceAt(placeOf(card)) : QRect();
}

bool HandAnalyserGrid::isGreyed(int16_t card) const {
    return std::ranges::find(m_picked, card) != m_picked.end();
}

int16_t HandAnalyserGrid::cardAt(QPoint point) const {
    for (int16_t card = 0; card <= m_game->deckMax; ++card) {
        if (faceOf(card).contains(point))
            return card;
    }
    return -1;
}

void HandAnalyserGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int16_t card = 0; card <= m_game->deckMax; ++card) {
        painter.setOpacity(isGreyed(card) ? 0.25 : 1);
        paintCardFace(painter, faceOf(card), cardSymbol(card, *m_game));
    }
}

void HandAnalyserGrid::mousePressEvent(QMouseEvent* event) {
    const int16_t card = cardAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && card >= 0 && !isGreyed(card))
        m_clicked(card);
}
