#pragma once

// The pay-table editor's rules: the player picks a game and a starting point (the standard
// table, a saved table or a well-known variant), edits the amount of each row, and sees the exact
// return of the draft at the bet chosen, priced on a worker as the player types, beside the
// standard table's; the draft is saved under a name, a saved table renamed or deleted, and a
// saved table chosen to play by. The editor never waits: pricing and files report back later.
// User-interface thread only.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/table_pricer.h"
#include "control/pay_table_choice.h"
#include "control/pay_table_files.h"
#include "control/trainer/pay_table_shelf.h"
#include "pay/pay_table.h"

// A line of the final-hand table: how often best play ends in the row and its share of the
// return.
struct FinalHandLine {
    std::string name;  // the row's hand, or "Other hands" for the hands the table does not pay
    int32_t perCredit = 0;
    double probability = 0;
    double share = 0;  // probability times pay per credit
};

// What the editor's window shows.
struct PayTableEditorReport {
    enum class Pricing {
        refused,    // the draft breaks a rule: nothing is priced
        computing,  // the return is being worked out
        known,
        failed  // the return could not be worked out
    };

    const GameInfo* game = nullptr;
    std::vector<std::string> startingPoints;  // "Standard", the saved tables, the variants
    size_t startingPoint = 0;                 // the one the draft came from
    std::vector<std::string> rowNames;        // the game's rows, in order
    PayTableDraft draft;                      // the amounts and the name being edited
    std::optional<size_t> royalRow;           // the row that may pay its own amount at five
    int bet = kMaxBetPerHand;                 // the bet the return is shown for
    std::optional<std::string> problem;       // the first rule the amounts break
    std::optional<std::string> nameProblem;   // why the draft cannot be saved under its name
    Pricing pricing = Pricing::refused;
    std::optional<double> value;            // the draft's return per credit (known)
    std::optional<double> standardValue;    // the standard table's at the same bet, once known
    std::vector<FinalHandLine> finalHands;  // the draft's (known)
    std::string inPlay;                     // the name of the table the game plays by
    bool canSave = false;
    bool canRename = false;
    bool canDelete = false;
    bool canPlayThis = false;
    bool canPlayStandard = false;
    bool playOffered = false;  // the game lets the player choose the table it plays by
};

class IPayTableEditorView {
public:
    virtual ~IPayTableEditorView() = default;
    virtual void showEditor(const PayTableEditorReport& report) = 0;
    // A question the player answers yes or no.
    [[nodiscard]] virtual bool askYesNo(std::string_view question) = 0;
    virtual void showMessage(std::string_view text) = 0;
};

class PayTableEditor {
public:
    // Everything given must outlive the editor, and neither the pricer nor the files may report
    // after the editor is gone. choice is null while the game offers no choice of the table it
    // plays by: the play actions are then not offered. The editor takes the pricer's listener.
    PayTableEditor(IPayTableEditorView& view, ITablePricer& pricer, IPayTableFiles& files,
                   PayTableShelf& shelf, IPayTableChoice* choice);
    PayTableEditor(const PayTableEditor&) = delete;
    PayTableEditor& operator=(const PayTableEditor&) = delete;

    // The window opened on the game: the folder's problems are told the first time; the draft is
    // the table the game plays by, when the editor has no draft of that game yet.
    void opened(const GameInfo& game);
    // The window closed: pricing stops.
    void closed();

    void chooseGame(const GameInfo& game);
    // An index of the report's startingPoints.
    void chooseStartingPoint(size_t index);
    void setAmount(size_t row, int32_t amount);
    // The royal row's amount at five credits; none: the same as at one to four.
    void setRoyalAtFive(std::optional<int32_t> amount);
    void setBet(int bet);
    void setName(std::string name);

    // Saves the draft under its name: a new table, or the saved table of that name, which the
    // draft came from, saved again.
    void save();
    // Gives the saved table the draft came from the draft's name, keeping its saved amounts.
    void rename();
    // Deletes the saved table the draft came from, once the player confirms it.
    void remove();
    void playThis();
    void playStandard();

    // What the window shows now.
    PayTableEditorReport report() const;

private:
    struct StartingPoint {
        PayTable table;
        std::optional<std::filesystem::path> file;  // of a saved table
    };

    const GameInfo& game() const { return *m_game; }
    void loadStartingPoints();
    void startFrom(size_t index);
    // The saved table the draft came from, as it is saved, or null.
    const StoredPayTable* savedOrigin() const;
    bool unchanged() const;
    std::optional<std::string> amountsProblem() const;
    std::optional<std::string> nameProblem() const;
    // The draft's amounts as a table under a placeholder name; none while they break a rule.
    std::optional<PayTable> draftTable() const;
    const PayTable* inPlay() const;
    // Asks for the prices not known yet, or shows what is known.
    void reprice();
    void priced(const PricedGames& result);
    // The return of the game if it was priced: one of the latest drafts', or a standard table's.
    const GameReturn* knownReturn(const Game& game) const;
    // A file change ended: on success the shelf, the starting points and the table in play follow.
    void fileChanged(const std::optional<std::string>& problem, const std::function<void()>& done);
    // Starts from the saved table of the file, if its game is the one shown.
    void showSavedTable(const GameInfo& rules, const std::filesystem::path& file);
    void publish();

    IPayTableEditorView& m_view;
    ITablePricer& m_pricer;
    IPayTableFiles& m_files;
    PayTableShelf& m_shelf;
    IPayTableChoice* m_choice;

    const GameInfo* m_game = nullptr;
    std::vector<StartingPoint> m_startingPoints;
    size_t m_startingPoint = 0;
    PayTableDraft m_draft;
    int m_bet = kMaxBetPerHand;
    bool m_problemsTold = false;
    bool m_fileChangeUnderWay = false;

    // The games whose returns were asked for last, and the returns known.
    std::vector<Game> m_requested;
    bool m_failed = false;                                      // the last request failed
    std::deque<std::pair<Game, GameReturn>> m_draftReturns;     // the latest first
    std::deque<std::pair<Game, GameReturn>> m_standardReturns;  // standard tables at a bet
};
