#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sound/interruptible_wait.h"
#include "sound/p_thread.h"

namespace {

constexpr std::chrono::seconds kPatience{10};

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

    // Runs until the release is given, whatever its stop token says; gives up after ten seconds.
    pThread::Method blockingUntilReleased(std::string name, std::shared_future<void> release) {
        return [this, name, release](std::stop_token) {
            log(name + " started");
            if (release.wait_for(kPatience) == std::future_status::ready)
                log(name + " released");
        };
    }

    // Runs for the duration, whatever its stop token says.
    pThread::Method ignoringStopFor(std::string name, std::chrono::milliseconds duration) {
        return [this, name, duration](std::stop_token) {
            log(name + " started");
            std::this_thread::sleep_for(duration);
            log(name + " ended");
        };
    }

    std::vector<std::string> entries() {
        std::lock_guard lock(m_mutex);
        return m_entries;
    }

    // Waits until the entry has been logged; false when it was not within ten seconds.
    bool waitFor(const std::string& entry) {
        std::unique_lock lock(m_mutex);
        return m_logged.wait_for(lock, kPatience, [&] {
            return std::find(m_entries.begin(), m_entries.end(), entry) != m_entries.end();
        });
    }

private:
    void log(std::string entry) {
        {
            std::lock_guard lock(m_mutex);
            m_entries.push_back(std::move(entry));
        }
        m_logged.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_logged;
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
    ASSERT_TRUE(work.waitFor("first started"));
    thread.stopThread();
    EXPECT_EQ(work.entries(), (std::vector<std::string>{"first started", "first stopped"}));
    EXPECT_FALSE(thread.isBusy());
}

TEST(PThreadTest, ANewMethodStopsTheRunningOneFirst) {
    LoggedWork work;
    {
        pThread thread;
        thread.runMethod(work.blockingUntilStopped("first"));
        ASSERT_TRUE(work.waitFor("first started"));
        thread.runMethod(work.blockingUntilStopped("second"));
        ASSERT_TRUE(work.waitFor("second started"));
        EXPECT_TRUE(thread.isBusy());
    }  // destruction stops the second
    EXPECT_EQ(work.entries(), (std::vector<std::string>{"first started", "first stopped",
                                                        "second started", "second stopped"}));
}

// Work that ignores its stop token shows whether handing over work waits for the running work.
TEST(PThreadTest, RunMethodNeverWaitsForTheRunningWork) {
    LoggedWork work;
    pThread thread;
    std::promise<void> release;
    thread.runMethod(work.blockingUntilReleased("first", release.get_future().share()));
    ASSERT_TRUE(work.waitFor("first started"));

    thread.runMethod(work.blockingUntilStopped("second"));
    EXPECT_EQ(work.entries(), (std::vector<std::string>{"first started"}));

    release.set_value();
    ASSERT_TRUE(work.waitFor("second started"));
    thread.stopThread();
    EXPECT_EQ(work.entries(), (std::vector<std::string>{"first started", "first released",
                                                        "second started", "second stopped"}));
}

TEST(PThreadTest, WorkHandedOverWhileTheWorkerIsBusyGivesWayToNewerWork) {
    LoggedWork work;
    pThread thread;
    std::promise<void> release;
    thread.runMethod(work.blockingUntilReleased("first", release.get_future().share()));
    ASSERT_TRUE(work.waitFor("first started"));
    thread.runMethod(work.blockingUntilStopped("second"));
    thread.runMethod(work.blockingUntilStopped("third"));
    EXPECT_TRUE(thread.isBusy());

    release.set_value();
    ASSERT_TRUE(work.waitFor("third started"));
    thread.stopThread();
    EXPECT_FALSE(thread.isBusy());
    EXPECT_EQ(work.entries(), (std::vector<std::string>{"first started", "first released",
                                                        "third started", "third stopped"}));
}

TEST(PThreadTest, StopThreadDropsWorkThatHasNotStarted) {
    LoggedWork work;
    pThread thread;
    thread.runMethod(work.ignoringStopFor("first", std::chrono::seconds(1)));
    ASSERT_TRUE(work.waitFor("first started"));
    thread.runMethod(work.blockingUntilStopped("second"));
    thread.stopThread();  // returns when the first has ended
    EXPECT_FALSE(thread.isBusy());
    EXPECT_EQ(work.entries(), (std::vector<std::string>{"first started", "first ended"}));
}

}  // namespace
