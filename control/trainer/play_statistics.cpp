#include "control/trainer/play_statistics.h"

#include <stdexcept>

#include "pay/pay_tables.h"

namespace {

PlayFigures playFigures(const GameFigures& figures) {
    PlayFigures play;
    play.games = figures.games;
    play.creditsBet = figures.creditsBet;
    play.creditsWon = figures.creditsWon;
    play.creditsBetValued = figures.creditsBetValued;
    play.expectedWin = figures.expectedWin;
    play.errors = figures.errors;
    play.errorCost = figures.errorCost;
    return play;
}

PlayFigures playFiguresOfGame(const GameInfo& game, const GameFigures& figures) {
    PlayFigures play = playFigures(figures);
    const std::span<const PayRow> rows = payTableRows(game.variant);
    for (size_t row = 0; row < rows.size(); ++row)
        play.finalHands.emplace_back(rows[row].handName, figures.finalHands[row]);
    play.finalHands.emplace_back(std::string_view{}, figures.finalHands[rows.size()]);
    return play;
}

// Each game's best-play return weighted by the credits bet on it.
std::optional<double> weightedBestReturn(const EveryGame& figures, const BestReturnOf& bestReturn) {
    double returned = 0;
    int64_t bet = 0;
    for (size_t index = 0; index < kGames.size(); ++index) {
        if (figures[index].creditsBet == 0)
            continue;
        const std::optional<double> best = bestReturn(kGames[index].variant);
        if (!best)
            return std::nullopt;
        returned += *best * static_cast<double>(figures[index].creditsBet);
        bet += figures[index].creditsBet;
    }
    if (bet == 0)
        return std::nullopt;
    return returned / static_cast<double>(bet);
}

GameFigures sum(const EveryGame& figures) {
    GameFigures total;
    for (const GameFigures& game : figures)
        total += game;
    return total;
}

}  // namespace

GameFigures& GameFigures::operator+=(const GameFigures& other) {
    games += other.games;
    creditsBet += other.creditsBet;
    creditsWon += other.creditsWon;
    creditsBetValued += other.creditsBetValued;
    expectedWin += other.expectedWin;
    errors += other.errors;
    errorCost += other.errorCost;
    for (size_t payClass = 0; payClass < finalHands.size(); ++payClass)
        finalHands[payClass] += other.finalHands[payClass];
    return *this;
}

GameFigures figuresOfGame(const GameInfo& game, const std::array<std::string_view, 3>& handNames,
                          const HandBets& bets, const std::array<int16_t, 3>& wins,
                          const std::optional<HoldVerdict>& hold) {
    const std::span<const PayRow> rows = payTableRows(game.variant);
    GameFigures figures;
    figures.games = 1;
    for (size_t hand = 0; hand < bets.size(); ++hand) {
        if (bets[hand] <= 0)
            continue;
        figures.creditsBet += bets[hand];
        figures.creditsWon += wins[hand];
        // A name the table does not pay counts with the losing hands, the last class.
        ++figures.finalHands[payRowOf(rows, handNames[hand])];
    }
    if (hold) {
        figures.creditsBetValued = figures.creditsBet;
        figures.expectedWin = hold->expectedWin;
        if (hold->error) {
            figures.errors = 1;
            figures.errorCost = hold->cost;
        }
    }
    return figures;
}

size_t gameIndex(const GameInfo& game) {
    const GameInfo* known = findGame(game.variant);
    if (known == nullptr)
        throw std::invalid_argument("not one of the eight games");
    return static_cast<size_t>(known - kGames.data());
}

void cPlayStatistics::add(const GameInfo& game, const GameFigures& played) {
    const size_t index = gameIndex(game);
    m_thisRun[index] += played;
    m_allRuns[index] += played;
}

void cPlayStatistics::reset() {
    m_thisRun = {};
    m_allRuns = {};
}

StatisticsReport cPlayStatistics::report(const BestReturnOf& bestReturn) const {
    StatisticsReport report;
    for (size_t index = 0; index < kGames.size(); ++index) {
        const GameInfo& game = kGames[index];
        report.games.push_back({game.name, bestReturn(game.variant),
                                playFiguresOfGame(game, m_thisRun[index]),
                                playFiguresOfGame(game, m_allRuns[index])});
    }
    report.totalThisRun = playFigures(sum(m_thisRun));
    report.totalAllRuns = playFigures(sum(m_allRuns));
    report.bestReturnThisRun = weightedBestReturn(m_thisRun, bestReturn);
    report.bestReturnAllRuns = weightedBestReturn(m_allRuns, bestReturn);
    return report;
}
