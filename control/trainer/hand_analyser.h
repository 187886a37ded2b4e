#pragma once

// The hand analyser's rules: the player chooses any of the games, one of its pay tables (the
// standard one or one of the player's own) and the bets, picks or types five cards of the game's
// deck, and sees all 32 holds valued for those bets once the game's tables are built. The tables
// (and the strategy chart that names the holds' lines) are made on workers of the analyser's own,
// only while the window is open; they are freed when it closes. The analyser never touches the
// game in play. User-interface thread only; it never waits for its workers.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/close_calls.h"
#include "analysis/game_analyst.h"
#include "analysis/strategy/chart_worker.h"
#include "control/game_view.h"
#include "control/trainer/hand_analyser_input.h"
#include "control/trainer_view.h"
#include "pay/pay_table.h"

// What the hand analyser shows.
struct HandAnalyserReport {
    enum class Stage {
        picking,      // fewer than five cards
        calculating,  // five cards; the game's tables are being built
        unavailable,  // five cards; building the tables failed: no values will come
        ready         // the 32 holds valued
    };

    const GameInfo* game = nullptr;       // the chosen game's rules, an entry of kGames
    std::vector<std::string> tableNames;  // "Standard", then the player's own tables of the game
    size_t table = 0;                     // the chosen one, an index in tableNames
    HandBets bets{};                      // credits on each of the three hands
    std::array<int16_t, 5> cards{};       // the picked cards; kEmptySlot where there is none
    std::string note;                     // something the player should know, or empty
    Stage stage = Stage::picking;
    // For the hold table (ready): the holds best first, named, the studied hand's hold as the
    // player's (playerHold -1 without one).
    AnalysisReport analysis;
};

// What a page beside the analysis works with: the chosen game and table, the bets, and the game's
// tables once built.
struct StudyChoice {
    const GameInfo* game = nullptr;
    std::optional<PayTable> table;
    HandBets bets{};
    std::shared_ptr<const GameTables> tables;  // null while they are being built

    bool operator==(const StudyChoice&) const = default;
};

class IHandAnalyserView {
public:
    virtual ~IHandAnalyserView() = default;
    virtual void showAnalyser(const HandAnalyserReport& report) = 0;
};

// Where the analyser finds things: the player's own tables of a game (in the order to offer them),
// the tasks of its workers handed to the owner's thread, the steps of the analysis and of the
// chart, and the random source of its random deals and of the drill's.
struct HandAnalysing {
    std::function<std::vector<PayTable>(const GameInfo& rules)> ownTables;
    PostToOwner post;
    AnalysisSteps steps;
    MakeChart makeChart;
    RandomWords random;
};

class HandAnalyser {
public:
    // The view must outlive the analyser; it is shown the first report at once. Starts on the game
    // with its standard table, five credits on each hand and no cards; no work until opened().
    HandAnalyser(IHandAnalyserView& view, HandAnalysing analysing, const GameInfo& game);
    ~HandAnalyser();
    HandAnalyser(const HandAnalyser&) = delete;
    HandAnalyser& operator=(const HandAnalyser&) = delete;

    // The window opened: the workers start and build the chosen game's tables. closed() stops
    // them and frees what they made.
    void opened();
    void closed();

    // Another game: its standard table, and the cards that are in its deck kept in their slots.
    void chooseGame(const GameInfo& game);
    // The table of that index among the report's tableNames.
    void chooseTable(size_t index);
    // The same bet of 1 to kMaxBetPerHand credits on each of the three hands.
    void chooseBet(int bet);

    // Puts the card in the first empty slot; false, changing nothing, when the card is not in the
    // game's deck, is picked already or the five slots are full.
    bool pick(int16_t card);
    // Empties the slot.
    void giveBack(size_t slot);
    // The typed hand in place of the cards; the problem of the text, changing nothing, when it is
    // not part of a hand of the game (see readTypedHand).
    std::optional<std::string> type(std::string_view text, Typing typing = Typing::finished);
    void clear();
    // Five different cards of the game's deck at random.
    void deal();

    // A hand to look at again: its game, its table (the standard one, with a note, when the
    // player's table of that name is gone), its bets, its cards and its hold, which is shown as
    // the player's until the cards change. A hand that is not one of a game is ignored.
    void study(const StudyHand& hand);

    // The chosen game, table and bets, and the tables once built.
    StudyChoice choice() const;

private:
    // The workers' news: the tables, a chart, or a failure.
    void workerNews();
    void wantWork();
    void setGame(const GameInfo& game);
    void setCards(const std::array<int16_t, 5>& cards);
    bool fiveCards() const;
    const PayTable& table() const { return m_tables[m_table]; }
    HandAnalyserReport report() const;
    void describeHolds(HandAnalyserReport& report) const;
    void publish();

    IHandAnalyserView& m_view;
    HandAnalysing m_analysing;
    const GameInfo* m_game;
    std::vector<PayTable> m_tables;  // the standard one first
    size_t m_table = 0;
    HandBets m_bets{kMaxBetPerHand, kMaxBetPerHand, kMaxBetPerHand};
    std::array<int16_t, 5> m_slots;
    std::optional<uint8_t> m_studiedHold;
    std::string m_note;
    std::unique_ptr<ChartWorker> m_charts;  // while open; last, so they go first
    std::unique_ptr<GameAnalyst> m_analyst;
};
