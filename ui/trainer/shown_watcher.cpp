#include "ui/trainer/shown_watcher.h"

#include <QEvent>
#include <QWidget>

ShownWatcher::ShownWatcher(QWidget* window, Report report)
    : QObject(window), m_window(window), m_report(std::move(report)) {
    window->installEventFilter(this);
}

bool ShownWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        m_report(event->type() == QEvent::Show);
    return QObject::eventFilter(watched, event);
}
