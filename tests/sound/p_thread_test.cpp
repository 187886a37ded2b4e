#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "sound/interruptible_wait.h"
#include "sound/p_thread.h"

namespace {

// Work that runs until it is told to stop, and logs when it starts and ends.
class LoggedWork {
public:
    pThread::Method blockingUntilStopped(std::string name) {
        return [this, name](std::stop_token stop) {
            log(name + " started");
            waitUnlessStopped(stop, std::chrono::hours(1));
            log(name + " stopped");
        };
    }

    std::vector<std::string> entries() {
        std::lock_guard lock(m_mutex);
        return m_entries;
    }

private:
    void log(std::string entry) {
        std::lock_guard lock(m_mutex);
        m_entries.push_back(std::move(entry));
    }

    std::mutex m_mutex;
    std::vector<std::string> m_entries;
};

TEST(PThreadTest, RunMethodReturnsWhileTheWorkRunsAndStopThreadEndsIt) {
    pThread thread;
    std::promise<void> started;
    std::promise<void> release;
    thread.runMethod([&](std::stop_token) {
        started.set_value();
        release.get_future().wait();
    });
    started.get_future().wait();
    EXPECT_TRUE(thread.isBusy());
    release.set_value();
    thread.stopThread();
    EXPECT_FALSE(thread.isBusy());
}

TEST(PThreadTest, IsBusyTurnsFalseWhenTheWorkReturnsByItself) {
    pThread thread;
    EXPECT_FALSE(thread.isBusy());
    std::promise<void> finished;
    std::future<void> finishing = finished.get_future();
    thread.runMethod([&](std::stop_token) { finished.set_value(); });
    finishing.wait();
    while (thread.isBusy())
        std::this_thread::yield();
    thread.stopThread();  // nothing runs: returns at once
    EXPECT_FALSE(thread.isBusy());
}

TEST(PThreadTest, StopThreadSignalsTheWorkAndWaitsForIt) {
    LoggedWork work;
    pThread thread;
    thread.runMethod(work.blockingUntilStopped("first"));
    thread.stopThread();
    EXPECT_EQ(work.entries(), (std::vector<std::string>{"first started", "first stopped"}));
    EXPECT_FALSE(thread.isBusy());
}

TEST(PThreadTest, ANewMethodStopsTheRunningOneFirst) {
    LoggedWork work;
    {
        pThread thread;
        thread.runMethod(work.blockingUntilStopped("first"));
        thread.runMethod(work.blockingUntilStopped("second"));
        EXPECT_TRUE(thread.isBusy());
    }  // destruction stops the second
    EXPECT_EQ(work.entries(), (std::vector<std::string>{"first started", "first stopped",
                                                        "second started", "second stopped"}));
}

}  // namespace
