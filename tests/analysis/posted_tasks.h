#pragma once

// Stands in for the user-interface thread's event queue: the analyst posts tasks from its worker,
// and the test runs them on its own thread.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "tests/analysis/task_queue.h"

class PostedTasks : public TaskQueue {
public:
    // Runs posted tasks on the calling thread until done() holds; fails the test when it does not
    // within a minute (a hung worker), which is far beyond any analysis.
    void runUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!done()) {
            if (!runNext(deadline)) {
                ADD_FAILURE() << "nothing was posted for a minute";
                return;
            }
        }
    }
};
