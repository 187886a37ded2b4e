#pragma once

// Close calls: deals whose best hold is worth only a little more than the next best one, the
// decisions a player gets wrong most easily. Found by sampling random deals of the game's deck and
// valuing each by the game's tables, a few microseconds a deal.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>

#include "analysis/game_tables.h"
#include "analysis/hold_values.h"

// Uniform random 64-bit words: the random source of a sampling, a parameter so that a caller can
// repeat its deals.
using RandomWords = std::function<uint64_t()>;

// Five different codes of the game's deck in the order drawn, every deal equally likely.
Deal randomDeal(const Game& game, const RandomWords& random);

// What the best hold is worth more than the best of the holds worth less, in the units the holds
// were valued by. Holds worth exactly as much as the best one are as right as it, so they leave
// the margin alone. Nothing when all 32 are worth the same: there is no wrong hold.
std::optional<double> decisionMargin(std::span<const HoldValue, 32> holds);

// The deals sampled before a search gives up: a few tenths of a second of work.
inline constexpr int64_t kCloseCallDealLimit = 100'000;

struct CloseCallQuery {
    // What a final hand of each class pays, summed over the hands in play, and the credits those
    // hands bet: a deal's margin is measured per credit bet.
    PerClass pay{};
    int creditsBet = 1;
    // A close call's margin per credit bet is above 0 and below this.
    double maxMargin = 0.1;
    int64_t maxDeals = kCloseCallDealLimit;
};

// The first random deal of the tables' game that is a close call for the query; nothing when none
// of the query's maxDeals deals is. Throws AnalysisStopped once stop is requested: it is checked
// before every deal.
std::optional<Deal> findCloseCall(const GameTables& tables, const CloseCallQuery& query,
                                  const RandomWords& random, std::stop_token stop = {});
