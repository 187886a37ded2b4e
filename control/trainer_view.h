#pragma once

// The trainer's windows as the trainer's rules see them: the hint on the table, the analysis
// window, the error alert, the statistics window and the strategy window. The rules push what the
// windows show; the windows decide whether they are open. Every call on the user-interface thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/games.h"

// One hold of the deal on the table, valued for the hands in play.
struct HoldRow {
    uint8_t heldMask = 0;        // bit p set: card p of hand 1 is kept
    double valuePerCredit = 0;   // the expected win per credit bet on the hands in play
    double expectedWin = 0;      // in credits, for the total bet of the hands in play
    double lossAgainstBest = 0;  // in credits, for that bet; 0 for the best hold and its equals
    std::string_view pattern;    // what a player calls the hold; the text lives for the program
    int chartLine =
        0;  // the strategy chart's line naming the pattern, from 1; 0: none or not known
};

// What the analysis window shows.
struct AnalysisReport {
    enum class Stage {
        noHand,       // no hand on the table yet (or the game just changed)
        calculating,  // a hand is on the table but the game's tables are not ready
        unavailable,  // a hand is on the table and the analysis failed: no values will come
        holding,      // between the deal and the draw: every hold valued
        drawn         // after the draw: the hold played against the best
    };

    std::string_view gameName;
    std::optional<double> bestReturn;  // the game's return under best play; nothing until known
    Stage stage = Stage::noHand;
    const GameInfo* game = nullptr;  // the game's rules, an entry of kGames; once a game is chosen
    std::array<int16_t, 5> dealt{};  // hand 1's dealt cards (holding, drawn)
    int16_t totalBet = 0;            // credits bet on the hands in play
    std::vector<HoldRow> holds;      // the 32 holds, best first (holding, drawn)
    int playerHold = 0;              // index in holds of the player's current, or drawn, hold
    std::string playedText;          // drawn: the hold played and the best one, in words
};

// Deal was pressed to draw with a hold worth less than the best one.
struct ErrorAlert {
    std::array<int16_t, 5> dealt{};
    const GameInfo* game = nullptr;  // the game's rules, an entry of kGames
    HoldRow player;  // its lossAgainstBest is the average cost, in credits for the current bets
    HoldRow best;
    std::string holdsText;  // the player's hold and the best one, in words
};

// A hand to look at again in the hand analyser: the game and pay table it was dealt under, the
// five cards dealt to hand 1, the bets on the three hands and the hold the player drew with.
struct StudyHand {
    int32_t variant = 0;    // the game's code, one of kGames
    std::string tableName;  // "Standard" for the game's own table, else the player's table's name
    std::array<int16_t, 5> dealt{};
    std::array<int16_t, 3> bets{};  // per hand; 0 for a hand not in play
    uint8_t heldMask = 0;           // the hold played: bit p set, card p kept

    bool operator==(const StudyHand&) const = default;
};

// A hold worth less than the best one, as the trainer's mistake log keeps it.
struct Mistake {
    StudyHand hand;
    uint8_t bestMask = 0;  // the best hold of the deal for its bets
    double cost = 0;       // what the hold cost on average, in credits for the hand's bets
    int64_t time = 0;      // when it was drawn: seconds since 1970-01-01 00:00 UTC

    bool operator==(const Mistake&) const = default;
};

// What the strategy window shows: the chart of the game in play, paid by its table at five
// credits a hand, and the line that decides the hand on the table.
struct StrategyReport {
    enum class Stage {
        noGame,       // no game chosen yet
        preparing,    // the chart is being made
        unavailable,  // making the chart failed: it will not come
        ready
    };
    struct Line {
        int number = 0;  // from 1
        std::string text;
        double frequency = 0;  // the share of all deals the line decides
        double minValue = 0;   // the values per credit of the holds it plays, least and greatest
        double maxValue = 0;
    };

    std::string gameName;
    Stage stage = Stage::noGame;
    double chartReturn = 0;  // ready: the return of following the chart, and of the best holds
    double optimalReturn = 0;
    std::vector<Line> lines;      // ready: highest first
    std::optional<int> dealLine;  // index in lines of the line that decides the dealt hand
    // Where the chart's hold on the dealt hand is worth less than the best hold: the best hold
    // and what it is worth more, in words; empty otherwise.
    std::string bestPlayNote;
};

// The games whose hold's spread was valued with the hold: what they won, what the holds would win
// on average and the variance of that win, all over the same games.
struct SwingFigures {
    int64_t games = 0;
    int64_t creditsWon = 0;
    double expectedWin = 0;
    double winVariance = 0;  // in credits squared

    bool operator==(const SwingFigures&) const = default;
};

// What a player's games came to, for one game or for all games.
struct PlayFigures {
    int64_t games = 0;
    int64_t creditsBet = 0;
    int64_t creditsWon = 0;
    // The credits bet on the games whose hold could be valued (all but those drawn before the
    // game's tables were ready); expectedWin, errors and errorCost count those games only.
    int64_t creditsBetValued = 0;
    double expectedWin = 0;      // each game's hold value per credit times its bet, summed
    double bestExpectedWin = 0;  // the same for the best hold of each of those deals
    int64_t errors = 0;          // holds worth less than the best hold
    double errorCost = 0;        // what they cost on average, in credits
    // How many final hands of each name came up, in pay-table order, the losing hands last with
    // an empty name. Only in the figures of one game.
    std::vector<std::pair<std::string_view, int64_t>> finalHands;
    // The valued games counted since the spread of their holds is kept.
    SwingFigures swing;

    // Credits won per credit bet; nothing before a credit is bet.
    std::optional<double> actualReturn() const {
        return creditsBet > 0 ? std::optional(static_cast<double>(creditsWon) /
                                              static_cast<double>(creditsBet))
                              : std::nullopt;
    }
    // The expected return of the player's own holds, per credit bet on valued holds; nothing
    // before a hold is valued.
    std::optional<double> expectedReturn() const { return perCreditValued(expectedWin); }
    // The expected return the best holds would have had on the same deals and bets: set beside
    // expectedReturn, the difference is the player's play alone, without the luck of the deal.
    std::optional<double> bestHoldsReturn() const { return perCreditValued(bestExpectedWin); }

private:
    std::optional<double> perCreditValued(double win) const {
        return creditsBetValued > 0 ? std::optional(win / static_cast<double>(creditsBetValued))
                                    : std::nullopt;
    }
};

// What the statistics window shows.
struct StatisticsReport {
    struct Game {
        std::string name;  // the game's, and the table's for a table of the player's own
        std::optional<double> bestReturn;  // the game's long-run return; nothing until known
        PlayFigures thisRun;
        PlayFigures allRuns;
    };
    // In the order of the game buttons, then the games played by the player's own tables.
    std::vector<Game> games;
    PlayFigures totalThisRun;
    PlayFigures totalAllRuns;
    // The long-run return of best play on the same credits: each game's best-play return weighted
    // by the credits bet on it; nothing until the return of every game played is known.
    std::optional<double> bestReturnThisRun;
    std::optional<double> bestReturnAllRuns;
};

class ITrainerView {
public:
    virtual ~ITrainerView() = default;

    // Marks the cards of hand 1 to keep (bit p = position p), without changing the holds; or
    // takes the marks away. A mask of 0 says that the best play is to draw all five.
    virtual void showHint(uint8_t keepMask) = 0;
    virtual void hideHint() = 0;

    // The analysis or the figures changed; the window shows them now if it is open, or when it
    // opens.
    virtual void analysisChanged(const AnalysisReport& report) = 0;
    virtual void statisticsChanged(const StatisticsReport& report) = 0;
    virtual void strategyChanged(const StrategyReport& report) = 0;

    // The error alert, modal. True for "Draw anyway" (the default button), false for
    // "Change hold".
    [[nodiscard]] virtual bool askDrawAnyway(const ErrorAlert& alert) = 0;

    // A message box with an OK button and the application's title ("\r\n" line breaks).
    virtual void showMessage(std::string_view text) = 0;
};

// The trainer's windows that the player can move.
enum class TrainerWindow { analysis, statistics, strategy, handAnalyser };
inline constexpr size_t kTrainerWindowCount = 4;

// Where the player put a trainer window: its frame's top-left corner, in pixels from the top-left
// corner of the table's frame.
struct WindowPlace {
    int left = 0;
    int top = 0;
    bool operator==(const WindowPlace&) const = default;
};

// What the player asks of the trainer, from the table's context menu and keys.
class ITrainerCommands {
public:
    virtual ~ITrainerCommands() = default;

    // Marks the best hold of the hand on the table, now or as soon as it is known; the marks
    // stay while the holds change, until the hand is drawn. Asked again while the marks show, it
    // takes them away.
    virtual void hint() = 0;

    // The error alert option, off by default and remembered between runs.
    virtual bool errorAlert() const = 0;
    virtual void setErrorAlert(bool on) = 0;

    // The smallest cost worth an error alert, in credits per credit bet; 0 (the default) alerts
    // on any hold worth less than the best one. Remembered between runs with the option.
    virtual double alertThreshold() const = 0;
    virtual void setAlertThreshold(double creditsPerCredit) = 0;

    // Where the player last put a trainer window, remembered between runs; nothing until the
    // player has moved it.
    virtual std::optional<WindowPlace> windowPlace(TrainerWindow window) const = 0;
    virtual void setWindowPlace(TrainerWindow window, WindowPlace place) = 0;

    // The analysis window was shown or hidden: while it shows, the selected game's return is
    // wanted.
    virtual void analysisOpened() = 0;
    virtual void analysisClosed() = 0;

    // The statistics window was shown or hidden: while it shows, the returns of every game are
    // wanted.
    virtual void statisticsOpened() = 0;
    virtual void statisticsClosed() = 0;

    // The strategy window was shown or hidden: while it shows, the chart of the game in play is
    // wanted.
    virtual void strategyOpened() = 0;
    virtual void strategyClosed() = 0;

    // Sets the stored figures to zero and empties the mistake log, after the player has
    // confirmed it.
    virtual void resetStatistics() = 0;

    // Every game's logged mistakes, newest first. The log changes only with the figures: each
    // change is followed by ITrainerView::statisticsChanged.
    virtual std::vector<Mistake> mistakes() const = 0;
};
