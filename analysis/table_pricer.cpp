#include "analysis/table_pricer.h"

#include <cassert>
#include <utility>

#include "analysis/analysis_stopped.h"

PricingSteps exactPricing(int threads) {
    return {
        [threads](const Game& game, std::stop_token stop) {
            return std::make_shared<const GameTables>(game, threads, std::move(stop));
        },
        [threads](const GameTables& tables, const Game& pricing, std::stop_token stop) {
            return computeReturn(tables, pricing, threads, {}, std::move(stop));
        },
    };
}

TablePricer::TablePricer(PostToOwner post, PricingSteps steps)
    : m_post(std::move(post)),
      m_steps(std::move(steps)),
      m_ownerThread(std::this_thread::get_id()),
      m_worker([this](std::stop_token quit) { work(std::move(quit)); }) {}

// The worker may be posting a task until it is joined; the posted tasks see the poster go with
// the members, after the join.
TablePricer::~TablePricer() {
    m_worker.request_stop();
    m_worker.join();
}

void TablePricer::setListener(std::function<void(const PricedGames&)> listener) {
    checkOwner();
    m_listener = std::move(listener);
}

void TablePricer::price(std::vector<Game> games) {
    checkOwner();
    assert(!games.empty());
    auto queue = m_queue.lock();
    if (queue->running) {
        queue->priceStop.request_stop();
        if (queue->building && !queue->running->hasRowsOf(games.front()))
            queue->buildStop.request_stop();
    }
    queue->waiting = Request{++m_latest, std::move(games)};
    m_wake.notify_one();
}

void TablePricer::cancel() {
    checkOwner();
    ++m_latest;
    auto queue = m_queue.lock();
    queue->waiting.reset();
    queue->priceStop.request_stop();
}

void TablePricer::work(std::stop_token quit) {
    // Quitting stops the step under way too.
    const std::stop_callback forward(quit, [this] {
        auto queue = m_queue.lock();
        queue->buildStop.request_stop();
        queue->priceStop.request_stop();
    });
    while (true) {
        Request request;
        bool build = false;
        std::stop_token buildStop;
        std::stop_token priceStop;
        {
            auto queue = m_queue.lock();
            if (!queue.wait(m_wake, quit, [](const Queue& q) { return q.waiting.has_value(); }))
                return;
            request = std::move(*std::exchange(queue->waiting, std::nullopt));
            const Game& rows = request.games.front();
            build = !m_tables || !m_tables->game().hasRowsOf(rows);
            if (build)
                m_tables.reset();  // freed before the next game's are built
            queue->running = rows;
            queue->building = build;
            queue->buildStop = std::stop_source();
            queue->priceStop = std::stop_source();
            buildStop = queue->buildStop.get_token();
            priceStop = queue->priceStop.get_token();
        }
        run(request, build, buildStop, priceStop);
        auto queue = m_queue.lock();
        queue->running.reset();
        queue->building = false;
    }
}

void TablePricer::run(const Request& request, bool build, const std::stop_token& buildStop,
                      const std::stop_token& priceStop) {
    try {
        if (build) {
            m_tables = m_steps.buildTables(request.games.front(), buildStop);
            m_queue.lock()->building = false;
        }
        if (priceStop.stop_requested())
            return;
        std::vector<GameReturn> returns;
        for (const Game& game : request.games)
            returns.push_back(m_steps.price(*m_tables, game, priceStop));
        post(request.id, std::move(returns));
    } catch (const AnalysisStopped&) {
    } catch (...) {
        post(request.id, std::nullopt);
    }
}

void TablePricer::post(uint64_t id, PricedGames result) {
    m_post([this, id, result = std::move(result)] {
        checkOwner();
        if (id == m_latest && m_listener)
            m_listener(result);
    });
}

void TablePricer::checkOwner() const {
    assert(std::this_thread::get_id() == m_ownerThread);
}
