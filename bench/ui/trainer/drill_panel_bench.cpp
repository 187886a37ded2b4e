// How long the drill panel takes from Check to the 32 holds shown: the hold valued, the table
// filled and the panel painted on the offscreen platform. Each hand is dealt at random and one
// card held outside the timing; Jacks or Better's tables are built before.

#include <benchmark/benchmark.h>

#include <QKeyEvent>
#include <QWindow>
#include <memory>
#include <random>

#include "analysis/parallel_for.h"
#include "offscreen_application.h"
#include "pay/standard_games.h"
#include "ui/trainer/drill_panel.h"

namespace {

void press(QWidget& widget, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

void BM_DrillPanelFromCheckToTheHoldsShown(benchmark::State& state) {
    offscreenApplication();
    const GameInfo& jacks = *findGame(kGameJacksOrBetter);
    const auto tables =
        std::make_shared<const GameTables>(standardGame(jacks), defaultThreadCount());
    std::mt19937_64 generator(5);
    DrillPanel panel(nullptr, {}, [&generator] { return generator(); });
    panel.setGame(PayTable::standard(jacks), {5, 5, 5}, tables);
    panel.show();
    for (int round = 0; round < 100 && !panel.windowHandle()->isExposed(); ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!panel.windowHandle()->isExposed())
        state.SkipWithError("the panel was not shown");
    for (auto _ : state) {
        press(panel, Qt::Key_Return);  // Check
        panel.repaint();
        state.PauseTiming();
        press(panel, Qt::Key_Return);  // Next
        press(panel, Qt::Key_1 + static_cast<int>(generator() % 5));
        panel.repaint();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DrillPanelFromCheckToTheHoldsShown)->Unit(benchmark::kMillisecond);

}  // namespace
