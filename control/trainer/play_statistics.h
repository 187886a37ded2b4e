#pragma once

// The figures of the player's games, per game, for this run and for all runs: the arithmetic of
// the statistics window. A game played by a pay table of the player's own counts apart from the
// game's standard figures, in a row of that game and table name. Plain numbers; reading and
// storing them is trainer_store's business.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/game_tables.h"
#include "control/game_view.h"
#include "control/trainer_events.h"
#include "control/trainer_view.h"
#include "core/game.h"
#include "pay/pay_table.h"

// One game's figures as they add up. finalHands counts the final hands by pay class: the rows
// of the game's pay table in order, then the losing hands.
struct GameFigures {
    int64_t games = 0;
    int64_t creditsBet = 0;
    int64_t creditsWon = 0;
    int64_t creditsBetValued = 0;  // on the games whose hold was valued
    double expectedWin = 0;        // hold value per credit times bet, over the valued games
    double bestExpectedWin = 0;    // the same for the best hold of each of those deals
    int64_t errors = 0;
    double errorCost = 0;  // credits, for the bets of the games with an error
    PerClass finalHands{};
    // The valued games since the spread of their holds is kept, apart so that they compare like
    // with like: figures stored before it was kept lack it. See SwingFigures.
    int64_t swingGames = 0;
    int64_t swingCreditsWon = 0;
    double swingExpectedWin = 0;
    double swingWinVariance = 0;

    // Figure by figure; a sum beyond what a figure can hold stays at the largest it can.
    GameFigures& operator+=(const GameFigures& other);
    bool operator==(const GameFigures&) const = default;
};

// What the trainer made of the hold a game was drawn with, for the game's total bet.
struct HoldVerdict {
    double expectedWin = 0;      // the hold's value per credit times the total bet
    bool error = false;          // worth less than the best hold
    double cost = 0;             // credits the difference cost on average; 0 unless an error
    double bestExpectedWin = 0;  // the best hold's value per credit times the total bet
    double winVariance = 0;      // of what the hands in play win drawn to the hold, credits squared
};

// The figures of one game played: hands in play are those with a bet above 0, and each of them
// counts its final hand; hold is nothing when the hold could not be valued.
GameFigures figuresOfGame(const FinalHands& finals, const HandBets& bets, const HandWins& wins,
                          const std::optional<HoldVerdict>& hold);

// The figures of a game's hold alone, valued for the credits bet on the game, which won
// creditsWon: what figuresOfGame adds for it, and what a game counted before its hold could be
// valued adds once it is.
GameFigures figuresOfHold(int64_t creditsBet, int64_t creditsWon, const HoldVerdict& hold);

using EveryGame = std::array<GameFigures, kGames.size()>;

// A game played by a table of the player's own as the trainer's windows name it:
// "Jacks or Better (9/6 Jacks)".
std::string ownTableGameName(std::string_view game, std::string_view table);

// The figures of a game played by a table of the player's own.
struct OwnTableFigures {
    int32_t variant = 0;  // the game's code
    std::string tableName;
    GameFigures figures;

    bool operator==(const OwnTableFigures&) const = default;
};

// A game's return under best play by its code; nothing until known.
using BestReturnOf = std::function<std::optional<double>(int32_t variant)>;
// The same for a game played by a table of the player's own, by the game's code and the table's
// name.
using OwnTableReturnOf =
    std::function<std::optional<double>(int32_t variant, std::string_view tableName)>;

class cPlayStatistics {
public:
    // storedBefore: the figures of all earlier runs, by game in the order of kGames; ownBefore:
    // those of the games played by the player's own tables, each of a game of kGames.
    explicit cPlayStatistics(const EveryGame& storedBefore,
                             std::vector<OwnTableFigures> ownBefore = {});

    // Adds a game played by the table of that name to this run's and all runs' figures of its
    // row: the game's own row for kStandardPayTableName, else the row of the game and table name,
    // made at the first game played by that table.
    void add(const Game& game, const GameFigures& played,
             std::string_view tableName = kStandardPayTableName);

    // Every figure, of this run and of all runs, back to zero; the rows stay.
    void reset();

    const EveryGame& allRuns() const { return m_allRuns; }
    // In the order the rows were made.
    const std::vector<OwnTableFigures>& ownTablesAllRuns() const { return m_ownAllRuns; }

    // The eight games' rows in the order of kGames, then the rows of the player's own tables by
    // game in that order. Without ownTableReturn the own tables' returns are unknown.
    StatisticsReport report(const BestReturnOf& bestReturn,
                            const OwnTableReturnOf& ownTableReturn = {}) const;

private:
    EveryGame m_thisRun{};
    EveryGame m_allRuns;
    std::vector<GameFigures> m_ownThisRun;  // beside m_ownAllRuns
    std::vector<OwnTableFigures> m_ownAllRuns;
};
