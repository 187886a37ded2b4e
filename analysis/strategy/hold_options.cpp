/*
 * Builds every deal's hold options in two phases. First each top card's class-representative deals
 * are walked in parallel into that top's own Chunk, with patterns kept as raw ids. Then the chunks
 * are joined in top order into flat arrays, with prefix offsets per deal and ids turned into
 * indexes of one pattern list, so the result is the same whatever the thread count.
 */
#include "analysis/strategy/hold_options.h"

#include <algorithm>
#include <unordered_map>

#include "analysis/analysis_stopped.h"
#include "analysis/card_sets.h"
#include "analysis/combinations.h"
#include "analysis/game_return.h"
#include "analysis/strategy/strategy_chart.h"
#include "analysis/suit_symmetry.h"

namespace {

// The options of the deals of one top card, with their patterns as ids until every top is done.
struct Chunk {
    std::vector<Deal> deals;
    std::vector<uint8_t> weight;
    std::vector<int64_t> best;
    std::vector<uint32_t> optionCount;
    std::vector<HoldOption> options;
    std::vector<uint32_t> patternIds;  // one per option
};

void addDeal(Chunk& chunk, const Game& game, const Deal& deal, int weight,
             const std::array<HoldValue, 32>& holds, int64_t dealWeight) {
    // Dividing first puts every hold over the one denominator dealWeight; the value stays whole as
    // long as dealWeight is a multiple of each drawCount.
    const auto valueOf = [&](const HoldValue& hold) {
        return hold.totalPay * weight * (dealWeight / hold.drawCount);
    };
    std::array<HoldPattern, 32> patterns{};
    std::array<uint8_t, 32> pickedMask{};
    int count = 0;
    // Holds are indexed by held mask; a hold that discards a wild card gets no option.
    for (int mask = 0; mask < 32; ++mask) {
        const auto heldMask = static_cast<uint8_t>(mask);
        if (!keepsEveryWildCard(game, deal, heldMask))
            continue;
        const HoldPattern pattern = holdPattern(game, deal, heldMask);
        // There are at most 32 patterns, so a linear search is used; a pattern keeps its first
        // mask unless playsBefore prefers a later one, given how their values compare.
        int slot = 0;
        while (slot < count && patterns[slot] != pattern)
            ++slot;
        if (slot == count) {
            patterns[count] = pattern;
            pickedMask[count++] = heldMask;
        } else if (playsBefore(game, deal, heldMask, pickedMask[slot],
                               compareValues(holds[mask], holds[pickedMask[slot]]))) {
            pickedMask[slot] = heldMask;
        }
    }
    chunk.deals.push_back(deal);
    chunk.weight.push_back(static_cast<uint8_t>(weight));
    chunk.best.push_back(valueOf(bestHold(holds)));
    chunk.optionCount.push_back(static_cast<uint32_t>(count));
    for (int slot = 0; slot < count; ++slot) {
        // The pattern index is filled in when the chunks are joined.
        chunk.options.push_back({valueOf(holds[pickedMask[slot]]), 0, pickedMask[slot]});
        chunk.patternIds.push_back(patterns[slot].id());
    }
}

}  // namespace

HoldOptions::HoldOptions(const GameTables& tables, int threads, std::stop_token stop)
    : m_game(tables.game()), m_drawWeight(::drawWeight(tables.game().deckSize() - 5)) {
    const int n = m_game.deckSize();
    std::vector<Chunk> chunks(n);
    // Each top writes only its own chunk, so the threads share nothing that needs a lock.
    card_sets::forEachTopInParallel<5>(n, threads, stop, [&](int16_t top, int) {
        Chunk& chunk = chunks[top];
        card_sets::forEachSetTopped<5>(top, [&](const Deal& deal, uint32_t) {
            const int classSize = suitClassSize(deal);
            // A class size of zero marks a deal that does not stand for its suit class; checking
            // stop per deal ends the walk within the current deal.
            if (classSize == 0 || stop.stop_requested())
                return;
            addDeal(chunk, m_game, deal, classSize, valueHolds(tables, deal), m_drawWeight);
        });
    });
    if (stop.stop_requested())
        throw AnalysisStopped();

    size_t deals = 0;
    size_t options = 0;
    for (const Chunk& chunk : chunks) {
        deals += chunk.deals.size();
        options += chunk.options.size();
    }
    m_deals.reserve(deals);
    m_weight.reserve(deals);
    m_best.reserve(deals);
    m_begin.reserve(deals + 1);
    m_options.reserve(options);
    std::unordered_map<uint32_t, uint16_t> indexOf;
    m_begin.push_back(0);
    for (Chunk& chunk : chunks) {
        m_deals.insert(m_deals.end(), chunk.deals.begin(), chunk.deals.end());
        m_weight.insert(m_weight.end(), chunk.weight.begin(), chunk.weight.end());
        m_best.insert(m_best.end(), chunk.best.begin(), chunk.best.end());
        for (const uint32_t count : chunk.optionCount)
            m_begin.push_back(m_begin.back() + count);
        for (size_t i = 0; i < chunk.options.size(); ++i) {
            const auto [place, added] =
                indexOf.try_emplace(chunk.patternIds[i], static_cast<uint16_t>(m_patterns.size()));
            if (added)
                m_patterns.push_back(HoldPattern::fromId(chunk.patternIds[i]));
            chunk.options[i].pattern = place->second;
        }
        m_options.insert(m_options.end(), chunk.options.begin(), chunk.options.end());
        // Each chunk is freed once copied, which bounds the peak memory.
        chunk = Chunk{};
    }
}

int64_t HoldOptions::totalWeight() const {
    // Class weights cover every five-card deal, so with 52 cards this is 2,598,960 times
    // drawWeight.
    return combinations::choose(m_game.deckSize(), 5) * m_drawWeight;
}
