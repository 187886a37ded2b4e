#pragma once

// One long-lived worker thread that runs the newest piece of work handed to it. The owning thread
// only hands work over and never waits for the worker, except in stopThread and on destruction.
// Every operation is called from one owning thread; the work runs on the worker.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

class pThread {
public:
    // The work to run; it should return soon after its stop token is signalled.
    using Method = std::function<void(std::stop_token)>;

    // Starts the worker, which waits for work.
    pThread();
    pThread(const pThread&) = delete;
    pThread& operator=(const pThread&) = delete;
    // Stops the work as stopThread does, then ends the worker and waits for it.
    ~pThread();

    // Hands the method to the worker and returns without waiting: work still running is told to
    // stop, and work handed over earlier that has not started yet is dropped for this method.
    void runMethod(Method method);

    // True from runMethod until the worker has returned from the last method handed to it.
    bool isBusy() const;

    // Drops work that has not started, tells the running work to stop and returns once it has
    // returned; at once when nothing runs.
    void stopThread();

private:
    void serve(std::stop_token end);

    mutable std::mutex m_mutex;
    std::condition_variable_any m_workHandedOver;
    std::condition_variable m_workReturned;
    Method m_next;                   // handed over, not started yet
    std::stop_source m_runningStop;  // stops the work that runs now, or ran last
    bool m_running = false;
    std::jthread m_worker;  // declared last: it starts after, and ends before, the members above
};
