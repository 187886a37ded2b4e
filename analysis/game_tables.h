#pragma once

// The tables behind every analysis of a game: the pay class of every five-card hand of its deck,
// and for every smaller set of cards the number of five-card hands of each pay class that
// contain it. A few megabytes a game; built once, on several threads, then only read.

#include <array>
#include <cstdint>
#include <span>
#include <stop_token>
#include <vector>

#include "core/game.h"

// Counts of something per pay class; classes beyond a game's classCount() stay 0.
using PerClass = std::array<int64_t, kMaxPayClasses>;

class GameTables {
public:
    // Builds the tables of the game on `threads` threads, the calling thread among them, and keeps
    // a copy of the game. Throws AnalysisStopped when stop is requested before the tables are
    // done; the threads notice it within a few milliseconds.
    GameTables(const Game& game, int threads, std::stop_token stop = {});

    const Game& game() const { return m_game; }

    // The number of five-card hands of each pay class that contain the set of 0 to 5 different
    // codes, given in ascending order; classes beyond the game's count are 0.
    std::array<int32_t, kMaxPayClasses> handsContaining(std::span<const int16_t> ascending) const;

    // The memory the tables hold, in bytes.
    size_t memoryBytes() const;

private:
    // Counts of every set of one size, kMaxPayClasses per set in rank order.
    template <typename Count>
    using CountsBySet = std::vector<Count>;

    void classifyEveryHand(int threads, const std::stop_token& stop);
    void countFourCardSets(int threads, const std::stop_token& stop);
    template <int Size, typename Smaller, typename Larger>
    void countFromLargerSets(CountsBySet<Smaller>& counts, const CountsBySet<Larger>& larger);

    const Game m_game;
    std::vector<uint8_t> m_handClass;  // by the rank of the five-card hand
    CountsBySet<uint8_t> m_byFour;     // at most deckSize - 4 hands contain a set of four
    CountsBySet<uint16_t> m_byThree;   // at most C(51, 2)
    CountsBySet<int32_t> m_byTwo;
    CountsBySet<int32_t> m_byOne;
    CountsBySet<int32_t> m_byNone;  // the whole deck's census
};
