#pragma once

// Sums of the player's figures, which a hand-edited settings file may set as large as their types
// allow: a sum that would go beyond its type stops at the largest value instead, so it stays
// defined and finite.

#include <cmath>
#include <cstdint>
#include <limits>

inline int64_t saturatingSum(int64_t a, int64_t b) {
    using Limits = std::numeric_limits<int64_t>;
    if (b > 0 && a > Limits::max() - b)
        return Limits::max();
    if (b < 0 && a < Limits::min() - b)
        return Limits::min();
    return a + b;
}

// Of two finite amounts.
inline double saturatingSum(double a, double b) {
    const double sum = a + b;
    if (std::isinf(sum) && std::isfinite(a) && std::isfinite(b))
        return std::copysign(std::numeric_limits<double>::max(), sum);
    return sum;
}
