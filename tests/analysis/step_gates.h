#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <new>
#include <set>
#include <stop_token>
#include <vector>

#include "analysis/analysis_stopped.h"

// Gates for the steps of a worker that a test drives, each step told apart by its key. A step
// waits at a gate the test has closed until the test opens it, or gives up with AnalysisStopped
// when its stop is requested first; it may fail as an allocation would. Steps call pass on the
// worker; every other call is the test's.
template <typename Key>
class StepGates {
public:
    // Where a step begins: records that it began, then fails, waits or gives up as set.
    void pass(const Key& key, const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        m_started.push_back(key);
        m_changed.notify_all();
        if (m_failing.contains(key))
            throw std::bad_alloc();
        const auto opened = [&] { return !m_closed.contains(key); };
        if (m_finishAnyway.contains(key)) {
            m_changed.wait(lock, opened);
        } else if (!m_changed.wait(lock, stop, opened)) {
            m_stopped.push_back(key);
            m_changed.notify_all();
            throw AnalysisStopped();
        }
    }

    void close(const Key& key) {
        std::lock_guard lock(m_mutex);
        m_closed.insert(key);
    }
    void open(const Key& key) {
        std::lock_guard lock(m_mutex);
        m_closed.erase(key);
        m_changed.notify_all();
    }
    // The step finishes once its gate opens even when its stop was requested, as a step does
    // that was already past its last look at the stop.
    void finishAnyway(const Key& key) {
        std::lock_guard lock(m_mutex);
        m_finishAnyway.insert(key);
    }
    void fail(const Key& key) {
        std::lock_guard lock(m_mutex);
        m_failing.insert(key);
    }

    // Waits until the worker has begun the step that many times.
    void awaitStarted(const Key& key, size_t times = 1) {
        std::unique_lock lock(m_mutex);
        const bool started = m_changed.wait_for(lock, kPatience, [&] {
            return std::ranges::count(m_started, key) >= static_cast<long>(times);
        });
        ASSERT_TRUE(started) << "the worker never began that step";
    }
    // Waits until the step has given up on its stop.
    void awaitStopped(const Key& key) {
        std::unique_lock lock(m_mutex);
        const bool stopped = m_changed.wait_for(
            lock, kPatience, [&] { return std::ranges::find(m_stopped, key) != m_stopped.end(); });
        ASSERT_TRUE(stopped) << "the step was never stopped";
    }
    // Waits until the worker has begun a step after the first beginning of that one, and gives
    // that next step; a default key when none began.
    Key nextStartedAfter(const Key& key) {
        std::unique_lock lock(m_mutex);
        const auto next = [&] {
            const auto marker = std::ranges::find(m_started, key);
            return marker == m_started.end() ? marker : marker + 1;
        };
        const bool started =
            m_changed.wait_for(lock, kPatience, [&] { return next() < m_started.end(); });
        return started ? *next() : Key{};
    }

    // In the order the worker began them.
    std::vector<Key> started() {
        std::lock_guard lock(m_mutex);
        return m_started;
    }
    // In the order they gave up on their stop.
    std::vector<Key> stopped() {
        std::lock_guard lock(m_mutex);
        return m_stopped;
    }

private:
    static constexpr std::chrono::minutes kPatience{10};

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::set<Key> m_closed;
    std::set<Key> m_finishAnyway;
    std::set<Key> m_failing;
    std::vector<Key> m_started;
    std::vector<Key> m_stopped;
};
