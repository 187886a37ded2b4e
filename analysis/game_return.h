#pragma once

// The return of a game under the best play of every deal, with the distribution of final hands.
// Outcomes are counted the way published video-poker tables count them, so every count is a whole
// number: each of the C(n, 5) deals weighs L, the least common multiple of the numbers of possible
// draws C(n - 5, 0) .. C(n - 5, 5), shared equally among the draws of the deal's best hold
// (bestHold, the first of rankHolds).

#include <cstdint>
#include <functional>
#include <stop_token>
#include <vector>

#include "analysis/game_tables.h"

struct ReturnLine {
    PayClass payClass{};       // the pay-table row, or the game's losing class
    int perCredit = 0;         // what the row pays for one credit
    int64_t combinations = 0;  // weighted outcomes that end in this row
};

struct GameReturn {
    std::vector<ReturnLine> lines;  // the pay-table rows in order, then the losing hands
    int64_t totalCombinations = 0;  // C(n, 5) x L
    // The mean over the deals of the square of the best hold's expected pay per credit.
    double meanSquaredHoldValue = 0.0;

    double probability(const ReturnLine& line) const;
    // The line's share of the return: its probability times its pay.
    double contribution(const ReturnLine& line) const;
    // The expected payout for one credit under the best play: the sum of the contributions.
    double value() const;
    // The variance of one hand's payout per credit under the best play: E[pay^2] - value^2.
    double variance() const;
    // The covariance of the payouts of two hands drawn to the same best hold of one deal: the
    // draws are independent given the hold, so it is the variance of the hold's expected pay.
    double covariance() const;
};

// L: the least common multiple of the numbers of possible draws from cardsLeft cards, C(cardsLeft,
// 0) .. C(cardsLeft, 5), the weight of each deal.
int64_t drawWeight(int cardsLeft);

// Tells how far an analysis has come, from 0 to 1.
using ProgressReport = std::function<void(double fraction)>;

// Plays the best hold of every deal of the tables' game on `threads` threads, the calling thread
// among them. progress, if given, is called on the calling thread only, now and then. Throws
// AnalysisStopped when stop is requested before the return is done.
GameReturn computeReturn(const GameTables& tables, int threads, const ProgressReport& progress = {},
                         std::stop_token stop = {});

// The same for a game that pays other amounts from the tables' rows (Game::hasRowsOf), each at
// most 100,000 per credit: the tables are not built again, so a changed pay table is priced
// in the time of one pass over the deals. Throws std::invalid_argument for a game of other rows.
GameReturn computeReturn(const GameTables& tables, const Game& pricing, int threads,
                         const ProgressReport& progress = {}, std::stop_token stop = {});
