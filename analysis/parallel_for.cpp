#include "analysis/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void parallelFor(int64_t count, int threads,
                 const std::function<void(int64_t item, int thread)>& work) {
    std::atomic<int64_t> next{0};
    const auto drain = [&](int thread) {
        for (int64_t item = next++; item < count; item = next++)
            work(item, thread);
    };
    const int helpers = static_cast<int>(std::clamp<int64_t>(count, 1, std::max(threads, 1))) - 1;
    {
        std::vector<std::jthread> pool;
        pool.reserve(helpers);
        for (int thread = 1; thread <= helpers; ++thread)
            pool.emplace_back(drain, thread);
        drain(0);
    }
}

int defaultThreadCount() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}
