#include "tools/chi_square.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <numeric>

ChiSquareResult chiSquareUniform(std::span<const int64_t> counts) {
    const int64_t total = std::accumulate(counts.begin(), counts.end(), int64_t{0});
    const double expected = static_cast<double>(total) / static_cast<double>(counts.size());
    double statistic = 0;
    for (int64_t count : counts) {
        const double deviation = static_cast<double>(count) - expected;
        statistic += deviation * deviation / expected;
    }
    const int degreesOfFreedom = static_cast<int>(counts.size()) - 1;
    const boost::math::chi_squared distribution(degreesOfFreedom);
    return {statistic, degreesOfFreedom, boost::math::cdf(complement(distribution, statistic))};
}
