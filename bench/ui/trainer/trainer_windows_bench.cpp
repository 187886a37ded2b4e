// How long the analysis window takes to show a report: a new deal with its 32 holds, and a hold
// toggled on the same deal; each painted on the offscreen platform before the next.

#include <benchmark/benchmark.h>

#include <QWindow>

#include "offscreen_application.h"
#include "ui/trainer/analysis_window.h"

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
        report.holds.push_back({static_cast<uint8_t>(mask), value, value * 15, mask * 15 / 40.0});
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

}  // namespace
