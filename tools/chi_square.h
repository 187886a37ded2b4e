#pragma once

// Pearson's chi-square test of observed counts against the uniform distribution.

#include <cstdint>
#include <span>

struct ChiSquareResult {
    double statistic;
    int degreesOfFreedom;  // categories - 1
    double pValue;         // chance of a statistic at least this large if the counts are uniform
};

// Needs at least two categories and a positive total.
ChiSquareResult chiSquareUniform(std::span<const int64_t> counts);
