/*
 * Searches random deals for a close call: randomDeal draws a deal, valueHolds values its 32 holds,
 * and decisionMargin compares the best hold with the next lower one. findCloseCall repeats this
 * until a margin falls under the query's limit, the deal limit runs out or a stop is requested.
 */
#include "analysis/close_calls.h"

#include <algorithm>

#include "analysis/analysis_stopped.h"

Deal randomDeal(const Game& game, const RandomWords& random) {
    const auto deckSize = static_cast<uint64_t>(game.deckSize());
    Deal dealt{};
    for (size_t drawn = 0; drawn < dealt.size(); ++drawn) {
        int16_t code = 0;
        // A code already drawn is drawn again, so the five codes differ and every deal stays
        // equally likely.
        do {
            // The remainder's bias is below 2^-57 for a deck of 54.
            code = static_cast<int16_t>(random() % deckSize);
        } while (std::find(dealt.begin(), dealt.begin() + drawn, code) != dealt.begin() + drawn);
        dealt[drawn] = code;
    }
    return dealt;
}

std::optional<double> decisionMargin(std::span<const HoldValue, 32> holds) {
    const HoldValue& best = bestHold(holds);
    const HoldValue* next = nullptr;
    for (const HoldValue& hold : holds) {
        // Only holds ranked strictly below the best compete, and next ends as the highest of them.
        if (compareValues(hold, best) < 0 && (!next || compareValues(hold, *next) > 0))
            next = &hold;
    }
    if (!next)
        return std::nullopt;
    return best.expectedPay() - next->expectedPay();
}

std::optional<Deal> findCloseCall(const GameTables& tables, const CloseCallQuery& query,
                                  const RandomWords& random, std::stop_token stop) {
    // The holds are valued with pay summed over the hands in play, so the per-credit limit is
    // scaled by the credits bet: 0.1 with 5 credits allows margins under 0.5.
    const double maxMargin = query.maxMargin * query.creditsBet;
    for (int64_t tried = 0; tried < query.maxDeals; ++tried) {
        if (stop.stop_requested())
            throw AnalysisStopped();
        const Deal dealt = randomDeal(tables.game(), random);
        const std::optional<double> margin = decisionMargin(valueHolds(tables, dealt, query.pay));
        if (margin && *margin < maxMargin)
            return dealt;
    }
    return std::nullopt;
}
