#include "tools/return_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "eval/hand_names.h"

namespace {

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

void printReturn(std::ostream& out, const Game& game, const GameReturn& result) {
    for (const ReturnLine& line : result.lines) {
        const std::string_view name = handName(game.handOf(line.payClass));
        out << (name.empty() ? "(none)" : name) << '\t' << line.combinations << '\t'
            << fixed(result.probability(line), 12) << '\t' << fixed(result.contribution(line), 12)
            << '\n';
    }
    out << "RETURN\t" << fixed(result.value(), 8) << '\n';
    // Three hands of one deal: three variances and six ordered pairs of covarying hands.
    const double dealVariance = 3 * result.variance() + 6 * result.covariance();
    out << "VARIANCE\t" << fixed(result.variance(), 8) << '\n'
        << "COVARIANCE\t" << fixed(result.covariance(), 8) << '\n'
        << "DEVIATION\t" << fixed(std::sqrt(std::max(dealVariance, 0.0)), 8) << '\n';
}
