#pragma once

// The drill: practice hands beside the game, with no credits at stake. It deals a hand from the
// source the player chooses (their own logged mistakes of the game, close calls or random deals),
// hides the values while the player holds cards, and on Check values every hold: whether the
// player's was the best and what it cost. It keeps its own score for its life and touches nothing
// of the game in play: it is given no controller, no figures and no store. User-interface thread
// only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/close_calls.h"
#include "analysis/game_tables.h"
#include "control/game_view.h"
#include "control/trainer/drill_search.h"
#include "control/trainer_view.h"
#include "core/post_to_owner.h"
#include "pay/pay_table.h"

enum class DrillSource { mistakes, closeCalls, random };

// The drill's score since it was made.
struct DrillScore {
    int hands = 0;    // hands checked
    int correct = 0;  // of them, held as well as the best hold
    double cost = 0;  // what the other holds cost on average, in credits for their hands' bets

    bool operator==(const DrillScore&) const = default;
};

// A checked hold against the 32 holds of its hand.
struct DrillVerdict {
    std::vector<HoldRow> holds;  // best first, named by pattern, valued for the hand's bets
    int playerRow = 0;           // the player's hold, an index in holds
    bool best = false;           // worth as much as the best hold
    double cost = 0;             // what it loses on average against the best hold, in credits
};

class cDrill {
public:
    using MistakeLog = std::function<std::vector<Mistake>()>;

    enum class Stage {
        noGame,     // no game given yet
        preparing,  // the game's tables are being built: a hand comes once they are given
        searching,  // a close call is being looked for
        noHand,     // the source has no hand: message() says why
        holding,    // a hand is dealt; its values are hidden
        checked     // the hold was checked: verdict() tells
    };

    // The smallest and largest margins a close call may be asked for, in credits per credit.
    static constexpr double kMinMargin = 0.0001;
    static constexpr double kMaxMargin = 2.0;

    // random gives the random hands, the choice among mistakes and the seeds of the close-call
    // searches; mistakes gives the mistake log as it stands. post hands the searches' results to
    // this thread and must stay callable for the drill's life.
    cDrill(PostToOwner post, RandomWords random, MistakeLog mistakes);

    // Called whenever what the drill shows changed: a hand came, a search ended.
    void setListener(std::function<void()> listener);

    // The game to drill: its pay table, the bets of the hands dealt at random or as close calls,
    // and the game's tables, or null while they are being built. Tables must have the table's
    // rows. A new table or new bets, or the tables once they are given, deal a new hand; the
    // same again changes nothing.
    void setGame(const PayTable& table, const HandBets& bets,
                 std::shared_ptr<const GameTables> tables);

    // Where the hands come from, and the margin under which a deal is a close call, clamped to
    // kMinMargin..kMaxMargin. A change deals a new hand.
    void setSource(DrillSource source);
    void setCloseCallMargin(double creditsPerCredit);

    // Deals the next hand from the source: at once, or once a close call is found.
    void next();

    // While holding: keeps or releases the card at position 0..4.
    void toggleHold(int position);
    // While holding: values the hold against the 32 holds and scores it.
    void check();

    Stage stage() const { return m_stage; }
    DrillSource source() const { return m_source; }
    double closeCallMargin() const { return m_margin; }
    // Why there is no hand (noHand), in a sentence for the player.
    const std::string& message() const { return m_message; }
    // The hand dealt, its game, table, bets and the cards held so far (holding, checked).
    const std::optional<StudyHand>& hand() const { return m_hand; }
    // The rules of the game drilled; null before a game is given.
    const GameInfo* game() const { return m_table ? &m_table->info() : nullptr; }
    const std::optional<DrillVerdict>& verdict() const { return m_verdict; }
    const DrillScore& score() const { return m_score; }

private:
    void deal(const Deal& dealt, const HandBets& bets);
    void dealMistake();
    void startSearch();
    void searchEnded(const DrillSearch::Outcome& outcome);
    void noHand(std::string message);
    // The log's mistakes that the drill's table and tables can value.
    std::vector<Mistake> mistakesOfTheGame() const;
    void tell() const;

    RandomWords m_random;
    MistakeLog m_mistakes;
    DrillSearch m_search;
    std::function<void()> m_listener;

    std::optional<PayTable> m_table;
    HandBets m_bets{};
    std::shared_ptr<const GameTables> m_tables;
    DrillSource m_source = DrillSource::random;
    double m_margin = 0.05;

    Stage m_stage = Stage::noGame;
    std::string m_message;
    std::optional<StudyHand> m_hand;
    StudyHand m_lastMistake;  // the mistake drilled last, not chosen again while there is another
    std::optional<DrillVerdict> m_verdict;
    DrillScore m_score;
};
