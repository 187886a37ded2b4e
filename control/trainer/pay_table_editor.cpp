/*
 * Keeps one draft pay table for the game shown, started from the standard table, a saved table or
 * a well-known variant, and sends the view a fresh report after every change. Changes of amounts
 * or bet go through reprice, which asks the pricer only for the draft's and the standard table's
 * games missing from two caches of returns. priced fills those caches, matching each answer to
 * m_requested by position. Save, rename and delete hand the file work to IPayTableFiles and finish
 * in fileChanged, which updates the shelf and the table in play; meanwhile the report switches the
 * file actions off.
 */
#include "control/trainer/pay_table_editor.h"

#include <algorithm>
#include <utility>

#include "eval/hand_names.h"
#include "pay/pay_table_variants.h"
#include "pay/standard_games.h"

namespace {

// The returns of the latest drafts kept, so that going back to one of them, or to another bet,
// shows its return at once.
constexpr size_t kDraftReturnsKept = 16;

// Stands in for the draft's name while its amounts are checked and priced.
constexpr std::string_view kDraftName = "Draft";

std::string inQuotes(std::string_view name) {
    return "'" + std::string(name) + "'";
}

// The amount per credit the royal row pays at five credits in a draft.
int32_t royalAtFive(const PayTableDraft& draft, std::optional<size_t> royalRow) {
    // Without a royal row, or with a draft too short to hold it, the amount reads 0.
    if (!royalRow || *royalRow >= draft.perCredit.size())
        return 0;
    // An empty royalAtFive means the row's own amount, so a draft paying 250 with none and one
    // paying 250 with an explicit 250 at five compare equal.
    return draft.royalAtFive.value_or(draft.perCredit[*royalRow]);
}

bool sameAmounts(const PayTableDraft& a, const PayTableDraft& b, std::optional<size_t> royalRow) {
    return a.perCredit == b.perCredit && royalAtFive(a, royalRow) == royalAtFive(b, royalRow);
}

// The royal row comes from the game's standard table, so it is the same row for every draft of
// that game.
std::optional<size_t> royalRowOf(const GameInfo& rules) {
    const std::optional<PayClass> royal = PayTable::standard(rules).royalRow();
    return royal ? std::optional(indexOf(*royal)) : std::nullopt;
}

// Gives one line per return line of the priced game, in its order; classes the game does not pay
// are named as one group.
std::vector<FinalHandLine> finalHandLines(const Game& game, const GameReturn& priced) {
    std::vector<FinalHandLine> lines;
    for (const ReturnLine& line : priced.lines) {
        const std::string name = game.pays(line.payClass)
                                     ? std::string(handName(game.handOf(line.payClass)))
                                     : std::string("Other hands");
        lines.push_back(
            {name, line.perCredit, priced.probability(line), priced.contribution(line)});
    }
    return lines;
}

}  // namespace

PayTableEditor::PayTableEditor(IPayTableEditorView& view, ITablePricer& pricer,
                               IPayTableFiles& files, PayTableShelf& shelf, IPayTableChoice* choice)
    : m_view(view), m_pricer(pricer), m_files(files), m_shelf(shelf), m_choice(choice) {
    // Every answer of the pricer comes to priced, which reads it against the last request.
    m_pricer.setListener([this](const PricedGames& result) { priced(result); });
}

void PayTableEditor::opened(const GameInfo& game) {
    // This is set whether or not there are problems, so the folder's problems are told at most
    // once per editor.
    if (!m_problemsTold) {
        m_problemsTold = true;
        const std::string problems = m_shelf.problemsMessage();
        if (!problems.empty())
            m_view.showMessage(problems);
    }
    // Reopening on the same game keeps the draft being edited and only prices it again; another
    // game starts over from its table in play.
    if (m_game == &game)
        reprice();
    else
        chooseGame(game);
}

void PayTableEditor::closed() {
    m_pricer.cancel();
}

void PayTableEditor::chooseGame(const GameInfo& game) {
    m_game = &game;
    loadStartingPoints();
    size_t start = 0;
    // The draft starts from the table the game plays by when that table equals one of the starting
    // points; otherwise, or without a choice, it starts from the standard table at index 0.
    if (const PayTable* playing = inPlay()) {
        const auto same = std::ranges::find_if(
            m_startingPoints, [&](const StartingPoint& point) { return point.table == *playing; });
        if (same != m_startingPoints.end())
            start = static_cast<size_t>(same - m_startingPoints.begin());
    }
    startFrom(start);
    reprice();
}

void PayTableEditor::chooseStartingPoint(size_t index) {
    if (!m_game || index >= m_startingPoints.size())
        return;
    startFrom(index);
    reprice();
}

void PayTableEditor::setAmount(size_t row, int32_t amount) {
    // A row the draft does not have is ignored.
    if (row >= m_draft.perCredit.size())
        return;
    m_draft.perCredit[row] = amount;
    reprice();
}

void PayTableEditor::setRoyalAtFive(std::optional<int32_t> amount) {
    m_draft.royalAtFive = amount;
    reprice();
}

void PayTableEditor::setBet(int bet) {
    // Bets outside 1 to kMaxBetPerHand are ignored, and the last bet stays.
    if (bet < 1 || bet > kMaxBetPerHand)
        return;
    m_bet = bet;
    reprice();
}

void PayTableEditor::setName(std::string name) {
    m_draft.name = std::move(name);
    // This only publishes, because the amounts are priced under kDraftName and the name plays no
    // part in the return.
    publish();
}

void PayTableEditor::loadStartingPoints() {
    // Index 0 is always the standard table, then the saved tables sorted by name, then the
    // variants; report's labels rely on this order.
    m_startingPoints.clear();
    m_startingPoints.push_back({PayTable::standard(game()), std::nullopt});
    for (StoredPayTable& saved : m_shelf.tablesOf(game()))
        m_startingPoints.push_back({std::move(saved.table), std::move(saved.file)});
    for (PayTable& variant : payTableVariants(game()))
        m_startingPoints.push_back({std::move(variant), std::nullopt});
}

void PayTableEditor::startFrom(size_t index) {
    // The draft is replaced whole, so edits that were not saved are dropped.
    m_startingPoint = index;
    m_draft = m_startingPoints[index].table.draft();
    // The standard table keeps its name; a table made from it needs one of its own.
    if (index == 0)
        m_draft.name.clear();
}

const StoredPayTable* PayTableEditor::savedOrigin() const {
    // The origin is looked up on the shelf each time, so a table deleted or renamed since then
    // reads as null.
    if (!m_game || m_startingPoint >= m_startingPoints.size())
        return nullptr;
    const std::optional<std::filesystem::path>& file = m_startingPoints[m_startingPoint].file;
    return file ? m_shelf.inFile(*file) : nullptr;
}

bool PayTableEditor::unchanged() const {
    const StoredPayTable* origin = savedOrigin();
    // Only a saved origin with the same name and amounts counts; a draft from the standard table
    // or a variant is never unchanged.
    return origin && origin->table.name() == m_draft.name &&
           sameAmounts(origin->table.draft(), m_draft, royalRowOf(game()));
}

std::optional<std::string> PayTableEditor::amountsProblem() const {
    // The placeholder name keeps the name rules out of this check, so a draft without a name is
    // still priced.
    PayTableDraft draft = m_draft;
    draft.name = kDraftName;
    return payTableProblem(game(), draft);
}

std::optional<std::string> PayTableEditor::nameProblem() const {
    if (m_draft.name.empty())
        return "Give the table a name to save it.";
    // The name's own rules, checked with amounts that break none.
    PayTableDraft named = PayTable::standard(game()).draft();
    named.name = m_draft.name;
    if (std::optional<std::string> problem = payTableProblem(game(), named))
        return problem;
    const std::string taken =
        std::string(game().name) + " already has a table named " + inQuotes(m_draft.name);
    // The standard name is taken in every game, whether or not a file holds it.
    if (m_draft.name == kStandardPayTableName)
        return taken + ", its standard table.";
    const StoredPayTable* same = m_shelf.find(game(), m_draft.name);
    // Only another saved table of the game blocks the name; the origin itself does not, since
    // saving it again overwrites its own file.
    if (same && same != savedOrigin())
        return taken + '.';
    return std::nullopt;
}

std::optional<PayTable> PayTableEditor::draftTable() const {
    // The result is empty while the amounts break a rule; reprice and report use that to tell a
    // refused draft.
    if (amountsProblem())
        return std::nullopt;
    PayTableDraft draft = m_draft;
    draft.name = kDraftName;
    return PayTable(game(), std::move(draft));
}

const PayTable* PayTableEditor::inPlay() const {
    return m_choice ? &m_choice->payTableOf(game().variant) : nullptr;
}

void PayTableEditor::reprice() {
    // A new request clears the last failure, so the report shows computing until the answer comes.
    m_failed = false;
    const std::optional<PayTable> table = draftTable();
    if (!table) {
        // Cancelling stops an answer for an earlier draft from arriving, and the report shows this
        // draft as refused.
        m_pricer.cancel();
        publish();
        return;
    }
    const Game draft = table->gameAt(m_bet);
    const Game standard = PayTable::standard(game()).gameAt(m_bet);
    std::vector<Game> wanted;
    if (!knownReturn(draft))
        wanted.push_back(draft);
    // When the draft's amounts equal the standard table's, the two games compare equal and are
    // priced once.
    if (!knownReturn(standard) && standard != draft)
        wanted.push_back(standard);
    if (!wanted.empty())
        m_pricer.price(wanted);
    else
        m_pricer.cancel();
    // This keeps the order the games were sent in, because priced pairs answers with games by
    // position.
    m_requested = std::move(wanted);
    publish();
}

const GameReturn* PayTableEditor::knownReturn(const Game& game) const {
    // Games are found by equality, so a draft whose amounts match an earlier priced one needs no
    // new pricing.
    for (const auto* known : {&m_draftReturns, &m_standardReturns}) {
        const auto found = std::ranges::find(*known, game, &std::pair<Game, GameReturn>::first);
        if (found != known->end())
            return &found->second;
    }
    return nullptr;
}

void PayTableEditor::priced(const PricedGames& result) {
    // A missing answer, or one of the wrong size, marks the pricing failed and leaves both caches
    // as they were.
    if (!result || result->size() != m_requested.size()) {
        m_failed = true;
        publish();
        return;
    }
    // Every change since the request asked again or cancelled it: the draft is the one priced.
    const Game draft = draftTable()->gameAt(m_bet);
    const Game standard = PayTable::standard(game()).gameAt(m_bet);
    for (size_t i = 0; i < m_requested.size(); ++i) {
        const Game& game = m_requested[i];
        const GameReturn& value = (*result)[i];
        // A game equal to both the draft and the standard table goes into both caches; standard
        // returns are never trimmed.
        if (game == standard)
            m_standardReturns.emplace_back(game, value);
        if (game == draft) {
            // The newest answer goes first and the oldest is dropped past kDraftReturnsKept; with
            // 16 kept, pricing a 17th draft drops the one priced longest ago.
            m_draftReturns.emplace_front(game, value);
            if (m_draftReturns.size() > kDraftReturnsKept)
                m_draftReturns.pop_back();
        }
    }
    publish();
}

void PayTableEditor::save() {
    // Each action checks the report's flag again, so a call the window should not have made does
    // nothing.
    if (!m_game || !report().canSave)
        return;
    PayTableDraft draft = m_draft;
    // Unlike draftTable, this table carries the draft's real name, which the file is named by.
    const PayTable table(game(), std::move(draft));
    const StoredPayTable* origin = savedOrigin();
    // Saving again reuses the origin's own file; a new name gets the file that fileFor gives,
    // which must not hold another saved table.
    const bool again = origin && origin->table.name() == table.name();
    const std::filesystem::path file = again ? origin->file : m_files.fileFor(table);
    if (!again && m_shelf.inFile(file)) {
        m_view.showMessage("cannot save " + file.string() + ": it holds another pay table");
        return;
    }
    // This is set before the call because the files report back later; until fileChanged, the
    // report turns off save, rename, delete and play-this.
    m_fileChangeUnderWay = true;
    m_files.save(file, table,
                 [this, file, table, again](const std::optional<std::string>& problem) {
                     // The callback holds its own copies of the file, table and flag, since the
                     // draft and the starting point may change before it runs.
                     fileChanged(problem, [this, file, table, again] {
                         // The table in play saved again with other amounts is played with them.
                         const bool inPlayAgain =
                             again && m_choice &&
                             m_choice->payTableOf(table.info().variant).name() == table.name();
                         // put replaces whatever the shelf held for that file, so saving again
                         // leaves a single entry.
                         m_shelf.put({file, table});
                         if (inPlayAgain)
                             m_choice->playPayTable(table);
                         showSavedTable(table.info(), file);
                     });
                 });
    publish();
}

void PayTableEditor::rename() {
    if (!m_game || !report().canRename)
        return;
    // The origin is copied rather than pointed to, because removing it from the shelf in the
    // callback erases that entry; canRename guarantees there is one.
    const StoredPayTable origin = *savedOrigin();
    // The saved amounts are kept, so edits to the draft's amounts are not part of a rename.
    PayTableDraft draft = origin.table.draft();
    draft.name = m_draft.name;
    const PayTable renamed(game(), std::move(draft));
    const std::filesystem::path to = m_files.fileFor(renamed);
    // A target that is the origin's own file passes; any other file already on the shelf blocks
    // the rename.
    if (to != origin.file && m_shelf.inFile(to)) {
        m_view.showMessage("cannot save " + to.string() + ": it holds another pay table");
        return;
    }
    m_fileChangeUnderWay = true;
    m_files.move(origin.file, to, renamed,
                 [this, origin, to, renamed](const std::optional<std::string>& problem) {
                     fileChanged(problem, [this, origin, to, renamed] {
                         // This is compared by value with the old table before the shelf changes,
                         // so a renamed table that was in play goes on being played under its new
                         // name.
                         const bool wasInPlay =
                             m_choice &&
                             m_choice->payTableOf(renamed.info().variant) == origin.table;
                         m_shelf.remove(origin.file);
                         m_shelf.put({to, renamed});
                         if (wasInPlay)
                             m_choice->playPayTable(renamed);
                         showSavedTable(renamed.info(), to);
                     });
                 });
    publish();
}

void PayTableEditor::remove() {
    if (!m_game || !report().canDelete)
        return;
    const StoredPayTable origin = *savedOrigin();
    // A no from the player leaves everything as it was, and nothing is published.
    if (!m_view.askYesNo("Delete the pay table " + inQuotes(origin.table.name()) + " of " +
                         std::string(game().name) + "?")) {
        return;
    }
    m_fileChangeUnderWay = true;
    m_files.remove(origin.file, [this, origin](const std::optional<std::string>& problem) {
        fileChanged(problem, [this, origin] {
            const GameInfo& rules = origin.table.info();
            const bool wasInPlay = m_choice && m_choice->payTableOf(rules.variant) == origin.table;
            m_shelf.remove(origin.file);
            // A deleted table that was in play is replaced by the game's standard table.
            if (wasInPlay)
                m_choice->playPayTable(PayTable::standard(rules));
            // The shown game starts over from its standard table because the draft's origin is
            // gone; the draft of another game is left alone.
            if (&rules == m_game) {
                loadStartingPoints();
                startFrom(0);
            }
        });
    });
    publish();
}

void PayTableEditor::playThis() {
    if (!m_game || !report().canPlayThis)
        return;
    // canPlayThis holds only with a choice and a saved origin, so both pointers are set here.
    m_choice->playPayTable(savedOrigin()->table);
    publish();
}

void PayTableEditor::playStandard() {
    if (!m_game || !report().canPlayStandard)
        return;
    m_choice->playPayTable(PayTable::standard(game()));
    publish();
}

void PayTableEditor::fileChanged(const std::optional<std::string>& problem,
                                 const std::function<void()>& done) {
    // This is cleared first so the report made after the change offers the file actions again.
    m_fileChangeUnderWay = false;
    if (problem)
        m_view.showMessage(*problem);
    else
        done();
    // Pricing runs again either way: a failed change keeps the draft, a finished one may have
    // moved its starting point, and reprice publishes in both cases.
    reprice();
}

void PayTableEditor::showSavedTable(const GameInfo& rules, const std::filesystem::path& file) {
    // Only the shown game's starting points are rebuilt; the draft itself is kept as it is.
    if (&rules != m_game)
        return;
    loadStartingPoints();
    const auto saved =
        std::ranges::find(m_startingPoints, std::optional(file), &StartingPoint::file);
    // The file was just put on the shelf, so tablesOf lists it and the index lands among the saved
    // tables.
    m_startingPoint = static_cast<size_t>(saved - m_startingPoints.begin());
}

PayTableEditorReport PayTableEditor::report() const {
    PayTableEditorReport report;
    // Before any game is chosen, the report is empty and every action is off.
    if (!m_game)
        return report;
    const PayTable standard = PayTable::standard(game());
    report.game = m_game;
    for (size_t i = 0; i < m_startingPoints.size(); ++i) {
        const std::string& name = m_startingPoints[i].table.name();
        // Entries with a file are saved tables and the rest after index 0 are variants, following
        // loadStartingPoints' order.
        if (i == 0)
            report.startingPoints.push_back(name);
        else if (m_startingPoints[i].file)
            report.startingPoints.push_back("Saved: " + name);
        else
            report.startingPoints.push_back("Well-known: " + name);
    }
    report.startingPoint = m_startingPoint;
    const Game& standardGame = ::standardGame(game());
    for (size_t row = 0; row < standardGame.rows().size(); ++row)
        report.rowNames.emplace_back(handName(standardGame.rows()[row].hand));
    report.draft = m_draft;
    if (standard.royalRow())
        report.royalRow = indexOf(*standard.royalRow());
    report.bet = m_bet;
    report.problem = amountsProblem();
    report.nameProblem = nameProblem();
    const std::optional<PayTable> draft = draftTable();
    // A return is looked up only for a valid draft at the bet shown; with none known, the report
    // shows computing, or failed after a failed request.
    const GameReturn* draftReturn = draft ? knownReturn(draft->gameAt(m_bet)) : nullptr;
    if (!draft) {
        report.pricing = PayTableEditorReport::Pricing::refused;
    } else if (draftReturn) {
        report.pricing = PayTableEditorReport::Pricing::known;
        report.value = draftReturn->value();
        report.finalHands = finalHandLines(draft->gameAt(m_bet), *draftReturn);
    } else {
        report.pricing = m_failed ? PayTableEditorReport::Pricing::failed
                                  : PayTableEditorReport::Pricing::computing;
    }
    if (const GameReturn* standardReturn = knownReturn(standard.gameAt(m_bet)))
        report.standardValue = standardReturn->value();

    const PayTable* playing = inPlay();
    // Without a choice, the game plays by its standard table.
    report.inPlay = playing ? playing->name() : std::string(kStandardPayTableName);
    const StoredPayTable* origin = savedOrigin();
    const bool free = !m_fileChangeUnderWay;
    // Saving needs valid amounts, a usable name and a draft that differs from its saved origin; a
    // saved table reopened without edits cannot be saved.
    report.canSave = free && !report.problem && !report.nameProblem && !unchanged();
    // Renaming needs a saved origin and a new, free name, and amounts being edited do not block
    // it.
    report.canRename =
        free && origin && !report.nameProblem && m_draft.name != origin->table.name();
    report.canDelete = free && origin;
    report.playOffered = m_choice != nullptr;
    // Playing this needs the draft to match its saved table exactly and that table not to be in
    // play already.
    report.canPlayThis = free && playing && origin && unchanged() && *playing != origin->table;
    // Unlike the other actions, this one is not held back by a file change under way.
    report.canPlayStandard = playing && *playing != standard;
    return report;
}

void PayTableEditor::publish() {
    m_view.showEditor(report());
}
