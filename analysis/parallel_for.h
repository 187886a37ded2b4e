#pragma once

// Runs the items of a range on several threads at once.

#include <cstdint>
#include <functional>

// Calls work(item) once for every item in 0..count-1, spread over `threads` threads (the calling
// thread and threads - 1 more; at least one), which take the next item as they become free, so
// items may differ in cost. Returns when every item is done. work may be called concurrently and
// must be safe for that; it receives the index (0..threads-1) of the thread running it, so that it
// can keep partial results per thread.
void parallelFor(int64_t count, int threads,
                 const std::function<void(int64_t item, int thread)>& work);

// The number of threads the analysis uses by default: the number of processors, at least one.
int defaultThreadCount();
