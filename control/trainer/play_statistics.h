#pragma once

// The figures of the player's games, per game, for this run and for all runs: the arithmetic of
// the statistics window. Plain numbers; reading and storing them is trainer_store's business.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "analysis/game_tables.h"
#include "control/game_view.h"
#include "control/trainer_view.h"
#include "core/game.h"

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
};

// The figures of one game played: hands in play are those with a bet above 0, and each of them
// counts its final hand; hold is nothing when the hold could not be valued.
GameFigures figuresOfGame(const FinalHands& finals, const HandBets& bets,
                          const std::array<int16_t, 3>& wins,
                          const std::optional<HoldVerdict>& hold);

// The figures of a game's hold alone, valued for the credits bet on the game: what figuresOfGame
// adds for it, and what a game counted before its hold could be valued adds once it is.
GameFigures figuresOfHold(int64_t creditsBet, const HoldVerdict& hold);

using EveryGame = std::array<GameFigures, kGames.size()>;

// A game's return under best play by its code; nothing until known.
using BestReturnOf = std::function<std::optional<double>(int32_t variant)>;

class cPlayStatistics {
public:
    // storedBefore: the figures of all earlier runs, by game in the order of kGames.
    explicit cPlayStatistics(const EveryGame& storedBefore) : m_allRuns(storedBefore) {}

    // Adds a game played to this run's and all runs' figures of its game.
    void add(const Game& game, const GameFigures& played);

    // Every figure, of this run and of all runs, back to zero.
    void reset();

    const EveryGame& allRuns() const { return m_allRuns; }

    StatisticsReport report(const BestReturnOf& bestReturn) const;

private:
    EveryGame m_thisRun{};
    EveryGame m_allRuns;
};
