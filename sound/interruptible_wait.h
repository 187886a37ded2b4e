#pragma once

#include <chrono>
#include <stop_token>

// Sleeps for the duration unless a stop is requested first, which ends the wait at once.
// Returns false when it was stopped.
bool waitUnlessStopped(std::stop_token stop, std::chrono::microseconds duration);
