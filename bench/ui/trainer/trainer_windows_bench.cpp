// How long the analysis window takes to show a report: a new deal with its 32 holds, and a hold
// toggled on the same deal; each painted on the offscreen platform before the next. And how long
// the strategy window takes to open on a chart already made, and to follow a new deal.

#include <benchmark/benchmark.h>

#include <QWindow>
#include <string>

#include "offscreen_application.h"
#include "ui/trainer/analysis_window.h"
#include "ui/trainer/strategy_window.h"

namespace {

AnalysisReport report(std::array<int16_t, 5> dealt, int playerHold) {
    AnalysisReport report;
    report.game = findGame(kGameJacksOrBetter);
    report.gameName = "Jacks or Better";
    report.bestReturn = 0.995439;
    report.stage = AnalysisReport::Stage::holding;
    report.dealt = dealt;
    report.totalBet = 15;
    for (int mask = 0; mask < 32; ++mask) {
        const double value = 1.0 - mask / 40.0;
        report.holds.push_back(
            {static_cast<uint8_t>(mask), value, value * 15, mask * 15 / 40.0, {}, 0});
    }
    report.playerHold = playerHold;
    return report;
}

// Shows the reports in turn, each painted before the next.
void showInTurn(benchmark::State& state, const AnalysisReport& first,
                const AnalysisReport& second) {
    offscreenApplication();
    AnalysisWindow window(nullptr);
    window.show();
    for (int round = 0; round < 100 && !window.windowHandle()->isExposed(); ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!window.windowHandle()->isExposed())
        state.SkipWithError("the window was not shown");
    bool odd = false;
    for (auto _ : state) {
        window.setReport((odd = !odd) ? first : second);
        window.repaint();
    }
}

void BM_AnalysisWindowShowsANewDeal(benchmark::State& state) {
    showInTurn(state, report({44, 10, 13, 26, 48}, 0), report({1, 12, 23, 34, 45}, 0));
}
BENCHMARK(BM_AnalysisWindowShowsANewDeal)->Unit(benchmark::kMillisecond);

void BM_AnalysisWindowFollowsAHoldToggle(benchmark::State& state) {
    const std::array<int16_t, 5> dealt{44, 10, 13, 26, 48};
    showInTurn(state, report(dealt, 3), report(dealt, 7));
}
BENCHMARK(BM_AnalysisWindowFollowsAHoldToggle)->Unit(benchmark::kMillisecond);

// A chart of sixty lines with names as long as a wild game's, the hand on the table decided by
// dealLine.
StrategyReport chartReport(int dealLine) {
    StrategyReport report;
    report.gameName = "Deuces and Joker";
    report.stage = StrategyReport::Stage::ready;
    report.chartReturn = 0.99035;
    report.optimalReturn = 0.99071;
    for (int line = 1; line <= 60; ++line) {
        report.lines.push_back({line,
                                "Two Wild Cards: Three to a Straight Flush, open, " +
                                    std::to_string(line) + " ways, flush penalty",
                                0.0123, 0.4567, 1.2345});
    }
    report.dealLine = dealLine;
    report.bestPlayNote =
        "Best play here: One Joker: Four to a Flush (line 14), worth 0.0123 "
        "more per credit";
    return report;
}

bool waitUntilExposed(QWidget& window) {
    for (int round = 0; round < 100 && !window.windowHandle()->isExposed(); ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return window.windowHandle()->isExposed();
}

// From the window's making to its first painting, the chart in it and the dealt hand's line in
// view.
void BM_StrategyWindowOpensOnACachedChart(benchmark::State& state) {
    offscreenApplication();
    const StrategyReport report = chartReport(45);
    for (auto _ : state) {
        StrategyWindow window(nullptr);
        window.setReport(report);
        window.show();
        if (!waitUntilExposed(window))
            state.SkipWithError("the window was not shown");
        window.repaint();
    }
}
BENCHMARK(BM_StrategyWindowOpensOnACachedChart)->Unit(benchmark::kMillisecond)->UseRealTime();

// A new deal in the open window: the highlight moves and the line comes into view.
void BM_StrategyWindowFollowsADeal(benchmark::State& state) {
    offscreenApplication();
    StrategyWindow window(nullptr);
    window.show();
    if (!waitUntilExposed(window))
        state.SkipWithError("the window was not shown");
    const StrategyReport first = chartReport(3);
    const StrategyReport second = chartReport(55);
    bool odd = false;
    for (auto _ : state) {
        window.setReport((odd = !odd) ? first : second);
        window.repaint();
    }
}
BENCHMARK(BM_StrategyWindowFollowsADeal)->Unit(benchmark::kMillisecond);

}  // namespace
