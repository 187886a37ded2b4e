#pragma once

// Generates a game's strategy chart from the exact values of every hold of every deal: the
// patterns ranked by their value where they are the optimal play, then reordered one pattern at a
// time wherever that raises the chart's exact return, the lines no deal reaches dropped, patterns
// that never meet in one deal shared out into common lines, and the least costly lines given up
// until the chart is short enough.

#include <stop_token>

#include "analysis/strategy/hold_options.h"
#include "analysis/strategy/strategy_chart.h"

// The most lines a chart of the game may have: a shorter card for Jacks or Better, whose
// published charts are the shortest.
int chartLineBudget(const Game& game);

// The chart of the options' game with at most maxLines lines (at least one per number of wild
// cards a deal can hold), searched on `threads` threads, the calling thread among them; the same
// chart whatever their number. Throws AnalysisStopped when stop is requested before it is done,
// within a step of the search.
StrategyChart generateChart(const HoldOptions& options, int maxLines, int threads,
                            std::stop_token stop = {});

// A game's tables, the hold options walked from them and the chart generated from those, within
// the game's line budget, each made on defaultThreadCount() threads.
struct GeneratedChart {
    GameTables tables;
    HoldOptions options;
    StrategyChart chart;

    explicit GeneratedChart(const Game& game);
};
