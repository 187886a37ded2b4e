#pragma once

// The trainer: values the player's holds with the exact analysis of the game in play, for the
// bets on the table and paid by the table the game plays by, marks the best hold on request,
// warns before a costly draw when the player wants it, names every hold by its pattern and its
// line in the game's strategy chart, keeps the figures of the player's games, those played by
// a table of the player's own apart from the standard game's, and logs each game's last mistakes.
// The game
// controller tells it what happens through ITrainerEvents; the windows ask through ITrainerCommands
// and are driven through ITrainerView. Used on the user-interface thread only; it never waits for
// the analysis.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/game_analyst.h"
#include "analysis/strategy/chart_worker.h"
#include "control/settings_store.h"
#include "control/trainer/deal_analysis.h"
#include "control/trainer/mistake_log.h"
#include "control/trainer/play_statistics.h"
#include "control/trainer/trainer_store.h"
#include "control/trainer_events.h"
#include "control/trainer_view.h"

// The time now, in seconds since 1970-01-01 00:00 UTC.
using WallClock = std::function<int64_t()>;

class cTrainer final : public ITrainerEvents, public ITrainerCommands {
public:
    // The view and the store must outlive the trainer, and the store must not run the reports
    // of the trainer's saves after the trainer is gone. post and steps are handed to the analyst
    // that begin() makes: post queues a task on this thread, steps are the analysis its worker
    // runs (exactAnalysis in the game), makeChart the strategy chart's (exactChart); clock dates
    // the mistakes logged. The constructor reads nothing and starts no work, so it costs the
    // game's start-up nothing.
    cTrainer(ITrainerView& view, ISettingsStore& store, PostToOwner post, AnalysisSteps steps,
             MakeChart makeChart, WallClock clock);
    ~cTrainer() override;
    cTrainer(const cTrainer&) = delete;
    cTrainer& operator=(const cTrainer&) = delete;

    // Reads the stored values and starts building the tables of the selected game on the
    // analyst's worker; a game's return is computed only while a window that shows it is open,
    // and the game's strategy chart only while the strategy or the analysis window is open or the
    // error alert is on, the texts that name a hold's line.
    // Call once, after the game's window has first been shown.
    void begin();

    // The player's own pay tables: the statistics show the return of each one a row counts the
    // games of. Tables the game is told to play by join them.
    void knowOwnTables(std::vector<PayTable> tables);

    void gameSelected(const Game& game) override;
    void payTableChosen(const PayTable& table) override;
    void dealt(Cards hand1, const HandBets& bets) override;
    void holdsChanged(const HoldFlags& discard) override;
    [[nodiscard]] bool confirmDraw(const HoldFlags& discard) override;
    void drawn(const FinalHands& finals, const HandBets& bets, const HandWins& wins) override;

    void hint() override;
    bool errorAlert() const override;
    void setErrorAlert(bool on) override;
    double alertThreshold() const override;
    void setAlertThreshold(double creditsPerCredit) override;
    std::optional<WindowPlace> windowPlace(TrainerWindow window) const override;
    void setWindowPlace(TrainerWindow window, WindowPlace place) override;
    void analysisOpened() override;
    void analysisClosed() override;
    void statisticsOpened() override;
    void statisticsClosed() override;
    void strategyOpened() override;
    void strategyClosed() override;
    void resetStatistics() override;
    std::vector<Mistake> mistakes() const override;

private:
    // The hand of the last deal, from the deal until the next deal or game.
    struct Hand {
        Deal dealt{};
        HandBets bets{};
        HoldFlags discard{};
        bool drawn = false;
        std::optional<cDealAnalysis> analysis;  // once the game's tables are ready
    };

    // A hand drawn before its game's tables were ready: counted without a valued hold, and valued
    // once they arrive.
    struct UnvaluedHand {
        Game game;
        PayTable table;
        Deal dealt{};
        uint8_t heldMask = 0;
        HandBets bets{};
        int64_t time = 0;        // when it was drawn
        int64_t creditsWon = 0;  // by the hands in play
    };

    // The values kept between runs, read on first use rather than during start-up.
    struct Stored {
        TrainerOptions options;
        cPlayStatistics statistics;
        cMistakeLog mistakes;
    };

    // The analyst has something new: the selected game's tables or a game's return.
    void analysisReady();
    // Values the hand on the table if it is not valued yet and the tables are ready.
    void valueHand();
    // Adds the values of the hands drawn unvalued to the figures once their game's tables are
    // ready; true when there were any.
    bool valueDrawnHands();
    // Logs the hold drawn when it is worth less than the best one.
    void logIfMistake(const cDealAnalysis& analysis, const StudyHand& hand, int64_t time);
    // Asks the analyst for the returns the open windows show, and for no other.
    void wantShownReturns();
    // Asks for the strategy chart of the game in play while a window or the alert needs it.
    void wantChart();
    // The game whose chart is shown: the game in play paid by its table at five credits a hand.
    std::optional<Game> chartGame() const;
    // The chart of the game in play; null until it is made.
    const KnownChart* knownChart() const;
    // The holds of the hand on the table, named by their patterns and chart lines.
    std::vector<HoldRow> namedRows(const cDealAnalysis& analysis) const;
    HoldRow namedRow(const cDealAnalysis& analysis, uint8_t heldMask) const;
    void name(HoldRow& row) const;
    // The chart and the line that decides the hand on the table, while the strategy window shows.
    void publishStrategy();
    void describeDeal(const KnownChart& chart, StrategyReport& report) const;
    const cDealAnalysis* handAnalysis() const;
    void showHintIfKnown();
    void dropHint();
    void publishAnalysis();
    void publishStatistics();
    Stored& stored();
    // The options, read from the store while nothing else has been read.
    TrainerOptions options() const;
    // Sets a stored option, and saves when it changed.
    template <typename Value>
    void changeOption(Value& option, const Value& value);
    // Hands every game's figures, the trainer's options and the slots of the mistake log changed
    // since the last save to the store for one durable save, so that what a failed save missed
    // goes with the next.
    void save();
    // Tells the player about a failed save once, until a save succeeds again.
    void saveEnded(bool saved);
    // The return under best play of a game played by the table at five credits a hand.
    std::optional<double> bestReturn(const PayTable& table) const;
    // The same for a table of the player's own that this run played by, by its game and name.
    std::optional<double> bestReturn(int32_t variant, std::string_view tableName) const;
    // The games whose returns the statistics show, and the table in play's when the analysis
    // window shows it.
    std::vector<Game> statisticsGames();
    // Adds the table to the known own tables, in place of one of its game and name.
    void knowOwnTable(const PayTable& table);
    // The own table of the game and name; null when it is not known.
    const PayTable* ownTable(int32_t variant, std::string_view tableName) const;

    ITrainerView& m_view;
    ISettingsStore& m_store;
    PostToOwner m_post;
    AnalysisSteps m_steps;
    MakeChart m_makeChart;
    WallClock m_clock;

    const Game* m_game = nullptr;     // the game in play, from gameSelected
    std::optional<PayTable> m_table;  // the table it plays by
    std::string m_gameName;  // the game's name, with its table's when it is the player's own
    std::vector<PayTable> m_ownTables;
    std::optional<Hand> m_hand;
    bool m_hintWanted = false;  // asked for before the hand could be valued
    bool m_hintShown = false;
    bool m_analysisShown = false;
    bool m_statisticsShown = false;
    bool m_strategyShown = false;
    std::vector<UnvaluedHand> m_unvalued;
    bool m_saveFailureTold = false;
    std::optional<Stored> m_stored;
    std::unique_ptr<ChartWorker> m_charts;  // from begin(); last, so they go first
    std::unique_ptr<GameAnalyst> m_analyst;
};
