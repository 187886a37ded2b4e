#pragma once

#include <cstdint>
#include <vector>

// Pearson's statistic of observed counts against equal expected counts.
inline double chiSquareUniform(const std::vector<int64_t>& counts) {
    int64_t total = 0;
    for (int64_t c : counts)
        total += c;
    const double expected = static_cast<double>(total) / static_cast<double>(counts.size());
    double statistic = 0;
    for (int64_t c : counts) {
        const double d = static_cast<double>(c) - expected;
        statistic += d * d / expected;
    }
    return statistic;
}
