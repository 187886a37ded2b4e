#include "ui/trainer/hint_marks.h"

#include <QPainter>
#include <QWidget>

#include "ui/picture_box.h"
#include "ui/trainer/trainer_style.h"

namespace {

constexpr int kOutside = 4;  // how far the frame reaches beyond the card on each side
constexpr int kPenWidth = 3;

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
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 8, 8);
    }
};

}  // namespace

HintMarks::HintMarks(const std::array<PictureBox*, kHandSize>& cards,
                     const std::array<PictureBox*, kHandSize>& markers)
    : m_cards(cards), m_markers(markers) {}

void HintMarks::show(uint8_t keepMask) {
    for (int position = 0; position < kHandSize; ++position) {
        const bool keep = keepMask & (1u << position);
        QWidget*& frame = m_frames[position];
        if (!frame && !keep)
            continue;
        if (!frame) {
            frame = new HintFrame(m_cards[position]->parentWidget());
            frame->setObjectName(QString("hintMark_%1").arg(position));
            frame->setGeometry(
                m_cards[position]->geometry().adjusted(-kOutside, -kOutside, kOutside, kOutside));
            frame->stackUnder(m_markers[position]);
        }
        frame->setVisible(keep);
    }
}

bool HintMarks::shown(int position) const {
    return m_frames[position] && m_frames[position]->isVisible();
}
