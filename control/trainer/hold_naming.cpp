/*
 * Names a hold by its pattern and, when a chart is given, by the chart's line that names it.
 */
#include "control/trainer/hold_naming.h"

#include <optional>

#include "analysis/strategy/hold_patterns.h"

void nameHold(HoldRow& row, const Game& game, const Deal& dealt, const KnownChart* chart) {
    const HoldPattern pattern = holdPattern(game, dealt, row.heldMask);
    row.pattern = patternName(pattern);
    const std::optional<int> line = chart ? chart->chart.lineOf(pattern) : std::nullopt;
    // Adding 1 shows lines from 1 and leaves 0 to mean no line.
    row.chartLine = line ? *line + 1 : 0;
}
