#pragma once

// A strategy chart: an ordered list of lines, each naming one or more hold patterns. A deal is
// played by the highest line that one of its holds matches; every wild card dealt is kept, so a
// wild game's chart reads as one section per number of wild cards. Two holds of one deal on the
// same line: the one with the higher cards, and if their cards are as high, the one worth more.

#include <compare>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/hold_values.h"
#include "analysis/strategy/hold_patterns.h"
#include "core/game.h"

struct ChartLine {
    std::vector<HoldPattern> patterns;  // never two of them among the holds of one deal
};

// What the chart plays on a deal.
struct ChartPlay {
    uint8_t heldMask = 0;
    int line = 0;  // from 0, the highest line
    HoldPattern pattern;
};

class StrategyChart {
public:
    // The chart of the lines, highest first, for the game. A pattern belongs to one line at most.
    StrategyChart(const Game& game, std::vector<ChartLine> lines);

    const Game& game() const { return m_game; }
    const std::vector<ChartLine>& lines() const { return m_lines; }

    // The line that names the pattern; nothing when no line does.
    std::optional<int> lineOf(HoldPattern pattern) const;

    // The hold the chart plays on the deal, given the values of its 32 holds (valueHolds order,
    // indexed by mask) for the tie rule; nothing when no line matches any hold that keeps every
    // wild card.
    std::optional<ChartPlay> play(const Deal& dealt, std::span<const HoldValue, 32> values) const;

    // The text of a line: its patterns' names; the penalty variants of one pattern that the line
    // holds all together, and that no other line holds, under the plain name.
    std::string lineName(int line) const;

private:
    Game m_game;
    std::vector<ChartLine> m_lines;
    std::unordered_map<HoldPattern, int> m_lineOf;
};

// Whether the hold keeps every wild card of the deal.
bool keepsEveryWildCard(const Game& game, const Deal& dealt, uint8_t heldMask);

// Of two holds of one deal matched by the same line, whether the one keeping aMask is played
// rather than the one keeping bMask: the higher cards; then the one worth more (valueOrder: a's
// value against b's); then the one keeping fewer cards; then the lower mask.
bool playsBefore(const Game& game, const Deal& dealt, uint8_t aMask, uint8_t bMask,
                 std::strong_ordering valueOrder);
