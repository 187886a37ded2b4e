// How long the hand analyser takes from the fifth card picked to the 32 holds in its table,
// painted on the offscreen platform, once the game's tables are built: the cards picked through
// the analyser as a click on the deck picks them. Quote the medians.

#include <benchmark/benchmark.h>

#include <QTableView>
#include <QThread>
#include <QWindow>
#include <stdexcept>

#include "core/dealer.h"
#include "offscreen_application.h"
#include "ui/post_to.h"
#include "ui/trainer/hand_analyser_window.h"

namespace {

constexpr std::array<int16_t, 4> kFourCards{44, 10, 13, 26};  // A♠ K♠ 5♥ 7♦
constexpr std::array<int16_t, 2> kFifthCards{48, 30};

HandAnalysing exactTablesNoChart(QObject* owner) {
    return {{},
            postTo(owner),
            exactAnalysis(std::max(1, QThread::idealThreadCount() - 1)),
            [](const GameTables&, const Game&, std::stop_token) -> KnownChart {
                throw std::runtime_error("the chart is not timed here");
            },
            [next = uint64_t{0}]() mutable { return next++; }};
}

void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void fifthCardToHolds(benchmark::State& state, int32_t variant) {
    offscreenApplication();
    QObject owner;
    HandAnalyserWindow window(nullptr, exactTablesNoChart(&owner), *findGame(variant));
    window.show();
    waitFor([&] { return window.windowHandle()->isExposed(); });
    const auto* holds = window.findChild<QTableView*>("holdTable");
    HandAnalyser& analyser = window.analyser();
    for (int16_t card : kFourCards)
        analyser.pick(card);
    // The tables are built once, when the window opens.
    analyser.pick(kFifthCards[0]);
    waitFor([&] { return holds->model()->rowCount() == 32; });

    size_t next = 1;
    for (auto _ : state) {
        state.PauseTiming();
        analyser.giveBack(4);
        window.repaint();
        state.ResumeTiming();
        analyser.pick(kFifthCards[next++ % kFifthCards.size()]);
        window.repaint();
        if (holds->model()->rowCount() != 32)
            state.SkipWithError("the holds did not show");
    }
    // What the analyser holds while its window is open, besides the chart.
    state.counters["tablesMB"] = static_cast<double>(analyser.choice().tables->memoryBytes()) / 1e6;
}

void BM_HandAnalyserFifthCardToHolds_JacksOrBetter(benchmark::State& state) {
    fifthCardToHolds(state, kGameJacksOrBetter);
}
BENCHMARK(BM_HandAnalyserFifthCardToHolds_JacksOrBetter)->Unit(benchmark::kMillisecond);

void BM_HandAnalyserFifthCardToHolds_DeucesAndJoker(benchmark::State& state) {
    fifthCardToHolds(state, kGameDeucesAndJoker);
}
BENCHMARK(BM_HandAnalyserFifthCardToHolds_DeucesAndJoker)->Unit(benchmark::kMillisecond);

}  // namespace
