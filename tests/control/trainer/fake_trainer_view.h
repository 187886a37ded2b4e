#pragma once

// The trainer's windows without widgets: they keep what the player would see, and answer the
// error alert as the test says.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "control/trainer_view.h"

class FakeTrainerView : public ITrainerView {
public:
    void showHint(uint8_t keepMask) override { hint = keepMask; }
    void hideHint() override { hint.reset(); }
    void analysisChanged(const AnalysisReport& report) override { analysis = report; }
    void statisticsChanged(const StatisticsReport& report) override { statistics = report; }
    void strategyChanged(const StrategyReport& report) override { strategy = report; }
    bool askDrawAnyway(const ErrorAlert& alert) override {
        alerts.push_back(alert);
        return drawAnyway;
    }
    void showMessage(std::string_view text) override { messages.emplace_back(text); }

    bool drawAnyway = true;  // the answer to the error alert

    std::optional<uint8_t> hint;  // the cards marked on hand 1, while marked
    AnalysisReport analysis;
    StatisticsReport statistics;
    StrategyReport strategy;
    std::vector<ErrorAlert> alerts;
    std::vector<std::string> messages;
};
