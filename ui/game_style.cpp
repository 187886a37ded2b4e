#include "ui/game_style.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Fusion marks the push button that has the focus only by a faint tint of its outline, which
// cannot be told apart on the table. This style adds a dotted frame in the caption's colour just
// inside the button's edge. Like Fusion's own mark, it shows once the keyboard has moved the
// focus.
class GameStyle : public QProxyStyle {
public:
    // Pixels between the button's edge and the frame, as on desktop buttons.
    static constexpr int kFrameInset = 3;

    GameStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        const State keyboardFocus = State_HasFocus | State_KeyboardFocusChange;
        if (element != CE_PushButton || (option->state & keyboardFocus) != keyboardFocus)
            return;
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(
            option->rect.adjusted(kFrameInset, kFrameInset, -kFrameInset - 1, -kFrameInset - 1));
        painter->restore();
    }
};

}  // namespace

void useGameStyle() {
    QApplication::setStyle(new GameStyle);
    QApplication::setPalette(QApplication::style()->standardPalette());
}
