#pragma once

// Stands in for the user-interface thread's event queue: the analyst posts tasks from its worker,
// and the test runs them on its own thread.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "analysis/game_analyst.h"

class PostedTasks {
public:
    PostToOwner poster() {
        return [this](std::function<void()> task) {
            std::lock_guard lock(m_mutex);
            m_tasks.push_back(std::move(task));
            m_posted.notify_one();
        };
    }

    // Runs posted tasks on the calling thread until done() holds; fails the test when it does not
    // within a minute (a hung worker), which is far beyond any analysis.
    void runUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!done()) {
            std::unique_lock lock(m_mutex);
            if (!m_posted.wait_until(lock, deadline, [&] { return !m_tasks.empty(); })) {
                ADD_FAILURE() << "nothing was posted for a minute";
                return;
            }
            std::function<void()> task = std::move(m_tasks.front());
            m_tasks.pop_front();
            lock.unlock();
            task();
        }
    }

    // Runs every task posted so far.
    void runPending() {
        std::unique_lock lock(m_mutex);
        std::deque<std::function<void()>> tasks = std::move(m_tasks);
        m_tasks.clear();
        lock.unlock();
        for (auto& task : tasks)
            task();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_tasks;
};
