#pragma once

// The drill's close-call search on a worker thread of its own, so that the owner (the
// user-interface thread) never waits for it: each search's end is handed to the owner's thread.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>

#include "analysis/close_calls.h"
#include "analysis/game_tables.h"
#include "core/guarded.h"
#include "core/post_to_owner.h"

class DrillSearch {
public:
    // How a search ended: the close call found, or nothing when the search gave up after its
    // deals or failed (out of memory, say).
    struct Outcome {
        std::optional<Deal> found;
        bool failed = false;
    };
    using Done = std::function<void(const Outcome&)>;

    // post must stay callable for the search's life. Made on the owner's thread, which alone may
    // call the member functions below.
    explicit DrillSearch(PostToOwner post);
    // Stops the search under way and returns once the worker has noticed, within a deal.
    ~DrillSearch();
    DrillSearch(const DrillSearch&) = delete;
    DrillSearch& operator=(const DrillSearch&) = delete;

    // Looks for a close call of the tables' game, drawing its deals from a generator seeded by
    // seed; it replaces the search under way, which ends unheard. done runs on the owner's thread
    // when the search ends, unless another search was started or cancel called first.
    void start(std::shared_ptr<const GameTables> tables, const CloseCallQuery& query, uint64_t seed,
               Done done);
    // Stops the search under way; its end is not heard.
    void cancel();

private:
    struct Job {
        std::shared_ptr<const GameTables> tables;
        CloseCallQuery query;
        uint64_t seed = 0;
        uint64_t generation = 0;
    };
    // Shared by both threads and reached only through its mutex.
    struct Queue {
        std::optional<Job> waiting;
        std::stop_source runningStop;
    };

    void work(std::stop_token quit);
    void run(const Job& job, std::stop_token stop);

    // Tasks posted by the worker do nothing once the search is gone.
    const PostWhileAlive m_post;
    // The owner's thread only.
    uint64_t m_generation = 0;
    Done m_done;
    // Shared with the worker.
    Guarded<Queue> m_queue;
    std::condition_variable_any m_wake;
    std::jthread m_worker;  // last: stopped and joined first
};
