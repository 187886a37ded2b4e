#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "control/trainer/hand_analyser.h"

class HandAnalyserGrid;
class HandAnalyserSlots;
class HoldTableModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;

// The hand analyser's window: the game, its pay table and the bet at the top, above its pages.
// The first page, "Analyse", has the game's deck to pick five cards from (or a line to type them
// in, marked with the reason when the text is wrong), the five cards picked, Clear and Deal, and
// the hold table of the analysis window for the hand; other pages join it with addPage and follow
// the choices with followChoice. A window of its own beside the table that never changes the game
// in play; its analysis runs only while it is open. User-interface thread only.
class HandAnalyserWindow : public QWidget, private IHandAnalyserView {
public:
    // Opens on the game; analysing must give what HandAnalyser needs.
    HandAnalyserWindow(QWidget* table, HandAnalysing analysing, const GameInfo& game);
    ~HandAnalyserWindow() override;

    HandAnalyser& analyser() { return *m_analyser; }

    // A page after the others, under the choosers.
    void addPage(QWidget* page, const QString& title);
    // Brings the analyser's own page to the front.
    void showAnalysePage();
    // chosen gets the choice now and each time the game, table, bets or the tables change.
    void followChoice(std::function<void(const StudyChoice&)> chosen);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showAnalyser(const HandAnalyserReport& report) override;
    QWidget* makeChoosers();
    QWidget* makeAnalysePage();
    void showChoosers(const HandAnalyserReport& report);
    void showCards(const HandAnalyserReport& report);
    void showTyped(const QString& problem);
    void typed(const QString& text, Typing typing);
    void tellChoice();

    HandAnalyserGrid* m_grid;
    HandAnalyserSlots* m_slots;
    QComboBox* m_game;
    QComboBox* m_table;
    QComboBox* m_bet;
    QLabel* m_note;
    QLineEdit* m_typed;
    QLabel* m_typedProblem;
    QLabel* m_status;
    HoldTableModel* m_model;
    QTableView* m_holds;
    QTabWidget* m_pages;
    bool m_showing = false;  // a report is being shown: the widgets' signals are not the player's
    bool m_typing = false;   // the player's text is being read: it stays as typed
    std::array<int16_t, 5> m_shownCards{};
    std::function<void(const StudyChoice&)> m_chosen;
    StudyChoice m_toldChoice;
    std::unique_ptr<HandAnalyser> m_analyser;  // last: it reports to the widgets above
};
