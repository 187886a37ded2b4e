// What the trainer costs the user-interface thread: valuing each deal and reporting it, following
// a hold, the draw with its one save of every figure handed to the settings writer, with and
// without a mistake logged in a full log, and the strategy window opened on a chart already made;
// reading the stored figures and the mistake log when it begins. And what a save costs the
// settings writer's thread with the log full.
// Wall-clock time of the calling thread, with the analyst's worker busy beside it on the game's
// return and the chart worker on its strategy chart. And a chart made through the chart worker.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "control/settings/ini_settings_store.h"
#include "control/settings/settings_writer.h"
#include "control/stored_values.h"
#include "control/trainer/mistake_log_store.h"
#include "control/trainer/trainer.h"
#include "control/trainer/trainer_store.h"
#include "pay/standard_games.h"
#include "tests/analysis/task_queue.h"

namespace {

// Windows that take what the trainer shows and draw nothing.
class SilentView : public ITrainerView {
public:
    void showHint(uint8_t) override {}
    void hideHint() override {}
    void analysisChanged(const AnalysisReport& report) override {
        benchmark::DoNotOptimize(report.holds.data());
    }
    void statisticsChanged(const StatisticsReport& report) override {
        benchmark::DoNotOptimize(report.games.data());
    }
    void strategyChanged(const StrategyReport& report) override {
        benchmark::DoNotOptimize(report.lines.data());
    }
    bool askDrawAnyway(const ErrorAlert&) override { return true; }
    void showMessage(std::string_view) override {}
};

// Runs the tasks the analyst posts until done() holds.
void runUntil(TaskQueue& queue, const std::function<bool()>& done) {
    while (!done())
        queue.runNext(std::chrono::steady_clock::now() + std::chrono::hours(1));
}

std::vector<Deal> randomDeals(const Game& game, int count) {
    std::mt19937 random(12345);
    std::vector<Deal> deals;
    std::vector<int16_t> deck(game.deckSize());
    for (int16_t code = 0; code <= game.deckMax(); ++code)
        deck[code] = code;
    while (static_cast<int>(deals.size()) < count) {
        std::shuffle(deck.begin(), deck.end(), random);
        deals.push_back({deck[0], deck[1], deck[2], deck[3], deck[4]});
    }
    return deals;
}

// Every game's ring of mistakes full.
cMistakeLog fullMistakeLog() {
    const std::vector<Deal> deals = randomDeals(*findStandardGame(kGameJacksOrBetter), 100);
    cMistakeLog log;
    int64_t time = 1'797'000'000;
    for (const GameInfo& game : kGames) {
        for (const Deal& dealt : deals)
            log.add({{game.variant, "Standard", dealt, {5, 5, 5}, 0b00001}, 0b00011, 2.5, ++time});
    }
    return log;
}

// The texts of every slot of the log.
std::vector<SettingText> everyMistakeText(const cMistakeLog& log) {
    std::vector<MistakeSlot> everySlot;
    for (size_t game = 0; game < kGames.size(); ++game) {
        for (size_t slot = 0; slot < kMistakesPerGame; ++slot)
            everySlot.push_back({game, slot});
    }
    std::vector<SettingText> texts;
    appendMistakeTexts(log, everySlot, texts);
    return texts;
}

// A trainer of the game, begun, with the game's tables ready and the analysis window open; its
// figures, and a full mistake log when asked for, in a settings file of a folder of its own.
struct ReadyTrainer {
    explicit ReadyTrainer(const Game& game, bool fullLog = false) {
        if (fullLog)
            saveTrainerValues(store, everyMistakeText(fullMistakeLog()), {});
        trainer.gameSelected(game);
        trainer.begin();
        trainer.analysisOpened();  // its return is worked out beside the measurements
        const std::vector<Deal> first = randomDeals(game, 1);
        trainer.dealt(Cards(first[0]), kBets);
        runUntil(queue, [&] { return stage == AnalysisReport::Stage::holding; });
    }

    static constexpr HandBets kBets{5, 5, 5};

    QTemporaryDir folder;
    cIniSettingsStore files{folder.path().toStdString()};
    TaskQueue queue;
    cSettingsWriter store{files, queue.poster()};
    struct StageView : SilentView {
        StageView(AnalysisReport::Stage& stage, StrategyReport::Stage& chart)
            : m_stage(stage), m_chart(chart) {}
        void analysisChanged(const AnalysisReport& report) override { m_stage = report.stage; }
        void strategyChanged(const StrategyReport& report) override { m_chart = report.stage; }
        AnalysisReport::Stage& m_stage;
        StrategyReport::Stage& m_chart;
    };
    AnalysisReport::Stage stage = AnalysisReport::Stage::noHand;
    StrategyReport::Stage chart = StrategyReport::Stage::noGame;
    StageView view{stage, chart};
    cTrainer trainer{view,          store,           queue.poster(), exactAnalysis(2),
                     exactChart(2), [] { return 0; }};
};

// The peak resident memory of the process so far, in MiB.
double peakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The strategy window of the game opened on a chart already made: the trainer's report of the
// chart, its lines named, and the line that decides the hand on the table. The peak resident
// memory counts the game's tables, its return and its chart made with the window open.
void strategyShown(benchmark::State& state, const Game& game) {
    ReadyTrainer ready(game);
    ready.trainer.strategyOpened();
    runUntil(ready.queue, [&] { return ready.chart == StrategyReport::Stage::ready; });
    for (auto _ : state) {
        ready.trainer.strategyClosed();
        ready.trainer.strategyOpened();
    }
    state.counters["peak_RSS_MiB"] = peakResidentMiB();
}

// A game's chart made through the chart worker, from the game's tables: every hold of every deal
// valued, the search, and the chart's exact cost, handed to the owner's thread.
void chartMadeByTheWorker(benchmark::State& state, const Game& game) {
    const auto tables = std::make_shared<const GameTables>(game, 2);
    for (auto _ : state) {
        TaskQueue queue;
        ChartWorker worker(queue.poster(), exactChart(2));
        worker.want(tables, game);
        runUntil(queue, [&] { return worker.chart(game) != nullptr; });
    }
    state.counters["peak_RSS_MiB"] = peakResidentMiB();
}

// From the deal being shown to the report of its 32 valued holds. The peak resident memory
// counts the game's tables and the start of its return's computation on the worker; run one game
// alone for its own figure.
void dealValued(benchmark::State& state, const Game& game) {
    ReadyTrainer ready(game);
    const std::vector<Deal> deals = randomDeals(game, 1024);
    size_t next = 0;
    for (auto _ : state)
        ready.trainer.dealt(Cards(deals[next++ % deals.size()]), ReadyTrainer::kBets);
    state.counters["peak_RSS_MiB"] = peakResidentMiB();
}

// One toggle of a hold: the report follows it.
void holdFollowed(benchmark::State& state, const Game& game) {
    ReadyTrainer ready(game);
    HoldFlags discard{true, true, true, true, true};
    int position = 0;
    for (auto _ : state) {
        discard[position] = !discard[position];
        position = (position + 1) % kHandSize;
        ready.trainer.holdsChanged(discard);
    }
}

// The draw: the figures added up, reported, and every figure handed to the settings writer,
// which saves them to the settings file on its own thread.
void drawRecordedAndSaved(benchmark::State& state) {
    const Game& game = *findStandardGame(kGameJacksOrBetter);
    ReadyTrainer ready(game);
    const std::vector<Deal> deals = randomDeals(game, 1024);
    const FinalHands finals{game.classOf(HandRank::twoPair), game.losingClass(),
                            game.losingClass()};
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ready.trainer.dealt(Cards(deals[next++ % deals.size()]), ReadyTrainer::kBets);
        state.ResumeTiming();
        ready.trainer.drawn(finals, ReadyTrainer::kBets, {10, 0, 0});
    }
}

// The draw of a hold worth less than the best one, with every game's ring of mistakes full: the
// mistake logged in place of the game's oldest, and the save with its slot handed over.
void mistakeDrawnAndSaved(benchmark::State& state) {
    const Game& game = *findStandardGame(kGameJacksOrBetter);
    ReadyTrainer ready(game, true);
    // K♥ K♦ 5♣ 7♠ 9♥ with the nine alone kept: never the best hold.
    const Deal kings{21, 32, 35, 4, 17};
    const FinalHands finals{game.losingClass(), game.losingClass(), game.losingClass()};
    for (auto _ : state) {
        state.PauseTiming();
        ready.trainer.dealt(Cards(kings), ReadyTrainer::kBets);
        ready.trainer.holdsChanged({true, true, true, true, false});
        state.ResumeTiming();
        ready.trainer.drawn(finals, ReadyTrainer::kBets, {});
    }
}

// The save the log's slots avoid: every mistake of a full log handed over with each draw.
void wholeMistakeLogHandedOver(benchmark::State& state) {
    const QTemporaryDir folder;
    cIniSettingsStore files(folder.path().toStdString());
    const PostToOwner noReports = [](std::function<void()>) {};
    cSettingsWriter store(files, noReports);
    const cMistakeLog log = fullMistakeLog();
    for (auto _ : state)
        saveTrainerValues(store, everyMistakeText(log), {});
}

// What the settings writer's thread does for each save: the whole settings file written and
// flushed to the disk, with every game's figures and an empty or a full mistake log.
void settingsFileSaved(benchmark::State& state, bool fullLog) {
    const QTemporaryDir folder;
    cIniSettingsStore files(folder.path().toStdString());
    std::vector<SettingText> texts =
        fullLog ? everyMistakeText(fullMistakeLog()) : std::vector<SettingText>{};
    for (size_t index = 0; index < kGames.size(); ++index)
        appendFigureTexts(standardGames()[index], GameFigures{}, texts);
    FileTexts file;
    for (const SettingText& text : texts)
        file[std::string(stored::kTrainerSection)][text.key] = text.text;
    for (auto _ : state) {
        if (!files.save(stored::kApplication, file))
            state.SkipWithError("not saved");
    }
    state.counters["keys"] = static_cast<double>(texts.size());
}

// What begin() reads of a full mistake log, from a store that has loaded the settings file
// already, as the game's has read the balance from it by then.
void storedMistakesRead(benchmark::State& state) {
    const QTemporaryDir folder;
    cIniSettingsStore files(folder.path().toStdString());
    const PostToOwner noReports = [](std::function<void()>) {};
    {
        cSettingsWriter store(files, noReports);
        saveTrainerValues(store, everyMistakeText(fullMistakeLog()), {});
    }
    const cSettingsWriter store(files, noReports);
    benchmark::DoNotOptimize(readStoredMistakes(store));
    for (auto _ : state)
        benchmark::DoNotOptimize(readStoredMistakes(store));
}

// What begin() reads: every game's stored figures, from a full settings file that a new store
// loads.
void storedFiguresRead(benchmark::State& state) {
    const QTemporaryDir folder;
    cIniSettingsStore files(folder.path().toStdString());
    const PostToOwner noReports = [](std::function<void()>) {};
    EveryGame figures{};
    for (GameFigures& game : figures)
        game = {1000, 15000, 14000, 15000, 14900.5, 14930.75, 20, 30.25, {5, 6, 7, 8, 9, 10, 11}};
    std::vector<SettingText> texts;
    for (size_t index = 0; index < kGames.size(); ++index)
        appendFigureTexts(standardGames()[index], figures[index], texts);
    {
        cSettingsWriter store(files, noReports);
        saveTrainerValues(store, texts, {});
    }
    for (auto _ : state) {
        const cSettingsWriter store(files, noReports);
        benchmark::DoNotOptimize(readStoredFigures(store));
    }
    state.counters["keys"] = static_cast<double>(texts.size());
}

const bool kRegistered = [] {
    for (const Game& game : standardGames()) {
        const std::string name(game.name());
        benchmark::RegisterBenchmark(("DealValued/" + name).c_str(), dealValued, game)
            ->Unit(benchmark::kMicrosecond);
    }
    const Game& largest = *findStandardGame(kGameDoubleJokerPoker);
    benchmark::RegisterBenchmark("HoldFollowed/Double Joker Poker", holdFollowed, largest)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("StrategyShown/Double Joker Poker", strategyShown, largest)
        ->Unit(benchmark::kMillisecond);
    for (const Game* game : {findStandardGame(kGameJacksOrBetter), &largest}) {
        benchmark::RegisterBenchmark(("ChartMadeByTheWorker/" + std::string(game->name())).c_str(),
                                     chartMadeByTheWorker, *game)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
    }
    benchmark::RegisterBenchmark("DrawRecordedAndSaved", drawRecordedAndSaved)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("StoredFiguresRead", storedFiguresRead)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MistakeDrawnAndSaved/full log", mistakeDrawnAndSaved)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("WholeMistakeLogHandedOver", wholeMistakeLogHandedOver)
        ->Unit(benchmark::kMillisecond);
    for (const bool full : {false, true}) {
        benchmark::RegisterBenchmark(
            full ? "SettingsFileSaved/full log" : "SettingsFileSaved/no log", settingsFileSaved,
            full)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark("StoredMistakesRead/full log", storedMistakesRead)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
