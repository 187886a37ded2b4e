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

namespace {

// The words for one penalty variant, as they follow a pattern's plain name.
std::string_view penaltyWords(uint8_t penalty) {
    switch (penalty) {
        case kFlushPenalty:
            return "flush penalty";
        case kStraightPenalty:
            return "straight penalty";
        case kFlushPenalty | kStraightPenalty:
            return "flush and straight penalty";
        default:
            return "no penalty";
    }
}

// The variants of one pattern on a line (bit v set: penalty v), among those the whole chart has,
// in as few words as a player reads them: all of them, the plain name; all but one, the plain
// name "unless" that one, or "any penalty" when that one is the variant without; else each one.
std::string variantsText(std::string_view plainName, unsigned onLine, unsigned inChart) {
    std::string text(plainName);
    if (onLine == inChart)
        return text;
    constexpr unsigned kPenalised = 0b1110;
    const unsigned missing = inChart & ~onLine;
    if (onLine == (inChart & kPenalised) && std::popcount(onLine) >= 2)
        return text + ", any penalty";
    if (std::popcount(onLine) >= 2 && std::popcount(missing) == 1)
        return text + ", unless " +
               std::string(penaltyWords(static_cast<uint8_t>(std::countr_zero(missing))));
    text += ", ";
    bool first = true;
    for (uint8_t penalty = 0; penalty < 4; ++penalty) {
        if ((onLine >> penalty & 1) == 0)
            continue;
        text += first ? "" : " or ";
        text += penaltyWords(penalty);
        first = false;
    }
    return text;
}

// The penalty variants of the plain pattern among the patterns, as bits.
unsigned variantsOf(HoldPattern plain, const std::vector<HoldPattern>& patterns) {
    unsigned variants = 0;
    for (const HoldPattern pattern : patterns) {
        if (pattern.withoutPenalty() == plain)
            variants |= 1u << pattern.penalty();
    }
    return variants;
}

}  // namespace

std::string StrategyChart::lineName(int line) const {
    std::string name;
    const std::vector<HoldPattern>& patterns = m_lines.at(line).patterns;
    for (size_t i = 0; i < patterns.size(); ++i) {
        const HoldPattern plain = patterns[i].withoutPenalty();
        // Variants of one pattern are named once, where the first of them stands.
        if (std::any_of(patterns.begin(), patterns.begin() + i,
                        [&](HoldPattern other) { return other.withoutPenalty() == plain; }))
            continue;
        unsigned inChart = 0;
        for (const ChartLine& chartLine : m_lines)
            inChart |= variantsOf(plain, chartLine.patterns);
        if (!name.empty())
            name += " / ";
        name += variantsText(patternName(plain), variantsOf(plain, patterns), inChart);
    }
    return name;
}
