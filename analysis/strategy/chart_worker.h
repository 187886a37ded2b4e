#pragma once

// The strategy chart of the game in play, made on a worker thread beside the game while the owner
// wants it, and kept for the rest of the run. The owner wants one chart at a time: wanting another,
// or none, abandons the chart under way within a step of its search. A chart is handed to the
// owner's thread (the user-interface thread) when it is done, so the owner never waits; the
// per-deal hold values it was made from are freed then.

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

#include "analysis/game_tables.h"
#include "analysis/strategy/chart_cost.h"
#include "analysis/strategy/strategy_chart.h"
#include "core/game.h"
#include "core/guarded.h"
#include "core/post_to_owner.h"

// A game's chart and what following it costs.
struct KnownChart {
    StrategyChart chart;
    ChartCost cost;
};

// The chart of `pricing`, a game that pays from the tables' rows, as the worker makes it. May
// throw AnalysisStopped once stop is requested, and anything else when it fails.
using MakeChart =
    std::function<KnownChart(const GameTables& tables, const Game& pricing, std::stop_token stop)>;

// The exact chart within the game's line budget, with its exact cost, on `threads` threads.
MakeChart exactChart(int threads);

class ChartWorker {
public:
    // post must stay callable for the worker's life. Made on the owner's thread, which alone may
    // call the member functions below.
    ChartWorker(PostToOwner post, MakeChart make);
    // Abandons the chart under way and returns once the worker has noticed.
    ~ChartWorker();
    ChartWorker(const ChartWorker&) = delete;
    ChartWorker& operator=(const ChartWorker&) = delete;

    // Called on the owner's thread when a chart is made or has failed.
    void setListener(std::function<void()> listener);

    // The chart of game, priced from tables, which must have its rows; it replaces the chart
    // wanted before. A chart made or failed in this run is not made again.
    void want(std::shared_ptr<const GameTables> tables, const Game& game);
    // No chart: the one under way is abandoned.
    void wantNone();

    // The game's chart once it has been made in this run; null before.
    const KnownChart* chart(const Game& game) const;
    // True once making the game's chart failed (out of memory, say): it will not come.
    bool failed(const Game& game) const;

private:
    struct Job {
        std::shared_ptr<const GameTables> tables;
        Game game;
    };
    // Shared by both threads and reached only through its mutex.
    struct Queue {
        std::optional<Job> wanted;  // not begun
        std::optional<Game> running;
        std::stop_source runningStop;
        std::vector<Game> ended;  // made or failed, whether or not the owner knows yet
    };
    // What only the owner's thread touches.
    struct Owned {
        std::function<void()> listener;
        std::vector<std::pair<Game, std::shared_ptr<const KnownChart>>> charts;
        std::vector<Game> failed;
    };

    void work(std::stop_token quit);
    void run(const Job& job, std::stop_token stop);
    // Runs change on the owner's thread later, unless the worker is gone by then.
    void postToOwner(std::function<void(Owned&)> change);
    Owned& owned();
    const Owned& owned() const;

    // Tasks posted by the worker do nothing once the chart worker is gone.
    const PostWhileAlive m_post;
    const MakeChart m_make;
    const std::thread::id m_ownerThread;
    Owned m_owned;
    Guarded<Queue> m_queue;
    std::condition_variable_any m_wake;
    std::jthread m_worker;  // last: stopped and joined first
};
