#pragma once

#include <QWidget>
#include <functional>

class QButtonGroup;
class QLabel;
class QTableView;
class QTableWidget;
class StatisticsTableModel;

// The statistics window: for this run or for all runs, each game's and the total figures of the
// player's games, and the final hands of the game chosen in the table. Its reset button asks for
// confirmation before every figure goes. A window of its own beside the table, non-modal.
// User-interface thread only.
class StatisticsWindow : public QWidget {
public:
    // Shows the figures of model, and follows them as they change; resetConfirmed is called when
    // the player has confirmed the reset. The model must outlive the window.
    StatisticsWindow(QWidget* table, StatisticsTableModel& model,
                     std::function<void()> resetConfirmed);

private:
    void followFigures();
    // Every row in view, each game's whole name too: the games played by the player's own pay
    // tables add rows of longer names.
    void fitFigures();
    // The figures of the row chosen in the table: its luck in words and its final hands.
    void showRow();
    void showFinalHands(int row);
    void confirmReset();

    std::function<void()> m_resetConfirmed;
    StatisticsTableModel& m_model;
    QButtonGroup* m_runs;
    QTableView* m_table;
    QLabel* m_swing;
    QLabel* m_handsTitle;
    QTableWidget* m_hands;
};
