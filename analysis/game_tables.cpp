#include "analysis/game_tables.h"

#include <limits>

#include "analysis/analysis_stopped.h"
#include "analysis/card_sets.h"
#include "analysis/combinations.h"
#include "eval/hand_evaluator.h"

using combinations::choose;

namespace {

template <typename Count>
std::array<int32_t, kMaxPayClasses> widen(const std::vector<Count>& counts, uint32_t rank) {
    std::array<int32_t, kMaxPayClasses> wide{};
    const Count* row = counts.data() + size_t{rank} * kMaxPayClasses;
    for (int c = 0; c < kMaxPayClasses; ++c)
        wide[c] = row[c];
    return wide;
}

}  // namespace

GameTables::GameTables(const Game& game, int threads, std::stop_token stop) : m_game(game) {
    const int n = game.deckSize();
    static_assert(std::numeric_limits<uint8_t>::max() >= kCardCount - 4);
    static_assert(std::numeric_limits<uint16_t>::max() >= choose(kCardCount - 3, 2));
    m_handClass.resize(choose(n, 5));
    classifyEveryHand(threads, stop);
    m_byFour.resize(choose(n, 4) * kMaxPayClasses);
    countFourCardSets(threads, stop);
    if (stop.stop_requested())
        throw AnalysisStopped();
    m_byThree.resize(choose(n, 3) * kMaxPayClasses);
    countFromLargerSets<3>(m_byThree, m_byFour);
    m_byTwo.resize(choose(n, 2) * kMaxPayClasses);
    countFromLargerSets<2>(m_byTwo, m_byThree);
    m_byOne.resize(choose(n, 1) * kMaxPayClasses);
    countFromLargerSets<1>(m_byOne, m_byTwo);
    m_byNone.resize(kMaxPayClasses);
    countFromLargerSets<0>(m_byNone, m_byOne);
}

void GameTables::classifyEveryHand(int threads, const std::stop_token& stop) {
    cHandEvaluator evaluator;
    evaluator.HE_Initialize();
    card_sets::forEachTopInParallel<5>(m_game.deckSize(), threads, stop, [&](int16_t top, int) {
        card_sets::forEachSetTopped<5>(top, [&](card_sets::CardSet<5> hand, uint32_t rank) {
            m_handClass[rank] = static_cast<uint8_t>(evaluator.evaluateHand(hand, m_game));
        });
    });
}

void GameTables::countFourCardSets(int threads, const std::stop_token& stop) {
    const int n = m_game.deckSize();
    card_sets::forEachTopInParallel<4>(n, threads, stop, [&](int16_t top, int) {
        card_sets::forEachSetTopped<4>(top, [&](const card_sets::CardSet<4>& set, uint32_t rank) {
            uint8_t* row = m_byFour.data() + size_t{rank} * kMaxPayClasses;
            card_sets::forEachLargerSet<4>(
                set, n, [&](int16_t, uint32_t handRank) { ++row[m_handClass[handRank]]; });
        });
    });
}

// Each five-card hand that contains a set of Size cards contains 5 - Size of the sets one card
// larger that contain it, so summing over those sets counts it 5 - Size times.
template <int Size, typename Smaller, typename Larger>
void GameTables::countFromLargerSets(CountsBySet<Smaller>& counts,
                                     const CountsBySet<Larger>& larger) {
    const int n = m_game.deckSize();
    card_sets::forEachSet<Size>(n, [&](const card_sets::CardSet<Size>& set, uint32_t rank) {
        std::array<int64_t, kMaxPayClasses> sum{};
        card_sets::forEachLargerSet<Size>(set, n, [&](int16_t, uint32_t largerRank) {
            const Larger* row = larger.data() + size_t{largerRank} * kMaxPayClasses;
            for (int c = 0; c < kMaxPayClasses; ++c)
                sum[c] += row[c];
        });
        Smaller* row = counts.data() + size_t{rank} * kMaxPayClasses;
        for (int c = 0; c < kMaxPayClasses; ++c)
            row[c] = static_cast<Smaller>(sum[c] / (5 - Size));
    });
}

std::array<int32_t, kMaxPayClasses> GameTables::handsContaining(
    std::span<const int16_t> ascending) const {
    const uint32_t rank = combinations::colexRank(ascending);
    switch (ascending.size()) {
        case 5: {
            std::array<int32_t, kMaxPayClasses> one{};
            one[m_handClass[rank]] = 1;
            return one;
        }
        case 4:
            return widen(m_byFour, rank);
        case 3:
            return widen(m_byThree, rank);
        case 2:
            return widen(m_byTwo, rank);
        case 1:
            return widen(m_byOne, rank);
        default:
            return widen(m_byNone, rank);
    }
}

size_t GameTables::memoryBytes() const {
    return m_handClass.size() + m_byFour.size() + m_byThree.size() * sizeof(uint16_t) +
           (m_byTwo.size() + m_byOne.size() + m_byNone.size()) * sizeof(int32_t);
}
