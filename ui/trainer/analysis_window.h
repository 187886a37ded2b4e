#pragma once

#include <QWidget>

#include "control/trainer_view.h"

class HoldPicture;
class HoldTableModel;
class QLabel;
class QTableView;
class QVBoxLayout;

// The analysis window: the game with its best-play return, and for the hand on the table every
// hold ranked with its value and named by its pattern, the player's hold highlighted, the player's
// hold against the best one and what the difference costs, in words after the draw. A window of its
// own beside the table, that neither blocks the table nor takes its keys. User-interface thread
// only.
class AnalysisWindow : public QWidget {
public:
    explicit AnalysisWindow(QWidget* table);

    // Shows the report at once.
    void setReport(const AnalysisReport& report);

private:
    void showSummary(const AnalysisReport& report);

    QLabel* m_title;
    QLabel* m_status;
    QWidget* m_summary;
    QLabel* m_playerCaption;
    HoldPicture* m_playerHold;
    QLabel* m_playerWin;
    HoldPicture* m_bestHold;
    QLabel* m_bestWin;
    QLabel* m_cost;
    QLabel* m_played;
    HoldTableModel* m_model;
    QTableView* m_table;
    QLabel* m_legend;
    QVBoxLayout* m_layout;
};
