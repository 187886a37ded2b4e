#include "control/trainer/play_statistics.h"

#include "control/trainer/saturating_sum.h"
#include "eval/hand_names.h"
#include "pay/standard_games.h"

namespace {

PlayFigures playFigures(const GameFigures& figures) {
    PlayFigures play;
    play.games = figures.games;
    play.creditsBet = figures.creditsBet;
    play.creditsWon = figures.creditsWon;
    play.creditsBetValued = figures.creditsBetValued;
    play.expectedWin = figures.expectedWin;
    play.bestExpectedWin = figures.bestExpectedWin;
    play.errors = figures.errors;
    play.errorCost = figures.errorCost;
    return play;
}

PlayFigures playFiguresOfGame(const Game& game, const GameFigures& figures) {
    PlayFigures play = playFigures(figures);
    for (int payClass = 0; payClass < game.classCount(); ++payClass) {
        play.finalHands.emplace_back(handName(game.handOf(PayClass(payClass))),
                                     figures.finalHands[payClass]);
    }
    return play;
}

// Each game's best-play return weighted by the credits bet on it.
std::optional<double> weightedBestReturn(const EveryGame& figures, const BestReturnOf& bestReturn) {
    double returned = 0;
    double bet = 0;
    for (size_t index = 0; index < kGames.size(); ++index) {
        if (figures[index].creditsBet == 0)
            continue;
        const std::optional<double> best = bestReturn(kGames[index].variant);
        if (!best)
            return std::nullopt;
        returned += *best * static_cast<double>(figures[index].creditsBet);
        bet += static_cast<double>(figures[index].creditsBet);
    }
    if (bet == 0)
        return std::nullopt;
    return returned / bet;
}

GameFigures sum(const EveryGame& figures) {
    GameFigures total;
    for (const GameFigures& game : figures)
        total += game;
    return total;
}

}  // namespace

GameFigures& GameFigures::operator+=(const GameFigures& other) {
    games = saturatingSum(games, other.games);
    creditsBet = saturatingSum(creditsBet, other.creditsBet);
    creditsWon = saturatingSum(creditsWon, other.creditsWon);
    creditsBetValued = saturatingSum(creditsBetValued, other.creditsBetValued);
    expectedWin = saturatingSum(expectedWin, other.expectedWin);
    bestExpectedWin = saturatingSum(bestExpectedWin, other.bestExpectedWin);
    errors = saturatingSum(errors, other.errors);
    errorCost = saturatingSum(errorCost, other.errorCost);
    for (size_t payClass = 0; payClass < finalHands.size(); ++payClass)
        finalHands[payClass] = saturatingSum(finalHands[payClass], other.finalHands[payClass]);
    return *this;
}

GameFigures figuresOfGame(const FinalHands& finals, const HandBets& bets,
                          const std::array<int16_t, 3>& wins,
                          const std::optional<HoldVerdict>& hold) {
    GameFigures figures;
    figures.games = 1;
    for (size_t hand = 0; hand < bets.size(); ++hand) {
        if (bets[hand] <= 0)
            continue;
        figures.creditsBet += bets[hand];
        figures.creditsWon += wins[hand];
        ++figures.finalHands[indexOf(finals[hand])];
    }
    if (hold)
        figures += figuresOfHold(figures.creditsBet, *hold);
    return figures;
}

GameFigures figuresOfHold(int64_t creditsBet, const HoldVerdict& hold) {
    GameFigures figures;
    figures.creditsBetValued = creditsBet;
    figures.expectedWin = hold.expectedWin;
    figures.bestExpectedWin = hold.bestExpectedWin;
    if (hold.error) {
        figures.errors = 1;
        figures.errorCost = hold.cost;
    }
    return figures;
}

void cPlayStatistics::add(const Game& game, const GameFigures& played) {
    const size_t index = gameIndex(game.info());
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
        const Game& game = standardGames()[index];
        report.games.push_back({game.name(), bestReturn(game.code()),
                                playFiguresOfGame(game, m_thisRun[index]),
                                playFiguresOfGame(game, m_allRuns[index])});
    }
    report.totalThisRun = playFigures(sum(m_thisRun));
    report.totalAllRuns = playFigures(sum(m_allRuns));
    report.bestReturnThisRun = weightedBestReturn(m_thisRun, bestReturn);
    report.bestReturnAllRuns = weightedBestReturn(m_allRuns, bestReturn);
    return report;
}
