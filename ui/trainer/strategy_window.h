#pragma once

#include <QWidget>

#include "control/trainer_view.h"

class QLabel;
class QTableView;
class StrategyTableModel;

// The strategy window: the chart of the game in play, its return and what following it costs
// against the best holds, one row per line with the line that decides the hand on the table
// highlighted and in view, and the best hold where the chart plays that hand worse. A window of
// its own beside the table, that neither blocks the table nor takes its keys. User-interface
// thread only.
class StrategyWindow : public QWidget {
public:
    explicit StrategyWindow(QWidget* table);

    // Shows the report at once.
    void setReport(const StrategyReport& report);

protected:
    // A window opened on a report given while it was hidden brings the dealt hand's line into view.
    void showEvent(QShowEvent* event) override;

private:
    void scrollToDealLine();

    QLabel* m_title;
    QLabel* m_status;
    StrategyTableModel* m_model;
    QTableView* m_table;
    QLabel* m_note;
    QLabel* m_legend;
};
