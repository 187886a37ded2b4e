#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Watches a window and reports each time it is shown and each time it is hidden (closed, or hidden
// with the table). User-interface thread only.
class ShownWatcher : public QObject {
public:
    using Report = std::function<void(bool shown)>;

    // Becomes a child of window.
    ShownWatcher(QWidget* window, Report report);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    Report m_report;
};
