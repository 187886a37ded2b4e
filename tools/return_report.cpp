#include "tools/return_report.h"

#include <cstdio>
#include <string>

namespace {

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

void printReturn(std::ostream& out, const GameReturn& result) {
    for (const ReturnLine& line : result.lines) {
        out << (line.handName.empty() ? "(none)" : line.handName) << '\t' << line.combinations
            << '\t' << fixed(result.probability(line), 12) << '\t'
            << fixed(result.contribution(line), 12) << '\n';
    }
    out << "RETURN\t" << fixed(result.value(), 8) << '\n';
}
