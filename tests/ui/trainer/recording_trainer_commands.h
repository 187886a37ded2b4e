/*
 * A recorder standing in for the trainer in the window tests, built on ITrainerCommands. Each
 * command the windows send adds one line of text to calls, with its arguments, so a test compares
 * the whole sequence at once. The getters log nothing; they answer from the public fields, which a
 * test sets beforehand to choose what the windows read. Because places are stored as they are set,
 * a window reopened later reads back the last place it reported.
 */
#pragma once

#include <QStringList>
#include <vector>

#include "control/trainer_view.h"

// Records what the player asks of the trainer, and keeps the options as they are set.
class RecordingTrainerCommands : public ITrainerCommands {
public:
    QStringList calls;
    bool alertOn = false;
    double threshold = 0;
    // Indexed by the window's enum value, so each TrainerWindow value must be below
    // kTrainerWindowCount; a window never placed answers an empty optional.
    std::array<std::optional<WindowPlace>, kTrainerWindowCount> places{};
    std::vector<Mistake> logged;  // what mistakes() answers

    void hint() override { calls << "hint"; }
    bool errorAlert() const override { return alertOn; }
    // The bool goes through arg as a number, so the line reads "setErrorAlert 1" for on and
    // "setErrorAlert 0" for off, the forms the menu tests expect.
    void setErrorAlert(bool on) override {
        alertOn = on;
        calls << QString("setErrorAlert %1").arg(on);
    }
    double alertThreshold() const override { return threshold; }
    void setAlertThreshold(double creditsPerCredit) override {
        threshold = creditsPerCredit;
        calls << QString("setAlertThreshold %1").arg(creditsPerCredit);
    }
    std::optional<WindowPlace> windowPlace(TrainerWindow window) const override {
        return places[static_cast<size_t>(window)];
    }
    void setWindowPlace(TrainerWindow window, WindowPlace place) override {
        places[static_cast<size_t>(window)] = place;
        // For window value 1 placed at left 10, top 20, the line is "setWindowPlace 1 10,20".
        calls << QString("setWindowPlace %1 %2,%3")
                     .arg(static_cast<int>(window))
                     .arg(place.left)
                     .arg(place.top);
    }
    void analysisOpened() override { calls << "analysisOpened"; }
    void analysisClosed() override { calls << "analysisClosed"; }
    void statisticsOpened() override { calls << "statisticsOpened"; }
    void statisticsClosed() override { calls << "statisticsClosed"; }
    void strategyOpened() override { calls << "strategyOpened"; }
    void strategyClosed() override { calls << "strategyClosed"; }
    void resetStatistics() override { calls << "resetStatistics"; }
    std::vector<Mistake> mistakes() const override { return logged; }
};
