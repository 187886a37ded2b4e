#pragma once

#include <QPointer>
#include <array>
#include <optional>
#include <string>

#include "control/trainer/hand_analyser.h"
#include "control/trainer_view.h"
#include "ui/trainer/hint_marks.h"
#include "ui/trainer/mistake_table_model.h"
#include "ui/trainer/pay_table_dialog.h"
#include "ui/trainer/statistics_table_model.h"

class AnalysisWindow;
class HandAnalyserWindow;
class MainWindow;
class MoveWatcher;
class QWidget;
class StatisticsWindow;
class StrategyWindow;

// The trainer's windows on the table: the hint marks on hand 1, the analysis, statistics and
// strategy windows and the hand analyser, the error alert and the trainer's messages. Keeps the
// latest analysis and figures, and shows them when a window opens. A window opens where the player
// last put it, or else where it leaves the cards and the pay table in sight if the screen has room
// for that; Escape closes the trainer window in front. The windows are made the first time they
// open, so an unused trainer adds nothing to the table. User-interface thread only.
class TrainerWindows : public ITrainerView {
public:
    // table is the game window; it must outlive this object.
    explicit TrainerWindows(MainWindow& table);
    ~TrainerWindows() override;
    TrainerWindows(const TrainerWindows&) = delete;
    TrainerWindows& operator=(const TrainerWindows&) = delete;

    // From now on the windows' showing and places, and the statistics' reset, go to commands,
    // which must outlive this object.
    void connectCommands(ITrainerCommands& commands);

    // From now on the pay-table editor works with editing, which must outlive this object.
    void connectPayTables(PayTableEditing editing);

    // Opens the pay-table editor on the game in play, or brings it to the front; nothing before
    // connectPayTables.
    void openPayTables();

    // From now on the hand analyser and its drill work with analysing.
    void connectHandAnalyser(HandAnalysing analysing);

    // Opens the hand analyser on the game in play, or brings it to the front; nothing before
    // connectHandAnalyser.
    void openHandAnalyser();

    // Opens the hand analyser, or brings it to the front, on the hand: its game, table, bets,
    // cards and the hold played. Nothing before connectHandAnalyser.
    void analyseHand(const StudyHand& hand);

    // Opens the window, or closes it when it is open. The trainer is told each time a window is
    // shown or hidden: it works out the returns a window shows only while it shows.
    void toggle(TrainerWindow window);
    bool isOpen(TrainerWindow window) const;

    void showHint(uint8_t keepMask) override;
    void hideHint() override;
    void analysisChanged(const AnalysisReport& report) override;
    void statisticsChanged(const StatisticsReport& report) override;
    void strategyChanged(const StrategyReport& report) override;
    [[nodiscard]] bool askDrawAnyway(const ErrorAlert& alert) override;
    void showMessage(std::string_view text) override;

private:
    // The window once it has been made, else null.
    QWidget* existing(TrainerWindow window) const;
    // The window, made the first time it is asked for; null for the hand analyser before
    // connectHandAnalyser.
    QWidget* made(TrainerWindow window);
    // Adds the drill as the analyser's second page, following the analyser's game, table and bets.
    void addDrill(HandAnalyserWindow& analyser);
    // Gives a new window its Escape key and follows the player's moves of it and its showing.
    void prepare(QWidget* window, TrainerWindow which);
    // Tells the commands that the window was shown or hidden.
    void tellShown(TrainerWindow which, bool shown);
    // Asks the commands for the logged mistakes while the statistics window shows them.
    void followMistakes();
    // Places the closed window and shows it.
    void open(TrainerWindow window);
    // Shows the window, opening it if it is closed, in front with the focus.
    void bringToFront(TrainerWindow window);
    // Where the window, about to be shown, leaves the cards and the pay table in sight if the
    // screen has room for that.
    QPoint placeInSight(QWidget* window) const;

    MainWindow& m_table;
    HintMarks m_hint;
    AnalysisReport m_analysis;
    std::string m_analysisGame;  // the text m_analysis.gameName points to
    StatisticsTableModel m_statistics;
    MistakeTableModel m_mistakes;
    StrategyReport m_strategy;
    ITrainerCommands* m_commands = nullptr;
    QPointer<AnalysisWindow> m_analysisWindow;  // children of the table, made on first opening
    QPointer<StatisticsWindow> m_statisticsWindow;
    QPointer<StrategyWindow> m_strategyWindow;
    std::optional<HandAnalysing> m_handAnalysing;
    QPointer<HandAnalyserWindow> m_handAnalyser;  // a child of the table, made on first opening
    std::optional<PayTableEditing> m_payTableEditing;
    QPointer<PayTableDialog> m_payTableDialog;  // a child of the table, made on first opening
    std::array<MoveWatcher*, kTrainerWindowCount> m_moves{};  // children of the windows
};
