/*
 * Runs a game's analysis on one worker thread that is fed by a mutex-guarded queue. The owner's
 * thread calls selectGame and wantReturns, which fill the queue and wake the worker. The worker
 * takes one job at a time and runs it under a fresh stop source, so the owner can abandon it.
 * Results go back through postToOwner to the owner-only state, where a generation number drops the
 * tables of an earlier selection and the listener is told.
 */
#include "analysis/game_analyst.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "analysis/analysis_stopped.h"
#include "analysis/game_return.h"
#include "pay/standard_games.h"

AnalysisSteps exactAnalysis(int threads) {
    return {
        [threads](const Game& game, std::stop_token stop) {
            return std::make_shared<const GameTables>(game, threads, std::move(stop));
        },
        [threads](const GameTables& tables, std::stop_token stop) {
            // value() reduces each GameReturn to its expected payout per credit.
            return computeReturn(tables, threads, {}, std::move(stop)).value();
        },
        [threads](const GameTables& tables, const Game& pricing, std::stop_token stop) {
            return computeReturn(tables, pricing, threads, {}, std::move(stop)).value();
        },
    };
}

// m_worker is declared last, so the queue, the condition variable and the owner state are built
// before the worker thread starts using them.
GameAnalyst::GameAnalyst(PostToOwner post, AnalysisSteps steps)
    : m_post(std::move(post)),
      m_steps(std::move(steps)),
      m_ownerThread(std::this_thread::get_id()),
      m_worker([this](std::stop_token quit) { work(std::move(quit)); }) {}

// The worker may be posting a task until it is joined; the posted tasks see the poster go with
// the members, after the join.
GameAnalyst::~GameAnalyst() {
    // Stopping wakes the worker's wait and, through run's stop_callback, stops the job under way,
    // so the join returns soon.
    m_worker.request_stop();
    m_worker.join();
}

void GameAnalyst::work(std::stop_token quit) {
    while (true) {
        std::optional<Job> job;
        std::stop_token jobStop;
        std::shared_ptr<const GameTables> tables;  // the selected game's, for its return
        {
            auto queue = m_queue.lock();
            // The wait returns false only when quit is requested with nothing queued; if work is
            // queued the job starts anyway, and run's stop_callback stops it at once.
            if (!queue.wait(m_wake, quit, [](const Queue& q) {
                    return q.selected.has_value() || !q.returns.empty();
                })) {
                return;
            }
            job = takeNext(*queue);
            // A return reuses the selected game's tables only when its game pays from the same
            // rows; otherwise findReturn builds tables of its own.
            if (!job->tables && queue->selectedTables &&
                job->game.hasRowsOf(queue->selectedTables->game()))
                tables = queue->selectedTables;
            queue->running = job;
            // A fresh source for each job, so a stop requested on the previous job does not carry
            // over.
            queue->runningStop = std::stop_source();
            jobStop = queue->runningStop.get_token();
        }
        run(*job, std::move(tables), std::move(jobStop));
        // Cleared after the run, so selectGame and wantReturns no longer stop or requeue a
        // finished job.
        m_queue.lock()->running.reset();
    }
}

GameAnalyst::Job GameAnalyst::takeNext(Queue& queue) {
    // exchange empties the slot, so the tables are built once per selection.
    if (queue.selected)
        return *std::exchange(queue.selected, std::nullopt);
    // The front of the queue goes first unless a game of the selected tables' rows waits further
    // back.
    auto next = queue.returns.begin();
    if (queue.selectedTables) {
        // The selected game's tables serve every game of its rows.
        const auto selected = std::ranges::find_if(queue.returns, [&](const Game& game) {
            return game.hasRowsOf(queue.selectedTables->game());
        });
        if (selected != queue.returns.end())
            next = selected;
    }
    Job job{*next};
    queue.returns.erase(next);
    return job;
}

void GameAnalyst::run(const Job& job, std::shared_ptr<const GameTables> tables,
                      std::stop_token stop) {
    // Quitting stops the job under way too.
    const std::stop_callback forward(m_worker.get_stop_token(),
                                     [this] { m_queue.lock()->runningStop.request_stop(); });
    // AnalysisStopped ends an abandoned job silently: it posts nothing, and a return stopped by
    // selectGame has already been requeued.
    try {
        if (job.tables)
            buildSelectedTables(job, stop);
        else
            findReturn(job, std::move(tables), stop);
    } catch (const AnalysisStopped&) {
    } catch (...) {
        // Any other failure is reported instead of ending the worker thread; the job's result
        // never comes.
        postToOwner([this](Owned& owner) {
            owner.failed = true;
            tellListener();
        });
    }
}

void GameAnalyst::buildSelectedTables(const Job& job, const std::stop_token& stop) {
    std::shared_ptr<const GameTables> tables = m_steps.buildTables(job.game, stop);
    {
        // Kept for the game's return while it stays selected: another selection stops this job.
        auto queue = m_queue.lock();
        // A stopped build means another game has been selected since, and that selection's empty
        // selectedTables must stay empty.
        if (!queue->runningStop.stop_requested())
            queue->selectedTables = tables;
    }
    postToOwner([this, generation = job.generation, tables](Owned& owner) {
        // Tables that arrive after another game was selected are dropped.
        if (generation != owner.generation)
            return;
        owner.tables = tables;
        tellListener();
    });
}

void GameAnalyst::findReturn(const Job& job, std::shared_ptr<const GameTables> tables,
                             const std::stop_token& stop) {
    // Tables built here belong to this job alone and are freed when the function returns.
    if (!tables)
        tables = m_steps.buildTables(job.game, stop);
    // Tables of the job's own game give its return directly; the selected game's tables price it
    // from their rows.
    const double value = tables->game() == job.game ? m_steps.computeReturn(*tables, stop)
                                                    : m_steps.priceReturn(*tables, job.game, stop);
    // Recorded before posting, so that wantReturns does not queue the game again.
    m_queue.lock()->computed.push_back(job.game);
    postToOwner([this, game = job.game, value](Owned& owner) {
        owner.returns.emplace_back(game, value);
        tellListener();
    });
}

void GameAnalyst::postToOwner(std::function<void(Owned&)> change) {
    m_post([this, change = std::move(change)] { change(owned()); });
}

GameAnalyst::Owned& GameAnalyst::owned() {
    assert(std::this_thread::get_id() == m_ownerThread);
    return m_owned;
}

const GameAnalyst::Owned& GameAnalyst::owned() const {
    assert(std::this_thread::get_id() == m_ownerThread);
    return m_owned;
}

void GameAnalyst::tellListener() const {
    if (owned().listener)
        owned().listener();
}

void GameAnalyst::setListener(std::function<void()> listener) {
    owned().listener = std::move(listener);
}

void GameAnalyst::selectGame(const Game& game) {
    Owned& owner = owned();
    // Reselecting the same game keeps its tables and any build under way.
    if (owner.selected == game)
        return;
    owner.selected = game;
    // A new generation makes the posted tables of the previous selection drop themselves.
    ++owner.generation;
    owner.tables.reset();
    auto queue = m_queue.lock();
    // Replaces a selection that had not started, so only the latest game's tables get built.
    queue->selected = Job{game, true, owner.generation};
    queue->selectedTables.reset();
    // The job under way gives way; a return that it was computing waits for its turn again, first.
    if (queue->running && !queue->runningStop.stop_requested()) {
        if (!queue->running->tables)
            queue->returns.push_front(queue->running->game);
        queue->runningStop.request_stop();
    }
    m_wake.notify_one();
}

const GameTables* GameAnalyst::tables() const {
    return owned().tables.get();
}

std::shared_ptr<const GameTables> GameAnalyst::sharedTables() const {
    return owned().tables;
}

std::optional<double> GameAnalyst::bestReturn(const Game& game) const {
    const auto known = std::ranges::find(owned().returns, game, &std::pair<Game, double>::first);
    if (known == owned().returns.end())
        return std::nullopt;
    return known->second;
}

std::optional<double> GameAnalyst::bestReturn(int32_t variant) const {
    const Game* game = findStandardGame(variant);
    return game ? bestReturn(*game) : std::nullopt;
}

void GameAnalyst::wantReturns(std::span<const Game> games) {
    auto queue = m_queue.lock();
    const auto wanted = [games](const Game& game) {
        return std::ranges::find(games, game) != games.end();
    };
    std::erase_if(queue->returns, [&](const Game& game) { return !wanted(game); });
    // Only a return job that has not been stopped counts as under way; a tables build is never
    // stopped here.
    const bool running =
        queue->running && !queue->running->tables && !queue->runningStop.stop_requested();
    if (running && !wanted(queue->running->game))
        queue->runningStop.request_stop();
    // Returns already waiting keep their place; the new ones follow in the owner's order.
    for (const Game& game : games) {
        const bool computed = std::ranges::find(queue->computed, game) != queue->computed.end();
        const bool underWay = running && queue->running->game == game;
        const bool waiting = std::ranges::find(queue->returns, game) != queue->returns.end();
        // Each game is queued at most once: for games A and B, where A is computed and B waits,
        // nothing is added.
        if (!computed && !underWay && !waiting)
            queue->returns.push_back(game);
    }
    m_wake.notify_one();
}

bool GameAnalyst::failed() const {
    return owned().failed;
}
