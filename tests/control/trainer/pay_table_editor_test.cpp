// The pay-table editor's rules with a fake window, pricer, files and choice of table: what is
// priced as the player types and what is refused, the starting points, names, the file changes
// that report back later, and the table in play following a rename, a delete or a new save.

#include "control/trainer/pay_table_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>

#include "pay/pay_table_variants.h"
#include "pay/standard_games.h"

namespace {

const GameInfo& jacks() {
    return *findGame(kGameJacksOrBetter);
}
const GameInfo& deuces() {
    return *findGame(kGameDeucesWild);
}

PayTable jacksTable(const std::string& name, int32_t fullHouse, int32_t flush) {
    // A Jacks or Better table whose rows run from the royal at 800 down to 1; only the full house
    // (row 3) and flush (row 4) vary, which is why setAmount(3, …) and setAmount(4, …) change
    // those two.
    return PayTable(jacks(), {name, {800, 50, 25, fullHouse, flush, 4, 3, 2, 1}, std::nullopt});
}

class FakeView : public IPayTableEditorView {
public:
    // Keeps only the latest report shown.
    void showEditor(const PayTableEditorReport& report) override { shown = report; }
    // Records every question and gives the preset answer; a test sets answer to false to check
    // that a delete waits for a yes.
    bool askYesNo(std::string_view question) override {
        questions.emplace_back(question);
        return answer;
    }
    void showMessage(std::string_view text) override { messages.emplace_back(text); }

    PayTableEditorReport shown;
    bool answer = true;
    std::vector<std::string> questions;
    std::vector<std::string> messages;
};

// Records the requests; the test answers the latest, as the worker would.
class FakePricer : public ITablePricer {
public:
    void setListener(std::function<void(const PricedGames&)> listener) override {
        m_listener = std::move(listener);
    }
    // Keeps only the latest request: a later call replaces one still unanswered and cancel drops
    // it, so an empty latest means nothing awaits an answer.
    void price(std::vector<Game> games) override { latest = std::move(games); }
    void cancel() override { latest.reset(); }

    // Answers the latest request with returns whose value is each game's first-row amount / 1000.
    void answer() {
        ASSERT_TRUE(latest) << "nothing is being priced";
        std::vector<GameReturn> returns;
        for (const Game& game : *latest) {
            const int32_t amount = game.rows().front().perCredit;
            // One line of class 0 paying the first-row amount once out of 1000 outcomes, so a
            // royal of 800 prices at 0.8 and one of 700 at 0.7.
            returns.push_back({{ReturnLine{PayClass{0}, amount, 1}}, 1000});
        }
        // Cleared before the listener runs, so a request the editor makes while handling the
        // answer stays in latest.
        latest.reset();
        m_listener(returns);
    }
    void fail() {
        latest.reset();
        // An empty result stands for a failed pricing.
        m_listener(std::nullopt);
    }

    std::optional<std::vector<Game>> latest;

private:
    std::function<void(const PricedGames&)> m_listener;
};

// Keeps the changes asked for until the test ends them, with success or a problem.
class FakeFiles : public IPayTableFiles {
public:
    struct Change {
        std::string what;  // "save a", "move a b", "remove a"
        Report report;
    };

    std::filesystem::path fileFor(const PayTable& table) const override {
        // The game's code, then the table name: Jacks or Better's Bar gives "/tables/333 Bar.ini",
        // the same path savedTables loads it from, so the editor's file changes name the loaded
        // files.
        return "/tables/" + std::to_string(table.info().variant) + ' ' + table.name() + ".ini";
    }
    void save(std::filesystem::path file, PayTable, Report report) override {
        // Each change is only recorded; its report waits for end, so a test can check the editor
        // while the change is under way.
        changes.push_back({"save " + file.string(), std::move(report)});
    }
    void move(std::filesystem::path from, std::filesystem::path to, PayTable,
              Report report) override {
        changes.push_back({"move " + from.string() + ' ' + to.string(), std::move(report)});
    }
    void remove(std::filesystem::path file, Report report) override {
        changes.push_back({"remove " + file.string(), std::move(report)});
    }

    // Ends the oldest change.
    std::string end(std::optional<std::string> problem = std::nullopt) {
        // Must be called only while a change is pending; changes end oldest first.
        Change change = std::move(changes.front());
        changes.pop_front();
        // An empty problem reports success; a text reports that problem.
        change.report(problem);
        return change.what;
    }

    std::deque<Change> changes;
};

class FakeChoice : public IPayTableChoice {
public:
    const PayTable& payTableOf(int32_t variant) const override {
        // The chosen table of the game, else its standard table, built on demand.
        const auto chosen = tables.find(variant);
        if (chosen != tables.end())
            return chosen->second;
        // Kept in a mutable member so a const method can return a reference that stays valid after
        // the call.
        m_standards.insert_or_assign(variant, PayTable::standard(*findGame(variant)));
        return m_standards.at(variant);
    }
    void playPayTable(const PayTable& table) override {
        // Replaces any table chosen before for that game.
        tables.insert_or_assign(table.info().variant, table);
    }

    std::map<int32_t, PayTable> tables;

private:
    mutable std::map<int32_t, PayTable> m_standards;
};

class PayTableEditorTest : public ::testing::Test {
protected:
    // view, pricer, files and choice are members declared before shelf and editor, so they exist
    // when the editor is given them; the loaded tables default to the two saved Jacks or Better
    // tables.
    explicit PayTableEditorTest(LoadedPayTables loaded = savedTables())
        : shelf(std::move(loaded)), editor(view, pricer, files, shelf, &choice) {}

    static LoadedPayTables savedTables() {
        // The paths match fileFor's form, so renames and deletes of these tables name these files.
        return {{{"/tables/333 Club 8-5.ini", jacksTable("Club 8/5", 8, 5)},
                 {"/tables/333 Bar.ini", jacksTable("Bar", 7, 5)}},
                {}};
    }

    // The index of the starting point of that label.
    size_t startingPoint(const std::string& label) const {
        const auto& points = view.shown.startingPoints;
        const auto found = std::ranges::find(points, label);
        // A missing label fails the check, and the index returned is then the count of points, one
        // past the end.
        EXPECT_NE(found, points.end()) << label;
        return static_cast<size_t>(found - points.begin());
    }

    FakeView view;
    FakePricer pricer;
    FakeFiles files;
    FakeChoice choice;
    PayTableShelf shelf;
    PayTableEditor editor;
};

using Pricing = PayTableEditorReport::Pricing;

TEST_F(PayTableEditorTest, PricesEachEditWithTheStandardTableBesideIt) {
    // Opening on a game prices its standard table, so the first request holds the standard game
    // alone.
    editor.opened(jacks());
    EXPECT_EQ(view.shown.startingPoint, 0u);
    EXPECT_EQ(view.shown.draft.perCredit, PayTable::standard(jacks()).draft().perCredit);
    ASSERT_TRUE(pricer.latest);
    EXPECT_EQ(*pricer.latest, std::vector<Game>{standardGame(jacks())});
    EXPECT_EQ(view.shown.pricing, Pricing::computing);
    pricer.answer();
    EXPECT_EQ(view.shown.pricing, Pricing::known);
    // The standard royal prices at 0.8 here, and the same answer fills both the draft's value and
    // the standard's.
    EXPECT_DOUBLE_EQ(view.shown.value.value_or(-1), 0.8);
    EXPECT_DOUBLE_EQ(view.shown.standardValue.value_or(-1), 0.8);

    // The royal edited: the draft is priced, the standard's return is known already.
    editor.setAmount(0, 700);
    // The standard's value is already known, so the request holds the edited draft alone.
    ASSERT_TRUE(pricer.latest);
    EXPECT_EQ(pricer.latest->size(), 1u);
    EXPECT_EQ(pricer.latest->front().perCredit(PayClass{0}), 700);
    EXPECT_EQ(view.shown.pricing, Pricing::computing);
    pricer.answer();
    EXPECT_DOUBLE_EQ(view.shown.value.value_or(-1), 0.7);
    EXPECT_DOUBLE_EQ(view.shown.standardValue.value_or(-1), 0.8);
    ASSERT_FALSE(view.shown.finalHands.empty());
    EXPECT_EQ(view.shown.finalHands.front().name, "Royal Flush");
    EXPECT_EQ(view.shown.finalHands.front().perCredit, 700);

    // Back to an amount priced before: shown at once, nothing asked.
    editor.setAmount(0, 800);
    // Returns are kept by the amounts priced, so the earlier 0.8 is shown with no new request.
    EXPECT_FALSE(pricer.latest);
    EXPECT_DOUBLE_EQ(view.shown.value.value_or(-1), 0.8);
}

TEST_F(PayTableEditorTest, PricesTheRoyalAtFiveOnlyAtTheBetOfFive) {
    editor.opened(jacks());
    pricer.answer();
    editor.setAmount(0, 250);
    editor.setRoyalAtFive(900);
    // Bet 1 prices the royal at 250 and bet 5 at 900, the royal-at-five amount.
    for (const int bet : {1, 5}) {
        editor.setBet(bet);
        ASSERT_TRUE(pricer.latest) << bet;
        EXPECT_EQ(pricer.latest->front().perCredit(PayClass{0}), bet == 5 ? 900 : 250) << bet;
        pricer.answer();
    }
    // Four credits pay as one does: the return is known already.
    editor.setBet(4);
    // A bet of 4 pays as a bet of 1, whose return is already known; a bet of 6 is refused and the
    // bet stays 4.
    EXPECT_FALSE(pricer.latest);
    EXPECT_DOUBLE_EQ(view.shown.value.value_or(-1), 0.25);
    editor.setBet(6);
    EXPECT_EQ(view.shown.bet, 4) << "a bet beyond five credits was taken";
}

TEST_F(PayTableEditorTest, ADraftThatBreaksARuleIsNotPricedAndItsRowIsNamed) {
    editor.opened(jacks());
    // A refused draft makes no request, names the row that breaks the rule and cannot be saved.
    editor.setAmount(3, 5);  // full house below the flush
    EXPECT_FALSE(pricer.latest) << "a refused draft is still being priced";
    EXPECT_EQ(view.shown.pricing, Pricing::refused);
    ASSERT_TRUE(view.shown.problem);
    EXPECT_NE(view.shown.problem->find("Full House"), std::string::npos) << *view.shown.problem;
    EXPECT_FALSE(view.shown.canSave);

    // With the rule kept again the problem goes and a new request is made.
    editor.setAmount(3, 9);
    EXPECT_FALSE(view.shown.problem);
    EXPECT_TRUE(pricer.latest);
}

TEST_F(PayTableEditorTest, AFailedPricingIsShownAndTheNextEditIsPriced) {
    editor.opened(jacks());
    // A failed answer is shown as failed and nothing is asked again until the next edit.
    pricer.fail();
    EXPECT_EQ(view.shown.pricing, Pricing::failed);
    editor.setAmount(0, 900);
    // The next edit asks anew even though the last pricing failed.
    EXPECT_EQ(view.shown.pricing, Pricing::computing);
    pricer.answer();
    EXPECT_EQ(view.shown.pricing, Pricing::known);
}

TEST_F(PayTableEditorTest, StartsFromTheStandardASavedTableOrAWellKnownVariant) {
    editor.opened(jacks());
    // Standard comes first, then points labelled "Saved: " and "Well-known: " with the table's
    // name; the standard leaves the name field empty.
    EXPECT_EQ(view.shown.startingPoints[0], "Standard");
    const struct {
        std::string label;
        PayTable table;
        std::string name;  // in the name field
    } cases[] = {
        {"Saved: Bar", jacksTable("Bar", 7, 5), "Bar"},
        {"Saved: Club 8/5", jacksTable("Club 8/5", 8, 5), "Club 8/5"},
        {"Well-known: 6/5", jacksTable("6/5", 6, 5), "6/5"},
        {"Well-known: 9/6 casino royal", payTableVariants(jacks())[1], "9/6 casino royal"},
        {"Standard", PayTable::standard(jacks()), ""},
    };
    for (const auto& [label, table, name] : cases) {
        editor.chooseStartingPoint(startingPoint(label));
        EXPECT_EQ(view.shown.draft.perCredit, table.draft().perCredit) << label;
        EXPECT_EQ(view.shown.draft.royalAtFive, table.draft().royalAtFive) << label;
        EXPECT_EQ(view.shown.draft.name, name) << label;
    }

    // Another game has its own starting points.
    editor.chooseGame(deuces());
    // After switching to Deuces Wild the rows and starting points are that game's; it has no saved
    // tables here, so its first well-known variant follows Standard at index 1.
    EXPECT_EQ(view.shown.rowNames.front(), "Natural Royal Flush");
    EXPECT_EQ(startingPoint("Well-known: Full pay"), 1u);
}

TEST_F(PayTableEditorTest, OpensOnTheTableTheGamePlaysBy) {
    // With Bar in play, opening starts from Bar; Bar cannot be offered for play again, but a
    // return to the standard can.
    choice.playPayTable(jacksTable("Bar", 7, 5));
    editor.opened(jacks());
    EXPECT_EQ(view.shown.startingPoints[view.shown.startingPoint], "Saved: Bar");
    EXPECT_EQ(view.shown.inPlay, "Bar");
    EXPECT_TRUE(view.shown.canPlayStandard);
    EXPECT_FALSE(view.shown.canPlayThis) << "the table in play offered for play";
}

TEST_F(PayTableEditorTest, RefusesANameTheGameHasAlready) {
    editor.opened(jacks());
    editor.chooseStartingPoint(startingPoint("Saved: Bar"));
    const struct {
        std::string name;
        bool refused;
    } cases[] = {
        {"Standard", true}, {"Club 8/5", true}, {"", true},          {" Bar", true},
        {"Bar", false},     {"Bar 2", false},   {"club 8/5", false},
    };
    for (const auto& [name, refused] : cases) {
        editor.setName(name);
        EXPECT_EQ(view.shown.nameProblem.has_value(), refused) << '"' << name << '"';
    }
    editor.setName("Club 8/5");
    EXPECT_FALSE(view.shown.canSave);
    EXPECT_FALSE(view.shown.canRename);
    EXPECT_NE(view.shown.nameProblem->find("Jacks or Better already has a table named 'Club 8/5'"),
              std::string::npos)
        << *view.shown.nameProblem;
}

TEST_F(PayTableEditorTest, SavesANewTableOffTheWindowThreadAndThenStartsFromIt) {
    editor.opened(jacks());
    editor.setAmount(3, 8);
    editor.setName("My 8/6");
    ASSERT_TRUE(view.shown.canSave);
    // The save is pending until the file change ends, so a second save is not offered and the
    // shelf does not change yet.
    editor.save();
    EXPECT_FALSE(view.shown.canSave) << "a second save offered while the first is under way";
    EXPECT_FALSE(shelf.find(jacks(), "My 8/6")) << "the shelf changed before the file";

    // Once the file is written the shelf holds the table: the full house set to 8 and the rest as
    // the standard, equal to the 8/6 table built here.
    EXPECT_EQ(files.end(), "save /tables/333 My 8/6.ini");
    ASSERT_TRUE(shelf.find(jacks(), "My 8/6"));
    EXPECT_EQ(shelf.find(jacks(), "My 8/6")->table, jacksTable("My 8/6", 8, 6));
    EXPECT_EQ(view.shown.startingPoints[view.shown.startingPoint], "Saved: My 8/6");
    EXPECT_TRUE(view.shown.canPlayThis);
    EXPECT_FALSE(view.shown.canSave) << "an unchanged table offered for saving";

    editor.playThis();
    EXPECT_EQ(choice.payTableOf(kGameJacksOrBetter), jacksTable("My 8/6", 8, 6));
}

TEST_F(PayTableEditorTest, AFileThatCannotBeChangedIsToldAndNothingIsLost) {
    editor.opened(jacks());
    editor.chooseStartingPoint(startingPoint("Saved: Bar"));
    editor.setName("Pub");
    editor.rename();
    const std::string problem = "cannot save /tables/333 Pub.ini: No space left on device";
    // The failed rename is reported once as a message, Bar stays and Pub never appears, and the
    // rename can still be tried again.
    files.end(problem);
    EXPECT_EQ(view.messages, std::vector<std::string>{problem});
    EXPECT_TRUE(shelf.find(jacks(), "Bar"));
    EXPECT_FALSE(shelf.find(jacks(), "Pub"));
    EXPECT_TRUE(view.shown.canRename) << "the rename cannot be tried again";

    editor.remove();
    // A failed delete keeps the table on the shelf.
    files.end("cannot remove /tables/333 Bar.ini: Permission denied");
    EXPECT_TRUE(shelf.find(jacks(), "Bar"));
}

TEST_F(PayTableEditorTest, TheTableInPlayFollowsARenameASaveAndADelete) {
    choice.playPayTable(jacksTable("Bar", 7, 5));
    editor.opened(jacks());

    editor.setName("Pub");
    editor.rename();
    // Renaming the table in play moves its file, and the play follows to the renamed table.
    EXPECT_EQ(files.end(), "move /tables/333 Bar.ini /tables/333 Pub.ini");
    EXPECT_EQ(choice.payTableOf(kGameJacksOrBetter), jacksTable("Pub", 7, 5));
    EXPECT_FALSE(shelf.find(jacks(), "Bar"));

    // The flush set to 6 turns Pub into a 7/6 table; saving under the same name writes the same
    // file, and the play takes the new amounts.
    editor.setAmount(4, 6);
    editor.save();
    EXPECT_EQ(files.end(), "save /tables/333 Pub.ini");
    EXPECT_EQ(choice.payTableOf(kGameJacksOrBetter), jacksTable("Pub", 7, 6));

    view.answer = false;
    // With a no, nothing is asked of the files.
    editor.remove();
    EXPECT_EQ(view.questions.back(), "Delete the pay table 'Pub' of Jacks or Better?");
    EXPECT_TRUE(files.changes.empty()) << "deleted without the player's yes";
    view.answer = true;
    editor.remove();
    EXPECT_EQ(files.end(), "remove /tables/333 Pub.ini");
    // Deleting the table in play returns the game to its standard table and the editor to starting
    // point 0, where playing the standard is no longer offered.
    EXPECT_EQ(choice.payTableOf(kGameJacksOrBetter), PayTable::standard(jacks()));
    EXPECT_EQ(view.shown.startingPoint, 0u);
    EXPECT_FALSE(view.shown.canPlayStandard);
}

TEST_F(PayTableEditorTest, ATableNotInPlayIsRenamedAndDeletedWithoutTouchingThePlay) {
    editor.opened(jacks());
    editor.chooseStartingPoint(startingPoint("Saved: Club 8/5"));
    editor.setName("Club");
    editor.rename();
    files.end();
    editor.remove();
    files.end();
    // The choice still holds nothing, so the game keeps playing its standard table while Club 8/5
    // is renamed and then deleted.
    EXPECT_TRUE(choice.tables.empty()) << "the play changed for a table not in play";
    EXPECT_FALSE(shelf.find(jacks(), "Club"));
    EXPECT_TRUE(shelf.find(jacks(), "Bar"));
}

TEST_F(PayTableEditorTest, OffersToPlayOnlyASavedTableAsSaved) {
    editor.opened(jacks());
    EXPECT_FALSE(view.shown.canPlayThis) << "the standard table offered as a saved one";
    editor.chooseStartingPoint(startingPoint("Well-known: 8/6"));
    EXPECT_FALSE(view.shown.canPlayThis) << "an unsaved variant offered for play";
    editor.chooseStartingPoint(startingPoint("Saved: Bar"));
    EXPECT_TRUE(view.shown.canPlayThis);
    editor.setAmount(4, 6);
    // Any change to a saved table's amounts withdraws the offer, and playThis then does nothing.
    EXPECT_FALSE(view.shown.canPlayThis) << "a changed table offered for play";
    editor.playThis();
    EXPECT_TRUE(choice.tables.empty());
    // With the flush back at 5 the draft equals the saved Bar again, so it can be played.
    editor.setAmount(4, 5);
    editor.playThis();
    EXPECT_EQ(choice.payTableOf(kGameJacksOrBetter), jacksTable("Bar", 7, 5));
    editor.playStandard();
    EXPECT_EQ(choice.payTableOf(kGameJacksOrBetter), PayTable::standard(jacks()));
}

class PayTableEditorWithoutChoiceTest : public ::testing::Test {
protected:
    FakeView view;
    FakePricer pricer;
    FakeFiles files;
    // A shelf with no tables and two files that failed to load.
    PayTableShelf shelf{{{}, {{"333 a.ini", "line 3: no value"}, {"bad.ini", "cannot read"}}}};
    // No choice of table is given, so the editor cannot put a table in play.
    PayTableEditor editor{view, pricer, files, shelf, nullptr};
};

TEST_F(PayTableEditorWithoutChoiceTest, TellsTheFolderProblemsOnceAndOffersNoPlay) {
    editor.opened(jacks());
    editor.closed();
    editor.opened(jacks());
    // The load problems are told once, in a single message naming both files, even across a close
    // and reopen.
    ASSERT_EQ(view.messages.size(), 1u);
    for (const char* named : {"333 a.ini: line 3: no value", "bad.ini: cannot read"})
        EXPECT_NE(view.messages[0].find(named), std::string::npos) << view.messages[0];
    EXPECT_FALSE(view.shown.playOffered);
    EXPECT_FALSE(view.shown.canPlayStandard);
}

}  // namespace
