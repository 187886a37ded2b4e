/*
 * Runs chart jobs one at a time on a worker thread and hands each result to the owner's thread.
 * want and wantNone replace the single waiting job in the mutex-guarded queue and stop the running
 * job through its stop source. work takes the waiting job, runs it outside the lock, then clears
 * running. Made and failed games go into the queue's ended list at once, and reach the owner's
 * Owned lists only through posted tasks that then call the listener.
 */
#include "analysis/strategy/chart_worker.h"

#include <algorithm>
#include <cassert>

#include "analysis/analysis_stopped.h"
#include "analysis/strategy/chart_generator.h"
#include "analysis/strategy/hold_options.h"

MakeChart exactChart(int threads) {
    return [threads](const GameTables& tables, const Game& pricing, std::stop_token stop) {
        // The hold values of every deal are the bulk of the memory; they go with this scope.
        const HoldOptions options(tables, pricing, threads, stop);
        StrategyChart chart = generateChart(options, chartLineBudget(pricing), threads, stop);
        // The cost is priced against the same options the chart was searched on.
        ChartCost cost = chartCost(chart, options);
        return KnownChart{std::move(chart), std::move(cost)};
    };
}

ChartWorker::ChartWorker(PostToOwner post, MakeChart make)
    : m_post(std::move(post)),
      m_make(std::move(make)),
      m_ownerThread(std::this_thread::get_id()),
      m_worker([this](std::stop_token quit) { work(std::move(quit)); }) {}

ChartWorker::~ChartWorker() {
    // Requesting stop also stops the running job through run's stop callback, so join waits at
    // most about a step of the search.
    m_worker.request_stop();
    m_worker.join();
}

void ChartWorker::work(std::stop_token quit) {
    while (true) {
        std::optional<Job> job;
        std::stop_token stop;
        {
            auto queue = m_queue.lock();
            // A false result means quit was requested with no job wanted, and the thread ends.
            if (!queue.wait(m_wake, quit, [](const Queue& q) { return q.wanted.has_value(); }))
                return;
            job = std::exchange(queue->wanted, std::nullopt);
            queue->running = job->game;
            // Each job gets a fresh stop source, because one that has been stopped stays stopped
            // and would end the next job at once.
            queue->runningStop = std::stop_source();
            stop = queue->runningStop.get_token();
        }
        run(*job, std::move(stop));
        m_queue.lock()->running.reset();
    }
}

void ChartWorker::run(const Job& job, std::stop_token stop) {
    // Quitting stops the chart under way too.
    const std::stop_callback forward(m_worker.get_stop_token(),
                                     [this] { m_queue.lock()->runningStop.request_stop(); });
    try {
        auto made = std::make_shared<const KnownChart>(m_make(*job.tables, job.game, stop));
        // Recorded as ended before the post, so a want that arrives before the owner has the chart
        // does not make it again.
        m_queue.lock()->ended.push_back(job.game);
        postToOwner([game = job.game, made = std::move(made)](Owned& owner) {
            owner.charts.emplace_back(game, made);
        });
    } catch (const AnalysisStopped&) {
    } catch (...) {
        // An abandoned chart is neither ended nor failed, so wanting it again restarts it; any
        // other failure is final for the run.
        m_queue.lock()->ended.push_back(job.game);
        postToOwner([game = job.game](Owned& owner) { owner.failed.push_back(game); });
    }
}

void ChartWorker::postToOwner(std::function<void(Owned&)> change) {
    m_post([this, change = std::move(change)] {
        change(owned());
        if (owned().listener)
            owned().listener();
    });
}

ChartWorker::Owned& ChartWorker::owned() {
    assert(std::this_thread::get_id() == m_ownerThread);
    return m_owned;
}

const ChartWorker::Owned& ChartWorker::owned() const {
    assert(std::this_thread::get_id() == m_ownerThread);
    return m_owned;
}

void ChartWorker::setListener(std::function<void()> listener) {
    owned().listener = std::move(listener);
}

void ChartWorker::want(std::shared_ptr<const GameTables> tables, const Game& game) {
    assert(tables && game.hasRowsOf(tables->game()));
    auto queue = m_queue.lock();
    const bool ended = std::ranges::find(queue->ended, game) != queue->ended.end();
    const bool underWay = queue->running == game && !queue->runningStop.stop_requested();
    if (queue->running && !underWay)
        queue->runningStop.request_stop();
    queue->wanted.reset();
    // Example: while A runs, want(B) stops A and queues B; want(A) before A returns finds A
    // already stopping, so it drops B and queues A afresh.
    if (!ended && !underWay) {
        queue->wanted = Job{std::move(tables), game};
        m_wake.notify_one();
    }
}

void ChartWorker::wantNone() {
    auto queue = m_queue.lock();
    queue->wanted.reset();
    if (queue->running)
        queue->runningStop.request_stop();
}

const KnownChart* ChartWorker::chart(const Game& game) const {
    const auto known = std::ranges::find(
        owned().charts, game, &std::pair<Game, std::shared_ptr<const KnownChart>>::first);
    return known == owned().charts.end() ? nullptr : known->second.get();
}

bool ChartWorker::failed(const Game& game) const {
    return std::ranges::find(owned().failed, game) != owned().failed.end();
}
