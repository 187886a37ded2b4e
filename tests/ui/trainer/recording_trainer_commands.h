#pragma once

#include <QStringList>

#include "control/trainer_view.h"

// Records what the player asks of the trainer, and keeps the error alert option as it is set.
class RecordingTrainerCommands : public ITrainerCommands {
public:
    QStringList calls;
    bool alertOn = false;

    void hint() override { calls << "hint"; }
    bool errorAlert() const override { return alertOn; }
    void setErrorAlert(bool on) override {
        alertOn = on;
        calls << QString("setErrorAlert %1").arg(on);
    }
    void analysisOpened() override { calls << "analysisOpened"; }
    void analysisClosed() override { calls << "analysisClosed"; }
    void statisticsOpened() override { calls << "statisticsOpened"; }
    void statisticsClosed() override { calls << "statisticsClosed"; }
    void resetStatistics() override { calls << "resetStatistics"; }
};
