#pragma once

#include <QPointer>
#include <array>
#include <string>

#include "control/trainer_view.h"
#include "core/dealer.h"
#include "ui/trainer/hint_marks.h"
#include "ui/trainer/statistics_table_model.h"

class AnalysisWindow;
class PictureBox;
class QWidget;
class StatisticsWindow;

// The trainer's windows on the table: the hint marks on hand 1, the analysis and statistics
// windows, the error alert and the trainer's messages. Keeps the latest analysis and figures, and
// shows them when a window opens. The windows are made the first time they open, so an unused
// trainer adds nothing to the table. User-interface thread only.
class TrainerWindows : public ITrainerView {
public:
    // table is the game window, hand1 its bottom row of cards and markers its HOLD markers; they
    // must outlive this object.
    TrainerWindows(QWidget* table, const std::array<PictureBox*, kHandSize>& hand1,
                   const std::array<PictureBox*, kHandSize>& markers);
    ~TrainerWindows() override;
    TrainerWindows(const TrainerWindows&) = delete;
    TrainerWindows& operator=(const TrainerWindows&) = delete;

    // From now on the statistics window's opening and reset go to commands, which must outlive
    // this object.
    void connectCommands(ITrainerCommands& commands);

    // Opens the analysis window beside the table, or raises it when it is open.
    void openAnalysis();

    // Opens the statistics window, or raises it when it is open. The trainer is told whenever
    // either window is shown or hidden.
    void openStatistics();

    void showHint(uint8_t keepMask) override;
    void hideHint() override;
    void analysisChanged(const AnalysisReport& report) override;
    void statisticsChanged(const StatisticsReport& report) override;
    [[nodiscard]] bool askDrawAnyway(const ErrorAlert& alert) override;
    void showMessage(std::string_view text) override;

private:
    void open(QWidget* window);
    // Calls opened or closed on the commands each time the window is shown or hidden.
    void tellShown(QWidget* window, void (ITrainerCommands::*opened)(),
                   void (ITrainerCommands::*closed)());

    QWidget* m_table;
    HintMarks m_hint;
    AnalysisReport m_analysis;
    std::string m_analysisGame;  // the text m_analysis.gameName points to
    StatisticsTableModel m_statistics;
    ITrainerCommands* m_commands = nullptr;
    QPointer<AnalysisWindow> m_analysisWindow;  // children of the table, made on first opening
    QPointer<StatisticsWindow> m_statisticsWindow;
};
