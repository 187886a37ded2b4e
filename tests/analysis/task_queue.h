#pragma once

// Stands in for the user-interface thread's event queue: tasks are posted from any thread and run
// on the thread that asks for them. Plain C++, for tests and benchmarks alike.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "core/post_to_owner.h"

class TaskQueue {
public:
    PostToOwner poster() {
        return [this](std::function<void()> task) {
            std::lock_guard lock(m_mutex);
            m_tasks.push_back(std::move(task));
            m_posted.notify_one();
        };
    }

    // Runs the next posted task on the calling thread, waiting for one until the deadline; false
    // when none was posted by then.
    bool runNext(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(m_mutex);
        if (!m_posted.wait_until(lock, deadline, [&] { return !m_tasks.empty(); }))
            return false;
        std::function<void()> task = std::move(m_tasks.front());
        m_tasks.pop_front();
        lock.unlock();
        task();
        return true;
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
