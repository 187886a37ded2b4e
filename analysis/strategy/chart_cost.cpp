#include "analysis/strategy/chart_cost.h"

#include <algorithm>
#include <optional>

#include "analysis/combinations.h"

double ChartCost::chartReturn() const {
    return static_cast<double>(chartTotal) / static_cast<double>(totalWeight);
}

double ChartCost::optimalReturn() const {
    return static_cast<double>(optimalTotal) / static_cast<double>(totalWeight);
}

double ChartCost::frequency(int line) const {
    return static_cast<double>(lines.at(line).deals) / static_cast<double>(dealCount);
}

ChartCost chartCost(const StrategyChart& chart, const HoldOptions& options) {
    const Game& game = options.game();
    std::vector<int> lineOfPattern;
    for (const HoldPattern pattern : options.patterns())
        lineOfPattern.push_back(chart.lineOf(pattern).value_or(-1));

    ChartCost cost;
    cost.totalWeight = options.totalWeight();
    cost.dealCount = combinations::choose(game.deckSize(), 5);
    cost.lines.resize(chart.lines().size());
    std::vector<bool> seen(chart.lines().size(), false);
    for (size_t deal = 0; deal < options.dealCount(); ++deal) {
        cost.optimalTotal += options.bestValue(deal);
        const HoldOption* chosen = nullptr;
        int chosenLine = 0;
        const Deal& dealt = options.deal(deal);
        for (const HoldOption& option : options.options(deal)) {
            const int line = lineOfPattern[option.pattern];
            if (line < 0 || (chosen != nullptr && line > chosenLine))
                continue;
            if (chosen != nullptr && line == chosenLine &&
                !playsBefore(game, dealt, option.heldMask, chosen->heldMask,
                             option.value <=> chosen->value))
                continue;
            chosen = &option;
            chosenLine = line;
        }
        if (chosen == nullptr) {
            cost.undecided += options.weight(deal);
            continue;
        }
        cost.chartTotal += chosen->value;
        ChartLineFigures& figures = cost.lines[chosenLine];
        figures.deals += options.weight(deal);
        const double value = options.perCredit(deal, chosen->value);
        if (!seen[chosenLine]) {
            figures.minValue = figures.maxValue = value;
            seen[chosenLine] = true;
        }
        figures.minValue = std::min(figures.minValue, value);
        figures.maxValue = std::max(figures.maxValue, value);
    }
    return cost;
}
