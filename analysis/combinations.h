#pragma once

// Binomial coefficients and the colexicographic rank of a set of card codes. The set
// {c0 < c1 < ... < c(k-1)} has the rank C(c0, 1) + C(c1, 2) + ... + C(c(k-1), k), so the sets of k
// codes drawn from 0..n-1 are numbered 0..C(n, k) - 1 without gaps, for every deck size n at once.

#include <array>
#include <cstdint>
#include <span>

#include "core/constants.h"

namespace combinations {

// The largest set the analysis ranks: a five-card hand.
inline constexpr int kMaxSetSize = 5;

// C(n, k) for 0 <= n <= kCardCount and 0 <= k <= kMaxSetSize + 1.
inline constexpr auto kBinomial = [] {
    std::array<std::array<int64_t, kMaxSetSize + 2>, kCardCount + 1> table{};
    for (int n = 0; n <= kCardCount; ++n) {
        table[n][0] = 1;
        for (int k = 1; k <= kMaxSetSize + 1; ++k)
            table[n][k] = n == 0 ? 0 : table[n - 1][k - 1] + table[n - 1][k];
    }
    return table;
}();

inline constexpr int64_t choose(int n, int k) {
    return kBinomial[n][k];
}

// The rank of a set given as codes in ascending order; at most kMaxSetSize codes.
inline uint32_t colexRank(std::span<const int16_t> ascendingCodes) {
    int64_t rank = 0;
    for (size_t i = 0; i < ascendingCodes.size(); ++i)
        rank += choose(ascendingCodes[i], static_cast<int>(i) + 1);
    return static_cast<uint32_t>(rank);
}

}  // namespace combinations
