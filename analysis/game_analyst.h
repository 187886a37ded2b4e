#pragma once

// The analysis of the game in play, kept ready beside the game. Selecting a game starts building
// its tables on a worker thread; a game's return under best play is computed there only while the
// owner wants it, from the selected game's tables when the game pays other amounts from the same
// rows (a pay table of the player's own). Each is handed to the owner's thread (the user-interface
// thread) when it is done, so the owner never waits. Only the tables of the selected game are kept:
// selecting another game drops them and abandons a build that is under way.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

#include "analysis/game_tables.h"
#include "core/game.h"
#include "core/guarded.h"
#include "core/post_to_owner.h"

// The steps of a game's analysis as the worker runs them. Each may throw AnalysisStopped once
// its stop is requested, and anything else when it fails.
struct AnalysisSteps {
    std::function<std::shared_ptr<const GameTables>(const Game&, std::stop_token)> buildTables;
    // The return of the tables' own game.
    std::function<double(const GameTables&, std::stop_token)> computeReturn;
    // The return of a game that pays other amounts from the tables' rows; needed only by an
    // owner that wants the returns of such games.
    std::function<double(const GameTables&, const Game& pricing, std::stop_token)> priceReturn = {};
};

// The exact analysis, each step on `threads` threads.
AnalysisSteps exactAnalysis(int threads);

class GameAnalyst {
public:
    // post must stay callable for the analyst's life. Made on the owner's thread, which alone may
    // call the member functions below.
    GameAnalyst(PostToOwner post, AnalysisSteps steps);
    // Abandons the work under way and returns once the worker has noticed, within milliseconds.
    // Tasks already posted do nothing when they run after it.
    ~GameAnalyst();
    GameAnalyst(const GameAnalyst&) = delete;
    GameAnalyst& operator=(const GameAnalyst&) = delete;

    // Called on the owner's thread whenever something new is known: the selected game's tables,
    // a game's return, or the failure of the analysis.
    void setListener(std::function<void()> listener);

    // Starts building the tables of game, dropping those of the previous game; selecting the game
    // already selected changes nothing.
    void selectGame(const Game& game);

    // The tables of the selected game; null until they are ready.
    const GameTables* tables() const;
    // The same tables, for work that may outlive the selection.
    std::shared_ptr<const GameTables> sharedTables() const;

    // A game's return under best play, once it has been computed in this run.
    std::optional<double> bestReturn(const Game& game) const;
    // The same for the standard game of that code.
    std::optional<double> bestReturn(int32_t variant) const;

    // The games whose best-play returns the owner wants now, in the order it wants them; it
    // replaces what was wanted before. Those not computed yet are computed one at a time after the
    // selected game's tables: the selected game's first, with its tables, and every other with
    // tables of its own, freed when done. A return no longer wanted is dropped, and abandoned if it
    // is under way.
    void wantReturns(std::span<const Game> games);

    // True once a step failed on the worker (out of memory, say): what it was working on will not
    // come, and the game goes on without it.
    bool failed() const;

private:
    struct Job {
        Game game;
        bool tables = false;      // the selected game's tables, or a game's return
        uint64_t generation = 0;  // of the selection, for the selected game's tables
    };
    // The worker's queue, shared by both threads and reached only through its mutex.
    struct Queue {
        std::optional<Job> selected;  // the selected game's tables, to build
        std::deque<Game> returns;     // the returns wanted and not begun, in the owner's order
        std::optional<Job> running;
        std::stop_source runningStop;
        // The selected game's tables once built, for its return.
        std::shared_ptr<const GameTables> selectedTables;
        std::vector<Game> computed;  // the games whose return was computed
    };
    // What only the owner's thread touches.
    struct Owned {
        std::function<void()> listener;
        std::optional<Game> selected;
        uint64_t generation = 0;
        std::shared_ptr<const GameTables> tables;
        std::vector<std::pair<Game, double>> returns;
        bool failed = false;
    };

    // The worker's loop: runs jobs until quit is requested.
    void work(std::stop_token quit);
    // The next job: the selected game's tables, then its return if wanted, then the returns in
    // the order wanted.
    static Job takeNext(Queue& queue);
    // Runs the job; tables, if given, are the selected game's for its return.
    void run(const Job& job, std::shared_ptr<const GameTables> tables, std::stop_token stop);
    void buildSelectedTables(const Job& job, const std::stop_token& stop);
    void findReturn(const Job& job, std::shared_ptr<const GameTables> tables,
                    const std::stop_token& stop);
    // Runs change on the owner's thread later, unless the analyst is gone by then.
    void postToOwner(std::function<void(Owned&)> change);
    // The owner's state; checks, in debug builds, that the caller is the owner's thread.
    Owned& owned();
    const Owned& owned() const;
    void tellListener() const;

    // Constant after construction.
    // Tasks posted by the worker do nothing once the analyst is gone.
    const PostWhileAlive m_post;
    const AnalysisSteps m_steps;
    const std::thread::id m_ownerThread;
    // The owner's thread only.
    Owned m_owned;
    // Shared with the worker.
    Guarded<Queue> m_queue;
    std::condition_variable_any m_wake;
    std::jthread m_worker;  // last: stopped and joined first
};
