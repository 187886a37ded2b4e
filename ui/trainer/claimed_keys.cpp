#include "ui/trainer/claimed_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {

// Accepts the shortcut check of the claimed keys, which comes to the focus widget and then to
// each of its parents in turn: an accepted check makes the key an ordinary key press.
class KeyClaim : public QObject {
public:
    KeyClaim(QWidget* widget, std::initializer_list<int> keys) : QObject(widget), m_keys(keys) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!plain || std::find(m_keys.begin(), m_keys.end(), key->key()) == m_keys.end())
            return false;
        event->accept();
        return true;
    }

private:
    std::vector<int> m_keys;
};

}  // namespace

void claimKeys(QWidget* widget, std::initializer_list<int> keys) {
    widget->installEventFilter(new KeyClaim(widget, keys));
}
