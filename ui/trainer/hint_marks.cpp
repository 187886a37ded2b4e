#include "ui/trainer/hint_marks.h"

#include <QLabel>
#include <QPainter>
#include <QWidget>

#include "ui/picture_box.h"
#include "ui/trainer/trainer_style.h"

namespace {

constexpr int kOutside = 4;  // how far a card's frame reaches beyond the card on each side
constexpr int kPenWidth = 3;
constexpr int kRadius = 8;
constexpr QSize kNoteSize{270, 44};
constexpr int kNoteFontSize = 17;

// A gold rounded frame, clear inside.
class HintFrame : public QWidget {
public:
    explicit HintFrame(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(trainer_style::kYellow, kPenWidth));
        const qreal inset = kPenWidth / 2.0;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kRadius,
                                kRadius);
    }
};

// The note to draw all five: yellow words in a frame like the cards', on the pay table's navy.
QLabel* makeDrawFiveNote(QWidget* parent) {
    auto* note = new QLabel("Best play: draw all five", parent);
    note->setObjectName("hintDrawFive");
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    note->setAlignment(Qt::AlignCenter);
    note->setFont(trainer_style::font(kNoteFontSize, true));
    note->setStyleSheet(QString("QLabel { color: %1; background: %2; border: %3px solid %1; "
                                "border-radius: %4px; }")
                            .arg(trainer_style::kYellow.name(), trainer_style::kPanel.name())
                            .arg(kPenWidth)
                            .arg(kRadius));
    return note;
}

}  // namespace

HintMarks::HintMarks(const std::array<PictureBox*, kHandSize>& cards,
                     const std::array<PictureBox*, kHandSize>& markers)
    : m_cards(cards), m_markers(markers) {}

void HintMarks::show(uint8_t keepMask) {
    mark(keepMask, keepMask == 0);
}

void HintMarks::hide() {
    mark(0, false);
}

void HintMarks::mark(uint8_t keepMask, bool drawFive) {
    QWidget* table = m_cards[0]->parentWidget();
    for (int position = 0; position < kHandSize; ++position) {
        const bool keep = keepMask & (1u << position);
        QWidget*& frame = m_frames[position];
        if (!frame && !keep)
            continue;
        if (!frame) {
            frame = new HintFrame(table);
            frame->setObjectName(QString("hintMark_%1").arg(position));
            frame->setGeometry(
                m_cards[position]->geometry().adjusted(-kOutside, -kOutside, kOutside, kOutside));
            frame->stackUnder(m_markers[position]);
        }
        frame->setVisible(keep);
    }
    if (!m_drawFive && !drawFive)
        return;
    if (!m_drawFive) {
        // Across the middle of hand 1, where a winning hand's banner lies after the draw.
        m_drawFive = makeDrawFiveNote(table);
        QRect note({}, kNoteSize);
        note.moveCenter(m_cards.front()->geometry().united(m_cards.back()->geometry()).center());
        m_drawFive->setGeometry(note);
        m_drawFive->stackUnder(m_markers.front());
    }
    m_drawFive->setVisible(drawFive);
}
