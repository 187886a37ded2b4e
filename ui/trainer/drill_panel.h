#pragma once

#include <QWidget>
#include <memory>

#include "analysis/close_calls.h"
#include "control/trainer/drill.h"

class DrillPanelCards;
class HoldTableModel;
class QButtonGroup;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableView;
class QVBoxLayout;

// The drill on a page of its own: where the hands come from (the player's mistakes, close calls
// under a margin, or random hands), the five cards to hold by a click or keys 1 to 5, Check
// (Enter) and Next, the score, and after Check every hold valued with the player's highlighted
// and a sentence on what the hold cost. The values stay hidden until Check. User-interface thread
// only.
class DrillPanel : public QWidget {
public:
    // mistakes gives the mistake log as it stands; random the drill's random source.
    DrillPanel(QWidget* parent, cDrill::MistakeLog mistakes, RandomWords random);

    // The game to drill, as cDrill::setGame takes it: the table, the bets of the hands dealt at
    // random or as close calls, and the game's tables, null while they are being built.
    void setGame(const PayTable& table, const HandBets& bets,
                 std::shared_ptr<const GameTables> tables);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showDrill();
    void showVerdict();
    QString statusText() const;

    cDrill m_drill;
    QButtonGroup* m_sources;
    QDoubleSpinBox* m_margin;
    QLabel* m_status;
    DrillPanelCards* m_cards;
    QPushButton* m_check;
    QPushButton* m_next;
    QLabel* m_score;
    QLabel* m_verdict;
    HoldTableModel* m_model;
    QTableView* m_table;
    QVBoxLayout* m_layout;
};
