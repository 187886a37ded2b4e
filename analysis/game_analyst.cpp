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
            return computeReturn(tables, threads, {}, std::move(stop)).value();
        },
    };
}

GameAnalyst::GameAnalyst(PostToOwner post, AnalysisSteps steps)
    : m_post(std::move(post)),
      m_steps(std::move(steps)),
      m_ownerThread(std::this_thread::get_id()),
      m_alive(std::make_shared<bool>(true)),
      m_worker([this](std::stop_token quit) { work(std::move(quit)); }) {}

// The worker may be reading m_alive to post a task until it is joined; the posted tasks see it
// expire when the members go, after the join.
GameAnalyst::~GameAnalyst() {
    m_worker.request_stop();
    m_worker.join();
}

void GameAnalyst::work(std::stop_token quit) {
    while (true) {
        std::optional<Job> job;
        std::stop_token jobStop;
        {
            auto queue = m_queue.lock();
            if (!queue.wait(m_wake, quit, [](const Queue& q) {
                    return q.selected.has_value() || !q.returns.empty();
                })) {
                return;
            }
            if (queue->selected) {
                job = std::exchange(queue->selected, std::nullopt);
            } else {
                job = Job{queue->returns.front()};
                queue->returns.pop_front();
            }
            queue->running = job;
            queue->runningStop = std::stop_source();
            jobStop = queue->runningStop.get_token();
        }
        run(*job, std::move(jobStop));
        m_queue.lock()->running.reset();
    }
}

void GameAnalyst::run(const Job& job, std::stop_token stop) {
    // Quitting stops the job under way too.
    const std::stop_callback forward(m_worker.get_stop_token(),
                                     [this] { m_queue.lock()->runningStop.request_stop(); });
    try {
        std::shared_ptr<const GameTables> tables = m_steps.buildTables(job.game, stop);
        if (job.selected) {
            postToOwner([this, generation = job.generation, tables](Owned& owner) {
                // Tables that arrive after another game was selected are dropped.
                if (generation != owner.generation)
                    return;
                owner.tables = tables;
                tellListener();
            });
        }
        const double value = m_steps.computeReturn(*tables, stop);
        postToOwner([this, variant = job.game.code(), value](Owned& owner) {
            owner.returns[variant] = value;
            tellListener();
        });
    } catch (const AnalysisStopped&) {
    } catch (...) {
        postToOwner([this](Owned& owner) {
            owner.failed = true;
            tellListener();
        });
    }
}

void GameAnalyst::postToOwner(std::function<void(Owned&)> change) {
    m_post([this, alive = std::weak_ptr<bool>(m_alive), change = std::move(change)] {
        if (alive.lock())
            change(owned());
    });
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
    if (owner.selected == game)
        return;
    owner.selected = game;
    ++owner.generation;
    owner.tables.reset();
    auto queue = m_queue.lock();
    queue->selected = Job{game, true, owner.generation};
    // The job under way gives way; a return of another game that it was computing waits for its
    // turn again.
    if (queue->running) {
        if (!queue->running->selected)
            queue->returns.push_front(queue->running->game);
        queue->runningStop.request_stop();
    }
    m_wake.notify_one();
}

const GameTables* GameAnalyst::tables() const {
    return owned().tables.get();
}

std::optional<double> GameAnalyst::bestReturn(int32_t variant) const {
    const auto known = owned().returns.find(variant);
    if (known == owned().returns.end())
        return std::nullopt;
    return known->second;
}

void GameAnalyst::requestEveryReturn() {
    const Owned& owner = owned();
    auto queue = m_queue.lock();
    for (const Game& game : standardGames()) {
        const bool known = owner.returns.contains(game.code());
        const bool selected = queue->selected && queue->selected->game == game;
        const bool running = queue->running && queue->running->game == game;
        const bool queued = std::ranges::find(queue->returns, game) != queue->returns.end();
        if (!known && !selected && !running && !queued)
            queue->returns.push_back(game);
    }
    m_wake.notify_one();
}

bool GameAnalyst::failed() const {
    return owned().failed;
}
