#pragma once

// Every deal of a game as a strategy chart sees it: one deal per suit class, weighed by the size
// of its class and by the draws of the hold played as the return weighs them, with the value of
// the optimal hold and, for each pattern among its holds that keep every wild card, the hold a
// chart plays when a line names that pattern. Built once per game; then only read.

#include <cstdint>
#include <span>
#include <stop_token>
#include <vector>

#include "analysis/game_tables.h"
#include "analysis/hold_values.h"
#include "analysis/strategy/hold_patterns.h"

// A pattern among a deal's holds: the hold the tie rule picks of those that match it, and what
// that hold is worth, in weighted combinations (see HoldOptions).
struct HoldOption {
    int64_t value = 0;
    uint16_t pattern = 0;  // the index of the pattern in HoldOptions::patterns()
    uint8_t heldMask = 0;
};

class HoldOptions {
public:
    // The options of every deal of the tables' game, on `threads` threads. Throws
    // AnalysisStopped when stop is requested before they are done.
    HoldOptions(const GameTables& tables, int threads, std::stop_token stop = {});

    const Game& game() const { return m_game; }
    size_t dealCount() const { return m_weight.size(); }
    const Deal& deal(size_t index) const { return m_deals[index]; }
    // The number of deals the deal stands for.
    int weight(size_t index) const { return m_weight[index]; }
    std::span<const HoldOption> options(size_t index) const {
        return {m_options.data() + m_begin[index], m_begin[index + 1] - m_begin[index]};
    }
    // The value of the deal's optimal hold (bestHold).
    int64_t bestValue(size_t index) const { return m_best[index]; }
    // Every pattern that some deal's options name, by index.
    const std::vector<HoldPattern>& patterns() const { return m_patterns; }

    // A value is a hold's expected pay per credit times the deal's weight times drawWeight(): an
    // exact whole number, so that sums compare exactly. The value of every deal's best hold summed
    // over the deals and divided by totalWeight() is the game's optimal return.
    int64_t drawWeight() const { return m_drawWeight; }
    int64_t totalWeight() const;
    double perCredit(size_t index, int64_t value) const {
        return static_cast<double>(value) /
               (static_cast<double>(m_weight[index]) * static_cast<double>(m_drawWeight));
    }

private:
    Game m_game;
    int64_t m_drawWeight = 0;
    std::vector<Deal> m_deals;
    std::vector<uint8_t> m_weight;
    std::vector<int64_t> m_best;
    std::vector<size_t> m_begin;  // the deal's first option, and one past the last deal's last
    std::vector<HoldOption> m_options;
    std::vector<HoldPattern> m_patterns;
};
