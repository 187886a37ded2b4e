#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <functional>

class QWidget;

// Watches a window for the player's moves and reports where the window comes to rest: once it has
// not moved for a moment, or when it closes, whichever is first. A place the game gives the window
// through placedAt is not a move of the player's. User-interface thread only.
class MoveWatcher : public QObject {
public:
    using Report = std::function<void(QPoint position)>;

    // Becomes a child of window; report gets the window's position (its frame's top-left corner).
    MoveWatcher(QWidget* window, Report report);

    // The game moves the window there.
    void placedAt(QPoint position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reportMove();

    QWidget* m_window;
    Report m_report;
    QPoint m_placed;
    bool m_moved = false;  // moved by the player since the last report
    QTimer m_rest;
};
