#pragma once

// Runs one piece of work at a time on a worker thread of its own. Every operation is called
// from one owning thread; the work runs on the worker.

#include <atomic>
#include <functional>
#include <stop_token>
#include <thread>

class pThread {
public:
    // The work to run; it should return soon after its stop token is signalled.
    using Method = std::function<void(std::stop_token)>;

    pThread() = default;
    pThread(const pThread&) = delete;
    pThread& operator=(const pThread&) = delete;
    // Stops the work still running, as stopThread does.
    ~pThread() { stopThread(); }

    // Stops the work still running, then starts the method on a new worker and returns without
    // waiting for it.
    void runMethod(Method method);

    // True while the work started last has not returned.
    bool isBusy() const { return m_busy.load(); }

    // Signals the running work to stop and returns once it has returned; at once when nothing
    // runs.
    void stopThread();

private:
    std::atomic<bool> m_busy{false};
    std::jthread m_worker;  // declared last: it ends before m_busy goes away
};
