#pragma once

// A strategy chart as kelvory-analyze prints it, and the holds it plays.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/strategy/chart_cost.h"
#include "analysis/strategy/strategy_chart.h"

// One row per line, "LINE<TAB>PATTERN<TAB>FREQUENCY<TAB>VALUE_MIN<TAB>VALUE_MAX" (LINE from 1,
// FREQUENCY the share of deals the line decides to 8 decimals, the values per credit to 6), then
// "CHART<TAB>R" and "OPTIMAL<TAB>R" to 8 decimals and "TIES<TAB>" with the rule for two holds on
// one line.
void printChart(std::ostream& out, const StrategyChart& chart, const ChartCost& cost);

// "MASK<TAB>LINE<TAB>PATTERN" for a hold of the deal: MASK as holds prints it, LINE from 1 and the
// hold's pattern, or "-" for both when no line of the chart names the hold or the hold gives up a
// wild card, which the chart never does.
void printPlay(std::ostream& out, const StrategyChart& chart, const Deal& dealt, uint8_t heldMask);
