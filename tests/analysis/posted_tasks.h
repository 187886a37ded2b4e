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
    // within ten minutes (a hung worker): a safety net far beyond any analysis, even on a loaded
    // machine under a sanitizer.
    void runUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
        while (!done()) {
            if (!runNext(deadline)) {
                ADD_FAILURE() << "nothing was posted for ten minutes";
                return;
            }
        }
    }
};
