#include "sound/interruptible_wait.h"

#include <condition_variable>
#include <mutex>

bool waitUnlessStopped(std::stop_token stop, std::chrono::microseconds duration) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    return !wake.wait_for(lock, stop, duration, [&stop] { return stop.stop_requested(); });
}
