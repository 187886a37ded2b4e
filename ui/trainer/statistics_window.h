#pragma once

#include <QWidget>
#include <functional>

#include "control/trainer_view.h"

class MistakeTableModel;
class QButtonGroup;
class QLabel;
class QStackedWidget;
class QTableView;
class QTableWidget;
class StatisticsTableModel;

// The statistics window, on two pages. The figures: for this run or for all runs, each game's and
// the total figures of the player's games, and the final hands of the game chosen in the table.
// The mistakes: the logged mistakes of every game, newest first. Its reset button asks for
// confirmation before every figure and every logged mistake go. A window of its own beside the
// table, non-modal. User-interface thread only.
class StatisticsWindow : public QWidget {
public:
    // Opens a mistake of the list; the window is given none when mistakes cannot be opened.
    using OpenMistake = std::function<void(const Mistake&)>;

    // Shows the figures of model and the mistakes of mistakes, and follows them as they change;
    // resetConfirmed is called when the player has confirmed the reset, openMistake with the
    // mistake the player chooses (a double-click, or Enter on the current one). The models must
    // outlive the window.
    StatisticsWindow(QWidget* table, StatisticsTableModel& model, MistakeTableModel& mistakes,
                     std::function<void()> resetConfirmed, OpenMistake openMistake = {});

private:
    enum class Page { figures, mistakes };

    QWidget* makeFiguresPage();
    QWidget* makeMistakesPage();
    void showPage(Page page);
    void followMistakes();
    void followFigures();
    // Every row in view, each game's whole name too: the games played by the player's own pay
    // tables add rows of longer names.
    void fitFigures();
    // The figures of the row chosen in the table: its luck in words and its final hands.
    void showRow();
    void showFinalHands(int row);
    void confirmReset();

    std::function<void()> m_resetConfirmed;
    OpenMistake m_openMistake;
    StatisticsTableModel& m_model;
    MistakeTableModel& m_mistakes;
    QStackedWidget* m_pages;
    QButtonGroup* m_runs;
    QTableView* m_table;
    QLabel* m_swing;
    QLabel* m_handsTitle;
    QTableWidget* m_hands;
    QLabel* m_mistakesTitle;
    QTableView* m_mistakeList;
};
