#pragma once

#include <QObject>
#include <memory>
#include <random>
#include <stdexcept>

#include "control/trainer/hand_analyser.h"
#include "ui/post_to.h"

// What the hand analyser works with in the window tests: no table of the player's own, an
// analysis that fails at once instead of spending seconds on tables the test does not look at, and
// random words the same in every run.
inline HandAnalysing handAnalysingWithoutTables(QObject* owner) {
    AnalysisSteps steps;
    steps.buildTables = [](const Game&, std::stop_token) -> std::shared_ptr<const GameTables> {
        throw std::runtime_error("no tables in this test");
    };
    steps.computeReturn = [](const GameTables&, std::stop_token) -> double {
        throw std::runtime_error("no return in this test");
    };
    return {[](const GameInfo&) { return std::vector<PayTable>{}; }, postTo(owner),
            std::move(steps),
            [](const GameTables&, const Game&, std::stop_token) -> KnownChart {
                throw std::runtime_error("no chart in this test");
            },
            [random = std::make_shared<std::mt19937_64>(7)] { return (*random)(); }};
}
