#include "analysis/strategy/chart_generator.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

namespace {

constexpr uint8_t kNoOption = std::numeric_limits<uint8_t>::max();
constexpr int kAbsent = std::numeric_limits<int>::max();
// Enough passes for the order to settle; each pass that moves nothing ends the search early.
constexpr int kMaxPasses = 40;
// How far, in lines, a pattern may move to share a line with others.
constexpr size_t kNearbyLines = 8;

// Every pattern that is not a deal's catch-all: the hold of nothing, or of the wild cards only.
bool isCatchAll(HoldPattern pattern) {
    return pattern.kind() == PatternKind::drawFive || pattern.kind() == PatternKind::wildOnly;
}

// An order of the patterns, improved by moving one pattern at a time to where the exact value of
// every deal's play is greatest. Each deal keeps its two highest patterns, so that the gain of
// every place a pattern can move to is found in one walk over the deals that hold it.
class OrderSearch {
public:
    explicit OrderSearch(const HoldOptions& options);

    // Moves patterns until no single move raises the total value.
    void improve();
    // The lines of the order: each pattern some deal is played by, joined to the lowest line
    // above it that holds no pattern it meets in a deal between there and its own place.
    std::vector<std::vector<uint16_t>> lines() const { return linesOf(m_order, played()); }
    // Saves a line at the least loss per line saved: moves a pattern into a line near it or
    // gives it up. False when nothing saves a line.
    bool saveCheapestLine();

private:
    size_t patternCount() const { return m_options.patterns().size(); }
    void rankDeal(size_t deal);
    // Fills m_gain so that m_gain[k] is what moving p to place k of the order without it would
    // add to the total, against the order without p.
    void gainsOf(uint16_t p);
    bool improvePattern(uint16_t p);
    void moveTo(uint16_t p, size_t place);
    void setPlaces();
    bool meet(uint16_t a, uint16_t b) const {
        return (m_meets[a * m_words + b / 64] >> (b % 64) & 1) != 0;
    }
    std::vector<bool> played() const;
    std::vector<std::vector<uint16_t>> linesOf(const std::vector<uint16_t>& order,
                                               const std::vector<bool>& played) const;
    void dropPattern(uint16_t p);

    const HoldOptions& m_options;
    std::vector<uint16_t> m_order;
    std::vector<int> m_place;  // kAbsent for a pattern given up
    std::vector<uint8_t> m_first;
    std::vector<uint8_t> m_second;
    std::vector<size_t> m_holdersBegin;
    std::vector<uint32_t> m_holderDeal;
    std::vector<uint8_t> m_holderOption;
    std::vector<int64_t> m_gain;
    size_t m_words = 0;
    std::vector<uint64_t> m_meets;  // bit b of row a: a and b are among the holds of one deal
};

OrderSearch::OrderSearch(const HoldOptions& options) : m_options(options) {
    const size_t count = patternCount();
    m_words = (count + 63) / 64;
    m_meets.assign(count * m_words, 0);
    std::vector<size_t> holders(count + 1, 0);
    // The value of each pattern where it is the optimal play, and everywhere.
    std::vector<double> bestSum(count, 0.0);
    std::vector<double> bestWeight(count, 0.0);
    std::vector<double> anySum(count, 0.0);
    std::vector<double> anyWeight(count, 0.0);
    for (size_t deal = 0; deal < options.dealCount(); ++deal) {
        const auto dealOptions = options.options(deal);
        const double weight = options.weight(deal);
        for (const HoldOption& option : dealOptions) {
            ++holders[option.pattern + 1];
            const double value = options.perCredit(deal, option.value) * weight;
            anySum[option.pattern] += value;
            anyWeight[option.pattern] += weight;
            if (option.value == options.bestValue(deal)) {
                bestSum[option.pattern] += value;
                bestWeight[option.pattern] += weight;
            }
            for (const HoldOption& other : dealOptions)
                m_meets[option.pattern * m_words + other.pattern / 64] |= uint64_t{1}
                                                                          << (other.pattern % 64);
        }
    }
    std::partial_sum(holders.begin(), holders.end(), holders.begin());
    m_holdersBegin = holders;
    m_holderDeal.resize(holders.back());
    m_holderOption.resize(holders.back());
    for (size_t deal = 0; deal < options.dealCount(); ++deal) {
        const auto dealOptions = options.options(deal);
        for (size_t i = 0; i < dealOptions.size(); ++i) {
            const size_t at = holders[dealOptions[i].pattern]++;
            m_holderDeal[at] = static_cast<uint32_t>(deal);
            m_holderOption[at] = static_cast<uint8_t>(i);
        }
    }

    // Start from the patterns ranked by their mean value where they are the optimal play; those
    // that never are, below them by their mean value anywhere.
    std::vector<double> key(count);
    for (size_t p = 0; p < count; ++p) {
        key[p] = bestWeight[p] > 0 ? bestSum[p] / bestWeight[p] : anySum[p] / anyWeight[p] - 1e9;
    }
    m_order.resize(count);
    std::iota(m_order.begin(), m_order.end(), uint16_t{0});
    std::stable_sort(m_order.begin(), m_order.end(),
                     [&](uint16_t a, uint16_t b) { return key[a] > key[b]; });
    m_place.assign(count, kAbsent);
    setPlaces();
    m_first.assign(options.dealCount(), kNoOption);
    m_second.assign(options.dealCount(), kNoOption);
    for (size_t deal = 0; deal < options.dealCount(); ++deal)
        rankDeal(deal);
    m_gain.assign(count + 1, 0);
}

void OrderSearch::setPlaces() {
    for (size_t place = 0; place < m_order.size(); ++place)
        m_place[m_order[place]] = static_cast<int>(place);
}

void OrderSearch::rankDeal(size_t deal) {
    const auto dealOptions = m_options.options(deal);
    uint8_t first = kNoOption;
    uint8_t second = kNoOption;
    const auto placeOf = [&](uint8_t option) { return m_place[dealOptions[option].pattern]; };
    for (size_t i = 0; i < dealOptions.size(); ++i) {
        const auto option = static_cast<uint8_t>(i);
        if (placeOf(option) == kAbsent)
            continue;
        if (first == kNoOption || placeOf(option) < placeOf(first)) {
            second = first;
            first = option;
        } else if (second == kNoOption || placeOf(option) < placeOf(second)) {
            second = option;
        }
    }
    m_first[deal] = first;
    m_second[deal] = second;
}

void OrderSearch::gainsOf(uint16_t p) {
    const size_t others = m_order.size() - 1;
    std::fill(m_gain.begin(), m_gain.begin() + static_cast<std::ptrdiff_t>(others) + 1, 0);
    const int own = m_place[p];
    for (size_t at = m_holdersBegin[p]; at < m_holdersBegin[p + 1]; ++at) {
        const uint32_t deal = m_holderDeal[at];
        const auto dealOptions = m_options.options(deal);
        const uint8_t mine = m_holderOption[at];
        const uint8_t other = m_first[deal] == mine ? m_second[deal] : m_first[deal];
        size_t otherPlace = others;
        int64_t otherValue = 0;
        if (other != kNoOption) {
            const int place = m_place[dealOptions[other].pattern];
            otherPlace = static_cast<size_t>(place > own ? place - 1 : place);
            otherValue = dealOptions[other].value;
        }
        // Placed at or above the other pattern's place, p plays this deal.
        m_gain[otherPlace] += dealOptions[mine].value - otherValue;
    }
    for (size_t k = others; k-- > 0;)
        m_gain[k] += m_gain[k + 1];
}

bool OrderSearch::improvePattern(uint16_t p) {
    gainsOf(p);
    const size_t own = static_cast<size_t>(m_place[p]);
    size_t best = own;
    for (size_t k = 0; k < m_order.size(); ++k) {
        if (m_gain[k] > m_gain[best])
            best = k;
    }
    if (best == own)
        return false;
    moveTo(p, best);
    return true;
}

void OrderSearch::moveTo(uint16_t p, size_t place) {
    m_order.erase(m_order.begin() + m_place[p]);
    m_order.insert(m_order.begin() + static_cast<std::ptrdiff_t>(place), p);
    setPlaces();
    for (size_t at = m_holdersBegin[p]; at < m_holdersBegin[p + 1]; ++at)
        rankDeal(m_holderDeal[at]);
}

void OrderSearch::improve() {
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        bool moved = false;
        for (uint16_t p = 0; p < patternCount(); ++p) {
            if (m_place[p] != kAbsent)
                moved = improvePattern(p) || moved;
        }
        if (!moved)
            return;
    }
}

std::vector<bool> OrderSearch::played() const {
    std::vector<bool> plays(patternCount(), false);
    for (size_t deal = 0; deal < m_options.dealCount(); ++deal) {
        if (m_first[deal] != kNoOption)
            plays[m_options.options(deal)[m_first[deal]].pattern] = true;
    }
    return plays;
}

std::vector<std::vector<uint16_t>> OrderSearch::linesOf(const std::vector<uint16_t>& order,
                                                        const std::vector<bool>& played) const {
    const auto& patterns = m_options.patterns();
    std::vector<std::vector<uint16_t>> lines;
    for (const uint16_t p : order) {
        if (!played[p])
            continue;
        const HoldPattern pattern = patterns[p];
        // The lines p may join: those below the last line holding a pattern it meets.
        size_t lowest = lines.size();
        while (lowest > 0) {
            const auto& line = lines[lowest - 1];
            const bool blocked = std::any_of(line.begin(), line.end(), [&](uint16_t q) {
                return meet(p, q) || patterns[q].wildCount() != pattern.wildCount();
            });
            if (blocked)
                break;
            --lowest;
        }
        if (lowest == lines.size()) {
            lines.push_back({p});
            continue;
        }
        // A variant of the same pattern, else the line just above.
        size_t join = lines.size() - 1;
        for (size_t line = lowest; line < lines.size(); ++line) {
            if (std::any_of(lines[line].begin(), lines[line].end(), [&](uint16_t q) {
                    return patterns[q].withoutPenalty() == pattern.withoutPenalty();
                }))
                join = line;
        }
        lines[join].push_back(p);
    }
    return lines;
}

void OrderSearch::dropPattern(uint16_t p) {
    m_order.erase(m_order.begin() + m_place[p]);
    m_place[p] = kAbsent;
    setPlaces();
    for (size_t at = m_holdersBegin[p]; at < m_holdersBegin[p + 1]; ++at)
        rankDeal(m_holderDeal[at]);
}

bool OrderSearch::saveCheapestLine() {
    std::vector<bool> plays = played();
    const std::vector<std::vector<uint16_t>> now = linesOf(m_order, plays);
    std::vector<size_t> lineOf(patternCount(), 0);
    for (size_t line = 0; line < now.size(); ++line) {
        for (const uint16_t p : now[line])
            lineOf[p] = line;
    }
    struct Step {
        int pattern = -1;
        std::optional<size_t> place;  // none: given up
        double cost = 0.0;
    } cheapest;
    const auto consider = [&](uint16_t p, std::optional<size_t> place, int64_t loss, size_t lines) {
        if (lines >= now.size())
            return;
        const double cost = static_cast<double>(loss) / static_cast<double>(now.size() - lines);
        if (cheapest.pattern < 0 || cost < cheapest.cost)
            cheapest = {p, place, cost};
    };
    std::vector<uint16_t> order;
    for (uint16_t p = 0; p < patternCount(); ++p) {
        if (!plays[p])
            continue;
        gainsOf(p);
        const int64_t kept = m_gain[m_place[p]];
        order = m_order;
        order.erase(order.begin() + m_place[p]);
        if (!isCatchAll(m_options.patterns()[p])) {
            plays[p] = false;
            consider(p, std::nullopt, kept, linesOf(order, plays).size());
            plays[p] = true;
        }
        // Into a nearby line: just above its first pattern or just below its last.
        const size_t own = lineOf[p];
        const size_t first = own > kNearbyLines ? own - kNearbyLines : 0;
        const size_t last = std::min(now.size(), own + kNearbyLines + 1);
        for (size_t line = first; line < last; ++line) {
            if (line == own)
                continue;
            for (const int end : {0, 1}) {
                const uint16_t q = end == 0 ? now[line].front() : now[line].back();
                const int place = m_place[q] - (m_place[q] > m_place[p] ? 1 : 0) + end;
                order.insert(order.begin() + place, p);
                consider(p, static_cast<size_t>(place), kept - m_gain[place],
                         linesOf(order, plays).size());
                order.erase(order.begin() + place);
            }
        }
    }
    if (cheapest.pattern < 0)
        return false;
    const auto p = static_cast<uint16_t>(cheapest.pattern);
    if (cheapest.place)
        moveTo(p, *cheapest.place);
    else
        dropPattern(p);
    return true;
}

}  // namespace

int chartLineBudget(const Game& game) {
    return game.code() == kGameJacksOrBetter ? 40 : 60;
}

StrategyChart generateChart(const HoldOptions& options, int maxLines) {
    OrderSearch search(options);
    search.improve();
    while (search.lines().size() > static_cast<size_t>(maxLines) && search.saveCheapestLine()) {
    }

    std::vector<ChartLine> lines;
    for (const auto& indices : search.lines()) {
        ChartLine line;
        for (const uint16_t p : indices)
            line.patterns.push_back(options.patterns()[p]);
        lines.push_back(std::move(line));
    }
    // A wild game's chart reads as sections, most wild cards first; sections never meet in a
    // deal, so their order changes no play.
    std::stable_sort(lines.begin(), lines.end(), [](const ChartLine& a, const ChartLine& b) {
        return a.patterns.front().wildCount() > b.patterns.front().wildCount();
    });
    return StrategyChart(options.game(), std::move(lines));
}
