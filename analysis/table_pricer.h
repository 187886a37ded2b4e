#pragma once

// Prices pay tables as the player edits them: the exact return under best play of games that pay
// other amounts from one game's rows, worked out on a worker thread from that game's tables, which
// are built once and kept while the requests stay with the game's rows. Only the latest request
// counts: a new one stops the one under way, and only its result reaches the owner's thread, so
// the owner never waits and never sees a result it no longer wants.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "analysis/game_return.h"
#include "analysis/game_tables.h"
#include "core/game.h"
#include "core/guarded.h"
#include "core/post_to_owner.h"

// The returns of a request, in the order of its games; none when the pricing failed on the worker
// (out of memory, say).
using PricedGames = std::optional<std::vector<GameReturn>>;

// What the pay-table editor asks of a pricer. Owner's thread only.
class ITablePricer {
public:
    virtual ~ITablePricer() = default;

    // Called on the owner's thread with the returns of the latest request, once they are known.
    virtual void setListener(std::function<void(const PricedGames&)> listener) = 0;

    // Prices the games, which must all have the rows of the first, in place of any earlier
    // request: that one's result never reaches the listener.
    virtual void price(std::vector<Game> games) = 0;

    // Drops the request under way, if any: its result never reaches the listener.
    virtual void cancel() = 0;
};

// The two steps of the pricing as the worker runs them. Each may throw AnalysisStopped once its
// stop is requested, and anything else when it fails.
struct PricingSteps {
    std::function<std::shared_ptr<const GameTables>(const Game&, std::stop_token)> buildTables;
    std::function<GameReturn(const GameTables&, const Game& pricing, std::stop_token)> price;
};

// The exact analysis, each step on `threads` threads.
PricingSteps exactPricing(int threads);

class TablePricer final : public ITablePricer {
public:
    // post must stay callable for the pricer's life. Made on the owner's thread, which alone may
    // call the member functions below.
    TablePricer(PostToOwner post, PricingSteps steps);
    // Abandons the work under way and returns once the worker has noticed. Tasks already posted
    // do nothing when they run after it.
    ~TablePricer() override;
    TablePricer(const TablePricer&) = delete;
    TablePricer& operator=(const TablePricer&) = delete;

    void setListener(std::function<void(const PricedGames&)> listener) override;
    // While the tables of the request's rows are being built, a request or a cancel lets the
    // build go on, and a request of other rows stops it. The tables are kept for the next request
    // of the same rows, and dropped by one of other rows.
    void price(std::vector<Game> games) override;
    void cancel() override;

private:
    struct Request {
        uint64_t id = 0;
        std::vector<Game> games;
    };
    // Shared by both threads, reached only through its mutex.
    struct Queue {
        std::optional<Request> waiting;  // the latest request, not begun
        std::optional<Game> running;     // the rows of the request under way
        bool building = false;           // the request under way is building its tables
        std::stop_source buildStop;      // of the build under way
        std::stop_source priceStop;      // of the request under way
    };

    void work(std::stop_token quit);
    // Prices the request, building the tables of its rows first when they are not kept.
    void run(const Request& request, bool build, const std::stop_token& buildStop,
             const std::stop_token& priceStop);
    // Hands the result to the listener on the owner's thread, unless the pricer is gone by then or
    // another request came since.
    void post(uint64_t id, PricedGames result);
    void checkOwner() const;

    // Constant after construction.
    // Tasks posted by the worker do nothing once the pricer is gone.
    const PostWhileAlive m_post;
    const PricingSteps m_steps;
    const std::thread::id m_ownerThread;
    // The owner's thread only.
    std::function<void(const PricedGames&)> m_listener;
    uint64_t m_latest = 0;  // the id of the latest request or cancel
    // The worker's thread only: the tables of the rows priced last.
    std::shared_ptr<const GameTables> m_tables;
    // Shared with the worker.
    Guarded<Queue> m_queue;
    std::condition_variable_any m_wake;
    std::jthread m_worker;  // last: stopped and joined first
};
