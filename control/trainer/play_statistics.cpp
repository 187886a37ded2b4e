/*
 * Accumulates play figures for each standard game and for each game played by one of the player's
 * own tables, in two sets: this run and all runs. figuresOfGame turns one dealt game into figures,
 * add folds them into both sets, and report turns every row into PlayFigures with named final
 * hands, then adds totals. Standard-table rows sit in per-game slots found by gameIndex; own-table
 * rows live in m_ownAllRuns and m_ownThisRun, which the constructor and add keep the same length
 * and order. GameFigures add up with saturatingSum.
 */
#include "control/trainer/play_statistics.h"

#include <algorithm>
#include <utility>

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
    play.swing = {figures.swingGames, figures.swingCreditsWon, figures.swingExpectedWin,
                  figures.swingWinVariance};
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

// A row of the report as the totals read it.
struct Row {
    // This is empty when the best-play return of the row's table is not known.
    std::optional<double> bestReturn;
    // These point into the statistics' own figures and are read only while report runs.
    const GameFigures* thisRun;
    const GameFigures* allRuns;
};

using RunOfRow = const GameFigures* Row::*;

// Each row's best-play return weighted by the credits bet on it.
std::optional<double> weightedBestReturn(const std::vector<Row>& rows, RunOfRow run) {
    double returned = 0;
    double bet = 0;
    // Rows with no credits bet are left out; one row with bets but no known best return makes the
    // whole figure unknown. For example, 0.99 on 100 credits and 1.01 on 300 give (99 + 303) / 400
    // = 1.005.
    for (const Row& row : rows) {
        const double credits = static_cast<double>((row.*run)->creditsBet);
        if (credits == 0)
            continue;
        if (!row.bestReturn)
            return std::nullopt;
        returned += *row.bestReturn * credits;
        bet += credits;
    }
    // With no credits bet on any row, there is no figure.
    if (bet == 0)
        return std::nullopt;
    return returned / bet;
}

GameFigures sum(const std::vector<Row>& rows, RunOfRow run) {
    GameFigures total;
    for (const Row& row : rows)
        total += *(row.*run);
    return total;
}

}  // namespace

// For example, game "G" and table "T" give "G (T)".
std::string ownTableGameName(std::string_view game, std::string_view table) {
    return std::string(game) + " (" + std::string(table) + ")";
}

GameFigures& GameFigures::operator+=(const GameFigures& other) {
    games = saturatingSum(games, other.games);
    creditsBet = saturatingSum(creditsBet, other.creditsBet);
    creditsWon = saturatingSum(creditsWon, other.creditsWon);
    creditsBetValued = saturatingSum(creditsBetValued, other.creditsBetValued);
    expectedWin = saturatingSum(expectedWin, other.expectedWin);
    bestExpectedWin = saturatingSum(bestExpectedWin, other.bestExpectedWin);
    errors = saturatingSum(errors, other.errors);
    errorCost = saturatingSum(errorCost, other.errorCost);
    // Each pay class's count of final hands adds up separately.
    for (size_t payClass = 0; payClass < finalHands.size(); ++payClass)
        finalHands[payClass] = saturatingSum(finalHands[payClass], other.finalHands[payClass]);
    swingGames = saturatingSum(swingGames, other.swingGames);
    swingCreditsWon = saturatingSum(swingCreditsWon, other.swingCreditsWon);
    swingExpectedWin = saturatingSum(swingExpectedWin, other.swingExpectedWin);
    swingWinVariance = saturatingSum(swingWinVariance, other.swingWinVariance);
    return *this;
}

GameFigures figuresOfGame(const FinalHands& finals, const HandBets& bets, const HandWins& wins,
                          const std::optional<HoldVerdict>& hold) {
    GameFigures figures;
    figures.games = 1;
    for (size_t hand = 0; hand < bets.size(); ++hand) {
        // Hands with no bet add nothing, neither credits nor a final hand; with bets 5, 5 and 0,
        // two final hands are counted.
        if (bets[hand] <= 0)
            continue;
        figures.creditsBet += bets[hand];
        figures.creditsWon += wins[hand];
        ++figures.finalHands[indexOf(finals[hand])];
    }
    // Without a verdict on the hold, the valued credits, expected wins and errors of this game
    // stay at zero.
    if (hold)
        figures += figuresOfHold(figures.creditsBet, figures.creditsWon, *hold);
    return figures;
}

GameFigures figuresOfHold(int64_t creditsBet, int64_t creditsWon, const HoldVerdict& hold) {
    GameFigures figures;
    // Only the credits of games whose hold was valued count here, so expected wins are measured
    // against the same credits.
    figures.creditsBetValued = creditsBet;
    figures.expectedWin = hold.expectedWin;
    figures.bestExpectedWin = hold.bestExpectedWin;
    figures.swingGames = 1;
    figures.swingCreditsWon = creditsWon;
    figures.swingExpectedWin = hold.expectedWin;
    figures.swingWinVariance = hold.winVariance;
    // The cost adds to errorCost only when the verdict marks the hold as an error.
    if (hold.error) {
        figures.errors = 1;
        figures.errorCost = hold.cost;
    }
    return figures;
}

cPlayStatistics::cPlayStatistics(const EveryGame& storedBefore,
                                 std::vector<OwnTableFigures> ownBefore)
    : m_allRuns(storedBefore), m_ownThisRun(ownBefore.size()), m_ownAllRuns(std::move(ownBefore)) {}

void cPlayStatistics::add(const Game& game, const GameFigures& played, std::string_view tableName) {
    // Games played by the standard table go to the fixed per-game slots.
    if (tableName == kStandardPayTableName) {
        const size_t index = gameIndex(game.info());
        m_thisRun[index] += played;
        m_allRuns[index] += played;
        return;
    }
    auto row = std::ranges::find_if(m_ownAllRuns, [&](const OwnTableFigures& own) {
        return own.variant == game.code() && own.tableName == tableName;
    });
    // A table not seen before gets a new row at the end of both vectors, which keeps their indexes
    // matched.
    if (row == m_ownAllRuns.end()) {
        m_ownAllRuns.push_back({game.code(), std::string(tableName), {}});
        m_ownThisRun.emplace_back();
        row = m_ownAllRuns.end() - 1;
    }
    row->figures += played;
    m_ownThisRun[static_cast<size_t>(row - m_ownAllRuns.begin())] += played;
}

void cPlayStatistics::reset() {
    m_thisRun = {};
    // All runs are zeroed too; own-table rows keep their names with zero figures, so they stay in
    // the report.
    m_allRuns = {};
    std::ranges::fill(m_ownThisRun, GameFigures{});
    for (OwnTableFigures& own : m_ownAllRuns)
        own.figures = {};
}

StatisticsReport cPlayStatistics::report(const BestReturnOf& bestReturn,
                                         const OwnTableReturnOf& ownTableReturn) const {
    StatisticsReport report;
    std::vector<Row> rows;
    const auto addRow = [&](const Game& game, std::string name, std::optional<double> best,
                            const GameFigures& thisRun, const GameFigures& allRuns) {
        report.games.push_back({std::move(name), best, playFiguresOfGame(game, thisRun),
                                playFiguresOfGame(game, allRuns)});
        rows.push_back({best, &thisRun, &allRuns});
    };
    // Standard games come first, in kGames order; own-table rows follow, grouped by game in
    // standardGames order and, within a game, in their stored order.
    for (size_t index = 0; index < kGames.size(); ++index) {
        const Game& game = standardGames()[index];
        addRow(game, std::string(game.name()), bestReturn(game.code()), m_thisRun[index],
               m_allRuns[index]);
    }
    for (const Game& game : standardGames()) {
        for (size_t own = 0; own < m_ownAllRuns.size(); ++own) {
            const OwnTableFigures& row = m_ownAllRuns[own];
            if (row.variant != game.code())
                continue;
            addRow(game, ownTableGameName(game.name(), row.tableName),
                   ownTableReturn ? ownTableReturn(row.variant, row.tableName) : std::nullopt,
                   m_ownThisRun[own], row.figures);
        }
    }
    // The totals cover both kinds of rows.
    report.totalThisRun = playFigures(sum(rows, &Row::thisRun));
    report.totalAllRuns = playFigures(sum(rows, &Row::allRuns));
    report.bestReturnThisRun = weightedBestReturn(rows, &Row::thisRun);
    report.bestReturnAllRuns = weightedBestReturn(rows, &Row::allRuns);
    return report;
}
