#pragma once

// What following a strategy chart costs against the optimal play, exactly: every deal played by
// the chart, weighed as the return weighs it.

#include <cstdint>
#include <vector>

#include "analysis/strategy/hold_options.h"
#include "analysis/strategy/strategy_chart.h"

struct ChartLineFigures {
    int64_t deals = 0;      // the deals the line decides
    double minValue = 0.0;  // the least value per credit of a hold the line plays
    double maxValue = 0.0;  // the greatest
};

struct ChartCost {
    int64_t chartTotal = 0;               // the values of the holds the chart plays, summed
    int64_t optimalTotal = 0;             // the values of the optimal holds, summed
    int64_t totalWeight = 0;              // what a return of 1 sums to
    int64_t dealCount = 0;                // C(n, 5)
    int64_t undecided = 0;                // the deals no line decides
    std::vector<ChartLineFigures> lines;  // by line

    double chartReturn() const;
    double optimalReturn() const;
    // The share of all deals that the line decides.
    double frequency(int line) const;
};

// Plays the chart on every deal of the options' game. A deal no line decides counts as paying
// nothing.
ChartCost chartCost(const StrategyChart& chart, const HoldOptions& options);
