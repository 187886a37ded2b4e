// How long the statistics window takes to show a full mistake log: a hundred mistakes of each of
// the eight games. From the window's making, with the list handed to its model, to the mistake
// page painted; and the list of an open window following a new mistake.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QWindow>
#include <algorithm>
#include <random>
#include <vector>

#include "control/trainer/mistake_log.h"
#include "offscreen_application.h"
#include "ui/trainer/mistake_table_model.h"
#include "ui/trainer/statistics_table_model.h"
#include "ui/trainer/statistics_window.h"

namespace {

// Every game's ring full, newest first, half of them played by a table of the player's own.
std::vector<Mistake> fullLog() {
    std::mt19937 random(2026);
    std::vector<Mistake> mistakes;
    int64_t time = 1'797'000'000;
    for (const GameInfo& game : kGames) {
        std::vector<int16_t> deck(static_cast<size_t>(game.deckMax) + 1);
        for (int16_t code = 0; code <= game.deckMax; ++code)
            deck[static_cast<size_t>(code)] = code;
        for (size_t n = 0; n < kMistakesPerGame; ++n) {
            std::shuffle(deck.begin(), deck.end(), random);
            Mistake mistake;
            mistake.hand = {game.variant,
                            n % 2 == 0 ? "Standard" : "Casino down the road",
                            {deck[0], deck[1], deck[2], deck[3], deck[4]},
                            {5, 5, 5},
                            static_cast<uint8_t>(random() % 32)};
            mistake.bestMask = static_cast<uint8_t>((mistake.hand.heldMask + 1) % 32);
            mistake.cost = 0.01 * static_cast<double>(random() % 1000);
            mistake.time = time -= 97;
            mistakes.push_back(mistake);
        }
    }
    return mistakes;
}

bool waitUntilExposed(QWidget& window) {
    for (int round = 0; round < 100 && !window.windowHandle()->isExposed(); ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return window.windowHandle()->isExposed();
}

void showMistakes(QWidget& window) {
    window.findChild<QAbstractButton*>("cmdMistakes")->click();
    window.repaint();
}

void BM_StatisticsWindowOpensOnAFullMistakeLog(benchmark::State& state) {
    offscreenApplication();
    const std::vector<Mistake> log = fullLog();
    StatisticsTableModel figures;
    for (auto _ : state) {
        MistakeTableModel mistakes;
        mistakes.setMistakes(log);
        StatisticsWindow window(
            nullptr, figures, mistakes, [] {}, [](const Mistake&) {});
        window.show();
        if (!waitUntilExposed(window))
            state.SkipWithError("the window was not shown");
        showMistakes(window);
    }
    state.counters["mistakes"] = static_cast<double>(log.size());
}
BENCHMARK(BM_StatisticsWindowOpensOnAFullMistakeLog)->Unit(benchmark::kMillisecond)->UseRealTime();

// The open list given the log with one mistake more, the oldest of its game gone.
void BM_OpenMistakeListFollowsANewMistake(benchmark::State& state) {
    offscreenApplication();
    std::vector<Mistake> first = fullLog();
    std::vector<Mistake> second = first;
    second.insert(second.begin(), second.back());
    second.front().time += 1'000'000;
    second.pop_back();
    StatisticsTableModel figures;
    MistakeTableModel mistakes;
    StatisticsWindow window(nullptr, figures, mistakes, [] {});
    window.show();
    if (!waitUntilExposed(window))
        state.SkipWithError("the window was not shown");
    showMistakes(window);
    bool odd = false;
    for (auto _ : state) {
        mistakes.setMistakes((odd = !odd) ? first : second);
        window.repaint();
    }
}
BENCHMARK(BM_OpenMistakeListFollowsANewMistake)->Unit(benchmark::kMillisecond);

}  // namespace
