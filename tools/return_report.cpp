#include "tools/return_report.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "eval/hand_names.h"
#include "tools/fixed_text.h"

void printReturn(std::ostream& out, const Game& game, const GameReturn& result) {
    for (const ReturnLine& line : result.lines) {
        const std::string_view name = handName(game.handOf(line.payClass));
        out << (name.empty() ? "(none)" : name) << '\t' << line.combinations << '\t'
            << fixedText(result.probability(line), 12) << '\t'
            << fixedText(result.contribution(line), 12) << '\n';
    }
    out << "RETURN\t" << fixedText(result.value(), 8) << '\n';
    // Three hands of one deal: three variances and six ordered pairs of covarying hands.
    const double dealVariance = 3 * result.variance() + 6 * result.covariance();
    out << "VARIANCE\t" << fixedText(result.variance(), 8) << '\n'
        << "COVARIANCE\t" << fixedText(result.covariance(), 8) << '\n'
        << "DEVIATION\t" << fixedText(std::sqrt(std::max(dealVariance, 0.0)), 8) << '\n';
}
