#include "analysis/game_analyst.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>

#include "analysis/analysis_stopped.h"

struct GameAnalyst::Prepared {
    Prepared(const GameInfo& game, int threads, std::stop_token stop)
        : rules(game), tables(rules, threads, std::move(stop)) {}

    GameRules rules;
    GameTables tables;
};

// What the owner's thread and the worker share; every field under the mutex.
struct GameAnalyst::Shared {
    struct Job {
        const GameInfo* game = nullptr;
        bool selected = false;    // the selected game's tables and return, or a return alone
        uint64_t generation = 0;  // of the selection, for the selected game's work
    };

    std::mutex mutex;
    std::condition_variable_any wake;
    std::optional<Job> selectedJob;
    std::deque<const GameInfo*> returnJobs;
    std::optional<Job> running;
    std::stop_source runningStop;
    std::jthread worker;  // last: stopped and joined first
};

GameAnalyst::GameAnalyst(PostToOwner post, int threads)
    : m_post(std::move(post)),
      m_shared(std::make_shared<Shared>()),
      m_alive(std::make_shared<bool>(true)) {
    Shared& shared = *m_shared;
    const std::weak_ptr<bool> alive = m_alive;
    shared.worker = std::jthread([this, &shared, threads, alive](std::stop_token quit) {
        while (true) {
            Shared::Job job;
            std::stop_token jobStop;
            {
                std::unique_lock lock(shared.mutex);
                if (!shared.wake.wait(lock, quit, [&] {
                        return shared.selectedJob || !shared.returnJobs.empty();
                    })) {
                    return;
                }
                if (shared.selectedJob) {
                    job = *std::exchange(shared.selectedJob, std::nullopt);
                } else {
                    job = {shared.returnJobs.front(), false, 0};
                    shared.returnJobs.pop_front();
                }
                shared.running = job;
                shared.runningStop = std::stop_source();
                jobStop = shared.runningStop.get_token();
            }
            // Quitting stops the job under way too.
            const std::stop_callback forward(quit,
                                             [&shared] { shared.runningStop.request_stop(); });
            try {
                const auto prepared = std::make_shared<const Prepared>(*job.game, threads, jobStop);
                if (job.selected) {
                    m_post([this, alive, generation = job.generation, prepared] {
                        if (alive.lock())
                            adopt(generation, prepared);
                    });
                }
                const double value = computeReturn(prepared->tables, threads, {}, jobStop).value();
                m_post([this, alive, variant = job.game->variant, value] {
                    if (alive.lock())
                        learnReturn(variant, value);
                });
            } catch (const AnalysisStopped&) {
            }
            std::lock_guard lock(shared.mutex);
            shared.running.reset();
        }
    });
}

GameAnalyst::~GameAnalyst() {
    m_alive.reset();
    m_shared->worker.request_stop();
    m_shared->worker.join();
}

void GameAnalyst::setListener(std::function<void()> listener) {
    m_listener = std::move(listener);
}

void GameAnalyst::selectGame(const GameInfo& game) {
    if (&game == m_selected)
        return;
    m_selected = &game;
    ++m_generation;
    m_prepared.reset();
    std::lock_guard lock(m_shared->mutex);
    m_shared->selectedJob = Shared::Job{&game, true, m_generation};
    // The job under way gives way; a return of another game that it was computing waits for its
    // turn again.
    if (m_shared->running) {
        if (!m_shared->running->selected)
            m_shared->returnJobs.push_front(m_shared->running->game);
        m_shared->runningStop.request_stop();
    }
    m_shared->wake.notify_one();
}

const GameTables* GameAnalyst::tables() const {
    return m_prepared ? &m_prepared->tables : nullptr;
}

std::optional<double> GameAnalyst::bestReturn(int32_t variant) const {
    const auto known = m_returns.find(variant);
    if (known == m_returns.end())
        return std::nullopt;
    return known->second;
}

void GameAnalyst::requestEveryReturn() {
    std::lock_guard lock(m_shared->mutex);
    for (const GameInfo& game : kGames) {
        const bool known = m_returns.contains(game.variant);
        const bool selected = m_shared->selectedJob && m_shared->selectedJob->game == &game;
        const bool running = m_shared->running && m_shared->running->game == &game;
        const bool queued = std::find(m_shared->returnJobs.begin(), m_shared->returnJobs.end(),
                                      &game) != m_shared->returnJobs.end();
        if (!known && !selected && !running && !queued)
            m_shared->returnJobs.push_back(&game);
    }
    m_shared->wake.notify_one();
}

void GameAnalyst::adopt(uint64_t generation, std::shared_ptr<const Prepared> prepared) {
    if (generation != m_generation)
        return;
    m_prepared = std::move(prepared);
    if (m_listener)
        m_listener();
}

void GameAnalyst::learnReturn(int32_t variant, double value) {
    m_returns[variant] = value;
    if (m_listener)
        m_listener();
}
