#include "control/trainer/drill_search.h"

#include <random>
#include <utility>

#include "analysis/analysis_stopped.h"

DrillSearch::DrillSearch(PostToOwner post)
    : m_post(std::move(post)), m_worker([this](std::stop_token quit) { work(std::move(quit)); }) {}

DrillSearch::~DrillSearch() {
    m_worker.request_stop();
    m_queue.lock()->runningStop.request_stop();
    m_worker.join();
}

void DrillSearch::start(std::shared_ptr<const GameTables> tables, const CloseCallQuery& query,
                        uint64_t seed, Done done) {
    m_done = std::move(done);
    auto queue = m_queue.lock();
    queue->runningStop.request_stop();
    queue->waiting = Job{std::move(tables), query, seed, ++m_generation};
    m_wake.notify_one();
}

void DrillSearch::cancel() {
    ++m_generation;
    m_done = nullptr;
    auto queue = m_queue.lock();
    queue->waiting.reset();
    queue->runningStop.request_stop();
}

void DrillSearch::work(std::stop_token quit) {
    while (true) {
        std::optional<Job> job;
        std::stop_token stop;
        {
            auto queue = m_queue.lock();
            // A job may be waiting when quit is requested: the wait then ends true.
            if (!queue.wait(m_wake, quit, [](const Queue& q) { return q.waiting.has_value(); }) ||
                quit.stop_requested())
                return;
            job = std::exchange(queue->waiting, std::nullopt);
            queue->runningStop = std::stop_source();
            stop = queue->runningStop.get_token();
        }
        run(*job, std::move(stop));
    }
}

void DrillSearch::run(const Job& job, std::stop_token stop) {
    Outcome outcome;
    try {
        std::mt19937_64 generator(job.seed);
        outcome.found = findCloseCall(*job.tables, job.query, std::ref(generator), stop);
    } catch (const AnalysisStopped&) {
        return;
    } catch (...) {
        outcome.failed = true;
    }
    m_post([this, generation = job.generation, outcome] {
        if (generation == m_generation && m_done)
            std::exchange(m_done, nullptr)(outcome);
    });
}
