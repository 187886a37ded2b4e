#include "tools/strategy_report.h"

#include "tools/fixed_text.h"

void printChart(std::ostream& out, const StrategyChart& chart, const ChartCost& cost) {
    for (size_t line = 0; line < chart.lines().size(); ++line) {
        const ChartLineFigures& figures = cost.lines[line];
        out << line + 1 << '\t' << chart.lineName(static_cast<int>(line)) << '\t'
            << fixedText(cost.frequency(static_cast<int>(line)), 8) << '\t'
            << fixedText(figures.minValue, 6) << '\t' << fixedText(figures.maxValue, 6) << '\n';
    }
    out << "CHART\t" << fixedText(cost.chartReturn(), 8) << '\n';
    out << "OPTIMAL\t" << fixedText(cost.optimalReturn(), 8) << '\n';
    out << "TIES\tof two holds on one line, the one with the higher cards; if as high, the one "
           "worth more\n";
}

void printPlay(std::ostream& out, const StrategyChart& chart, const Deal& dealt, uint8_t heldMask) {
    for (int position = 0; position < 5; ++position)
        out << ((heldMask >> position & 1) != 0 ? 'H' : '-');
    const HoldPattern pattern = holdPattern(chart.game(), dealt, heldMask);
    const std::optional<int> line =
        keepsEveryWildCard(chart.game(), dealt, heldMask) ? chart.lineOf(pattern) : std::nullopt;
    if (line)
        out << '\t' << *line + 1 << '\t' << patternName(pattern) << '\n';
    else
        out << "\t-\t-\n";
}
