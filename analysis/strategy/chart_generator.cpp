#include "analysis/strategy/chart_generator.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <stop_token>
#include <tuple>
#include <utility>

#include "analysis/analysis_stopped.h"
#include "analysis/parallel_for.h"

namespace {

constexpr uint8_t kNoOption = std::numeric_limits<uint8_t>::max();
constexpr int kAbsent = std::numeric_limits<int>::max();
// Enough passes for the order to settle; each pass that moves nothing ends the search early.
constexpr int kMaxPasses = 40;
// How far, in lines, a pattern may move to share a line with others.
constexpr size_t kNearbyLines = 6;
// The best places a pattern is tried at when a move must keep the chart within its lines.
constexpr size_t kPlacesTried = 4;

// Every pattern that is not a deal's catch-all: the hold of nothing, or of the wild cards only.
bool isCatchAll(HoldPattern pattern) {
    return pattern.kind() == PatternKind::drawFive || pattern.kind() == PatternKind::wildOnly;
}

// An order of the patterns, improved by moving one pattern at a time to where the exact value of
// every deal's play is greatest. Each deal keeps its two highest patterns, so that the gain of
// every place a pattern can move to is found in one walk over the deals that hold it.
class OrderSearch {
public:
    // stop is looked at before each pattern's move and each line saved.
    OrderSearch(const HoldOptions& options, int threads, std::stop_token stop);

    // Moves patterns until no single move raises the total value; with a budget, only moves that
    // keep the chart within that many lines.
    void improve(size_t maxLines = std::numeric_limits<size_t>::max());
    // The lines of the order: each pattern some deal is played by, joined to the lowest line
    // above it that holds no pattern it may not share a line with, between there and its place.
    std::vector<std::vector<uint16_t>> lines();
    size_t lineCount() { return countLines(m_order, -1, m_scratch.front()); }
    // Saves a line at the least loss per line saved: moves a pattern into a line near it or
    // gives it up. False when nothing saves a line.
    bool saveCheapestLine();

private:
    size_t patternCount() const { return m_options.patterns().size(); }
    void rankDeal(size_t deal);
    // What one thread works in.
    struct Scratch {
        std::vector<int64_t> gain;
        std::vector<uint64_t> lineBits;  // the patterns of each line, as rows
        std::vector<int> lineOf;
        std::vector<uint16_t> order;
    };
    // Fills gain so that gain[k] is what moving p to place k of the order without it would add
    // to the total, against the order without p.
    void gainsOf(uint16_t p, std::vector<int64_t>& gain) const;
    void moveTo(uint16_t p, size_t place);
    void dropPattern(uint16_t p);
    void setPlaces();
    void throwIfStopped() const {
        if (m_stop.stop_requested())
            throw AnalysisStopped();
    }
    const uint64_t* row(const std::vector<uint64_t>& rows, uint16_t p) const {
        return rows.data() + size_t{p} * m_words;
    }
    bool anyCommon(const uint64_t* a, const uint64_t* b) const {
        for (size_t w = 0; w < m_words; ++w) {
            if ((a[w] & b[w]) != 0)
                return true;
        }
        return false;
    }
    // Gives each pattern that some deal is played by (but `left`) a line in scratch.lineOf, in
    // the order's order, and returns the number of lines, or `cap` once that many are reached.
    size_t countLines(const std::vector<uint16_t>& order, int left, Scratch& scratch,
                      size_t cap = std::numeric_limits<size_t>::max()) const;

    const HoldOptions& m_options;
    std::vector<uint16_t> m_order;
    std::vector<int> m_place;  // kAbsent for a pattern given up
    std::vector<uint8_t> m_first;
    std::vector<uint8_t> m_second;
    std::vector<int> m_decides;  // by pattern: the deals whose first pattern it is
    std::vector<size_t> m_holdersBegin;
    std::vector<uint32_t> m_holderDeal;
    std::vector<uint8_t> m_holderOption;
    int m_threads = 1;
    std::stop_token m_stop;
    std::vector<Scratch> m_scratch;  // one per thread
    size_t m_words = 0;
    // Bit b of row a: a and b may not share a line, for they are among the holds of one deal (and
    // not variants of one pattern) or keep different numbers of wild cards.
    std::vector<uint64_t> m_apart;
    // Bit b of row a: b is a and b differ at most in their penalties.
    std::vector<uint64_t> m_variants;
};

OrderSearch::OrderSearch(const HoldOptions& options, int threads, std::stop_token stop)
    : m_options(options), m_threads(std::max(threads, 1)), m_stop(std::move(stop)) {
    const size_t count = patternCount();
    const auto& patterns = options.patterns();
    m_words = (count + 63) / 64;
    m_apart.assign(count * m_words, 0);
    m_variants.assign(count * m_words, 0);
    const auto set = [&](std::vector<uint64_t>& rows, size_t a, size_t b) {
        rows[a * m_words + b / 64] |= uint64_t{1} << (b % 64);
    };
    for (size_t a = 0; a < count; ++a) {
        for (size_t b = 0; b < count; ++b) {
            if (patterns[a].wildCount() != patterns[b].wildCount())
                set(m_apart, a, b);
            if (patterns[a].withoutPenalty() == patterns[b].withoutPenalty())
                set(m_variants, a, b);
        }
    }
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
            // Variants of one pattern may share a line even where they meet: the tie rule then
            // keeps the one worth more of holds as high.
            for (const HoldOption& other : dealOptions) {
                if (patterns[option.pattern].withoutPenalty() !=
                    patterns[other.pattern].withoutPenalty())
                    set(m_apart, option.pattern, other.pattern);
            }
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
    m_decides.assign(count, 0);
    for (size_t deal = 0; deal < options.dealCount(); ++deal)
        rankDeal(deal);
    m_scratch.resize(m_threads);
    for (Scratch& scratch : m_scratch) {
        scratch.gain.assign(count + 1, 0);
        scratch.lineOf.assign(count, -1);
    }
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
    if (m_first[deal] != kNoOption)
        --m_decides[dealOptions[m_first[deal]].pattern];
    if (first != kNoOption)
        ++m_decides[dealOptions[first].pattern];
    m_first[deal] = first;
    m_second[deal] = second;
}

void OrderSearch::gainsOf(uint16_t p, std::vector<int64_t>& gain) const {
    const size_t others = m_order.size() - 1;
    std::fill(gain.begin(), gain.begin() + static_cast<std::ptrdiff_t>(others) + 1, 0);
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
        gain[otherPlace] += dealOptions[mine].value - otherValue;
    }
    for (size_t k = others; k-- > 0;)
        gain[k] += gain[k + 1];
}

void OrderSearch::moveTo(uint16_t p, size_t place) {
    m_order.erase(m_order.begin() + m_place[p]);
    m_order.insert(m_order.begin() + static_cast<std::ptrdiff_t>(place), p);
    setPlaces();
    for (size_t at = m_holdersBegin[p]; at < m_holdersBegin[p + 1]; ++at)
        rankDeal(m_holderDeal[at]);
}

void OrderSearch::dropPattern(uint16_t p) {
    m_order.erase(m_order.begin() + m_place[p]);
    m_place[p] = kAbsent;
    setPlaces();
    for (size_t at = m_holdersBegin[p]; at < m_holdersBegin[p + 1]; ++at)
        rankDeal(m_holderDeal[at]);
}

void OrderSearch::improve(size_t maxLines) {
    const bool bounded = maxLines != std::numeric_limits<size_t>::max();
    Scratch& scratch = m_scratch.front();
    std::vector<int64_t>& gain = scratch.gain;
    std::vector<uint16_t>& order = scratch.order;
    std::vector<size_t> places;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        bool moved = false;
        for (uint16_t p = 0; p < patternCount(); ++p) {
            if (m_place[p] == kAbsent)
                continue;
            throwIfStopped();
            gainsOf(p, gain);
            const auto own = static_cast<size_t>(m_place[p]);
            places.clear();
            for (size_t k = 0; k < m_order.size(); ++k) {
                if (gain[k] > gain[own])
                    places.push_back(k);
            }
            std::sort(places.begin(), places.end(),
                      [&](size_t a, size_t b) { return gain[a] > gain[b]; });
            for (size_t tried = 0; tried < places.size() && tried < kPlacesTried; ++tried) {
                if (bounded) {
                    order = m_order;
                    order.erase(order.begin() + m_place[p]);
                    order.insert(order.begin() + static_cast<std::ptrdiff_t>(places[tried]), p);
                    const int decided = m_decides[p];
                    m_decides[p] = std::max(decided, 1);
                    const size_t count = countLines(order, -1, scratch, maxLines + 1);
                    m_decides[p] = decided;
                    if (count > maxLines)
                        continue;
                }
                moveTo(p, places[tried]);
                moved = true;
                break;
            }
        }
        if (!moved)
            return;
    }
}

size_t OrderSearch::countLines(const std::vector<uint16_t>& order, int left, Scratch& scratch,
                               size_t cap) const {
    std::vector<uint64_t>& lineBits = scratch.lineBits;
    size_t lines = 0;
    for (const uint16_t p : order) {
        if (m_decides[p] == 0 || p == left)
            continue;
        // The lines p may join: those below the last line it may not share.
        const uint64_t* apart = row(m_apart, p);
        size_t lowest = lines;
        while (lowest > 0 && !anyCommon(apart, lineBits.data() + (lowest - 1) * m_words))
            --lowest;
        size_t join = lines;
        if (lowest == lines) {
            if (++lines >= cap)
                return cap;
            if (lineBits.size() < lines * m_words)
                lineBits.resize(lines * m_words);
            std::fill_n(lineBits.begin() + static_cast<std::ptrdiff_t>(join * m_words), m_words, 0);
        } else {
            // A variant of the same pattern, else the line just above.
            join = lines - 1;
            for (size_t line = lowest; line < lines; ++line) {
                if (anyCommon(row(m_variants, p), lineBits.data() + line * m_words))
                    join = line;
            }
        }
        lineBits[join * m_words + p / 64] |= uint64_t{1} << (p % 64);
        scratch.lineOf[p] = static_cast<int>(join);
    }
    return lines;
}

std::vector<std::vector<uint16_t>> OrderSearch::lines() {
    Scratch& scratch = m_scratch.front();
    std::vector<std::vector<uint16_t>> lines(countLines(m_order, -1, scratch));
    for (const uint16_t p : m_order) {
        if (m_decides[p] > 0)
            lines[scratch.lineOf[p]].push_back(p);
    }
    return lines;
}

bool OrderSearch::saveCheapestLine() {
    throwIfStopped();
    const size_t now = countLines(m_order, -1, m_scratch.front());
    const std::vector<int> lineOf = m_scratch.front().lineOf;
    std::vector<size_t> firstOf(now, kAbsent);
    std::vector<size_t> lastOf(now, 0);
    std::vector<uint16_t> candidates;
    for (const uint16_t p : m_order) {
        if (m_decides[p] == 0)
            continue;
        const auto line = static_cast<size_t>(lineOf[p]);
        firstOf[line] = std::min<size_t>(firstOf[line], m_place[p]);
        lastOf[line] = std::max<size_t>(lastOf[line], m_place[p]);
        candidates.push_back(p);
    }
    std::sort(candidates.begin(), candidates.end());

    // The cheapest step of each thread; ties go to the lower pattern and place, so that the
    // chart does not depend on how the threads shared the work.
    struct Step {
        int pattern = -1;
        size_t place = 0;  // kAbsent: given up
        double cost = 0.0;
        bool before(const Step& other) const {
            if (other.pattern < 0)
                return true;
            if (cost != other.cost)
                return cost < other.cost;
            return std::tie(pattern, place) < std::tie(other.pattern, other.place);
        }
    };
    std::vector<Step> cheapest(m_scratch.size());
    parallelFor(static_cast<int64_t>(candidates.size()), m_threads, [&](int64_t item, int thread) {
        const uint16_t p = candidates[item];
        Scratch& scratch = m_scratch[thread];
        const auto consider = [&](size_t place, int64_t loss, size_t lines) {
            if (lines >= now)
                return;
            const Step step{p, place, static_cast<double>(loss) / static_cast<double>(now - lines)};
            if (step.before(cheapest[thread]))
                cheapest[thread] = step;
        };
        gainsOf(p, scratch.gain);
        const int64_t kept = scratch.gain[m_place[p]];
        std::vector<uint16_t>& order = scratch.order;
        order = m_order;
        order.erase(order.begin() + m_place[p]);
        if (!isCatchAll(m_options.patterns()[p]))
            consider(kAbsent, kept, countLines(order, p, scratch, now));
        // Into a nearby line: just above its first pattern or just below its last.
        const auto own = static_cast<size_t>(lineOf[p]);
        const size_t first = own > kNearbyLines ? own - kNearbyLines : 0;
        const size_t last = std::min(now, own + kNearbyLines + 1);
        for (size_t line = first; line < last; ++line) {
            if (line == own)
                continue;
            for (const size_t at : {firstOf[line], lastOf[line] + 1}) {
                const size_t place = at - (at > static_cast<size_t>(m_place[p]) ? 1 : 0);
                order.insert(order.begin() + static_cast<std::ptrdiff_t>(place), p);
                consider(place, kept - scratch.gain[place], countLines(order, -1, scratch, now));
                order.erase(order.begin() + static_cast<std::ptrdiff_t>(place));
            }
        }
    });
    Step best;
    for (const Step& step : cheapest) {
        if (step.pattern >= 0 && step.before(best))
            best = step;
    }
    if (best.pattern < 0)
        return false;
    const auto p = static_cast<uint16_t>(best.pattern);
    if (best.place == static_cast<size_t>(kAbsent))
        dropPattern(p);
    else
        moveTo(p, best.place);
    return true;
}

}  // namespace

int chartLineBudget(const Game& game) {
    return game.code() == kGameJacksOrBetter ? 40 : 60;
}

StrategyChart generateChart(const HoldOptions& options, int maxLines, int threads,
                            std::stop_token stop) {
    OrderSearch search(options, threads, std::move(stop));
    search.improve();
    const auto budget = static_cast<size_t>(maxLines);
    while (search.lineCount() > budget && search.saveCheapestLine()) {
    }
    search.improve(budget);
    while (search.lineCount() > budget && search.saveCheapestLine()) {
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

GeneratedChart::GeneratedChart(const Game& game)
    : tables(game, defaultThreadCount()),
      options(tables, defaultThreadCount()),
      chart(generateChart(options, chartLineBudget(game), defaultThreadCount())) {}
