#include "ui/trainer/move_watcher.h"

#include <QEvent>
#include <QWidget>

namespace {

// How long the window stays put before its place is reported, so that a drag across the screen
// is reported once.
constexpr int kRestMilliseconds = 500;

}  // namespace

MoveWatcher::MoveWatcher(QWidget* window, Report report)
    : QObject(window), m_window(window), m_report(std::move(report)) {
    m_rest.setSingleShot(true);
    m_rest.setInterval(kRestMilliseconds);
    connect(&m_rest, &QTimer::timeout, this, [this] { reportMove(); });
    window->installEventFilter(this);
}

void MoveWatcher::placedAt(QPoint position) {
    m_placed = position;
    m_window->move(position);
}

bool MoveWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window) {
        if (event->type() == QEvent::Move && m_window->isVisible() && m_window->pos() != m_placed) {
            m_moved = true;
            m_rest.start();
        } else if (event->type() == QEvent::Hide) {
            reportMove();
        }
    }
    return QObject::eventFilter(watched, event);
}

void MoveWatcher::reportMove() {
    m_rest.stop();
    if (!m_moved)
        return;
    m_moved = false;
    m_placed = m_window->pos();
    m_report(m_placed);
}
