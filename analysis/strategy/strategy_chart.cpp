#include "analysis/strategy/strategy_chart.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

StrategyChart::StrategyChart(const Game& game, std::vector<ChartLine> lines)
    : m_game(game), m_lines(std::move(lines)) {
    for (size_t line = 0; line < m_lines.size(); ++line) {
        for (const HoldPattern pattern : m_lines[line].patterns) {
            if (!m_lineOf.try_emplace(pattern, static_cast<int>(line)).second)
                throw std::invalid_argument("a pattern is on two lines of the chart");
        }
    }
}

std::optional<int> StrategyChart::lineOf(HoldPattern pattern) const {
    const auto found = m_lineOf.find(pattern);
    if (found == m_lineOf.end())
        return std::nullopt;
    return found->second;
}

bool keepsEveryWildCard(const Game& game, const Deal& dealt, uint8_t heldMask) {
    for (int p = 0; p < 5; ++p) {
        if ((heldMask >> p & 1) == 0 && isWild(dealt[p], game))
            return false;
    }
    return true;
}

bool playsBefore(const Game& game, const Deal& dealt, uint8_t aMask, uint8_t bMask,
                 std::strong_ordering valueOrder) {
    const uint32_t aCards = cardsKey(dealt, aMask, game);
    const uint32_t bCards = cardsKey(dealt, bMask, game);
    if (aCards != bCards)
        return aCards > bCards;
    if (valueOrder != 0)
        return valueOrder > 0;
    if (std::popcount(aMask) != std::popcount(bMask))
        return std::popcount(aMask) < std::popcount(bMask);
    return aMask < bMask;
}

std::optional<ChartPlay> StrategyChart::play(const Deal& dealt,
                                             std::span<const HoldValue, 32> values) const {
    std::optional<ChartPlay> chosen;
    for (int mask = 0; mask < 32; ++mask) {
        const auto heldMask = static_cast<uint8_t>(mask);
        if (!keepsEveryWildCard(m_game, dealt, heldMask))
            continue;
        const HoldPattern pattern = holdPattern(m_game, dealt, heldMask);
        const std::optional<int> line = lineOf(pattern);
        if (!line)
            continue;
        if (!chosen || *line < chosen->line ||
            (*line == chosen->line &&
             playsBefore(m_game, dealt, heldMask, chosen->heldMask,
                         compareValues(values[mask], values[chosen->heldMask]))))
            chosen = ChartPlay{heldMask, *line, pattern};
    }
    return chosen;
}

std::string StrategyChart::lineName(int line) const {
    std::string name;
    const std::vector<HoldPattern>& patterns = m_lines.at(line).patterns;
    for (size_t i = 0; i < patterns.size(); ++i) {
        const HoldPattern plain = patterns[i].withoutPenalty();
        const auto sameBase = [&](HoldPattern other) { return other.withoutPenalty() == plain; };
        // Variants of one pattern are named once, where the first of them stands.
        if (std::any_of(patterns.begin(), patterns.begin() + i, sameBase))
            continue;
        bool elsewhere = false;
        for (size_t other = 0; other < m_lines.size(); ++other) {
            if (other != static_cast<size_t>(line))
                elsewhere = elsewhere || std::any_of(m_lines[other].patterns.begin(),
                                                     m_lines[other].patterns.end(), sameBase);
        }
        std::string part;
        if (!elsewhere) {
            part = patternName(plain);
        } else {
            for (size_t j = i; j < patterns.size(); ++j) {
                if (!sameBase(patterns[j]))
                    continue;
                if (!part.empty())
                    part += " or ";
                part += patterns[j].penalty() == kNoPenalty
                            ? std::string(patternName(plain)) + ", no penalty"
                            : std::string(patternName(patterns[j]));
            }
        }
        if (!name.empty())
            name += " / ";
        name += part;
    }
    return name;
}
