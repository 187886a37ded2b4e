/*
 * Counts, over every deal of the game's deck, the final hands reached by drawing to the deal's
 * best hold, as integer weights per pay class, and turns the counts into a GameReturn.
 * computeReturn splits the deals by top card across threads. Each thread adds into its own slot,
 * and the slots are merged after all threads finish. The GameReturn methods derive probability,
 * return and variance from the merged lines.
 */
#include "analysis/game_return.h"

#include <atomic>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "analysis/analysis_stopped.h"
#include "analysis/card_sets.h"
#include "analysis/combinations.h"
#include "analysis/suit_symmetry.h"

// Example: with 5 cards left the draw counts are 1, 5, 10, 10, 5 and 1, whose least common
// multiple is 10.
int64_t drawWeight(int cardsLeft) {
    int64_t weight = 1;
    for (int drawn = 0; drawn <= 5; ++drawn)
        weight = std::lcm(weight, combinations::choose(cardsLeft, drawn));
    return weight;
}

double GameReturn::probability(const ReturnLine& line) const {
    return static_cast<double>(line.combinations) / static_cast<double>(totalCombinations);
}

double GameReturn::contribution(const ReturnLine& line) const {
    return probability(line) * line.perCredit;
}

double GameReturn::value() const {
    // At most C(54, 5) x L = 2.5e13 combinations times 1e5 a credit: within 63 bits.
    int64_t paid = 0;
    for (const ReturnLine& line : lines)
        paid += line.combinations * line.perCredit;
    return static_cast<double>(paid) / static_cast<double>(totalCombinations);
}

double GameReturn::variance() const {
    double meanSquare = 0.0;
    for (const ReturnLine& line : lines)
        meanSquare += probability(line) * line.perCredit * line.perCredit;
    return meanSquare - value() * value();
}

double GameReturn::covariance() const {
    return meanSquaredHoldValue - value() * value();
}

GameReturn computeReturn(const GameTables& tables, int threads, const ProgressReport& progress,
                         std::stop_token stop) {
    return computeReturn(tables, tables.game(), threads, progress, std::move(stop));
}

GameReturn computeReturn(const GameTables& tables, const Game& game, int threads,
                         const ProgressReport& progress, std::stop_token stop) {
    if (!game.hasRowsOf(tables.game()))
        throw std::invalid_argument("the tables are of another game's rows");
    const PerClass pay = payPerCredit(game);
    const int n = game.deckSize();
    const int64_t dealWeight = drawWeight(n - 5);
    // One item per top card: codes 4..n-1 can top a five-card set.
    const int items = n - 4;

    // One slot per thread index, and at least one, so threads add without locking.
    std::vector<std::array<int64_t, kMaxPayClasses>> partial(std::max(threads, 1));
    // Per thread: the sum over the deals of the best hold's squared expected pay.
    std::vector<long double> squares(partial.size(), 0.0L);
    std::atomic<int> done{0};
    if (progress)
        progress(0.0);
    card_sets::forEachTopInParallel<5>(n, threads, stop, [&](int16_t top, int thread) {
        std::array<int64_t, kMaxPayClasses>& counts = partial[thread];
        card_sets::forEachSetTopped<5>(top, [&](const Deal& deal, uint32_t) {
            const int classSize = suitClassSize(deal);
            // A deal weighing 0 adds nothing. After a stop, every remaining deal is skipped, and
            // the throw below discards the partial counts.
            if (classSize == 0 || stop.stop_requested())
                return;
            const std::array<HoldValue, 32> holds = valueHolds(tables, deal, pay);
            const HoldValue& best = bestHold(holds);
            // Each of the best hold's draws weighs dealWeight / drawCount; holding all five cards
            // (one draw) gives the whole L, times the deal's class size.
            const int64_t drawShare = classSize * (dealWeight / best.drawCount);
            for (int c = 0; c < kMaxPayClasses; ++c)
                counts[c] += drawShare * best.outcomes[c];
            const long double holdValue = static_cast<long double>(best.totalPay) / best.drawCount;
            squares[thread] += classSize * holdValue * holdValue;
        });
        // The shared counter spans all threads' tops, so the fraction covers all the work: with 52
        // cards, 48 items. Only thread 0 reports it.
        const int finished = ++done;
        if (thread == 0 && progress)
            progress(static_cast<double>(finished) / items);
    });

    if (stop.stop_requested())
        throw AnalysisStopped();
    GameReturn result;
    result.totalCombinations = combinations::choose(n, 5) * dealWeight;
    const long double squareSum = std::accumulate(squares.begin(), squares.end(), 0.0L);
    // Divided by C(n, 5), the number of deals, to give the mean over the deals.
    result.meanSquaredHoldValue = static_cast<double>(squareSum / combinations::choose(n, 5));
    for (int c = 0; c < game.classCount(); ++c) {
        int64_t combinationsOfClass = 0;
        for (const auto& counts : partial)
            combinationsOfClass += counts[c];
        // The lines follow class order, with the losing class last.
        result.lines.push_back({PayClass(c), game.perCredit(PayClass(c)), combinationsOfClass});
    }
    return result;
}
