#include "control/trainer/hand_analyser.h"

#include <algorithm>
#include <utility>

#include "control/trainer/deal_analysis.h"
#include "control/trainer/hold_naming.h"
#include "control/trainer/study_hand_checks.h"
#include "core/dealer.h"
#include "pay/standard_games.h"

namespace {

constexpr std::array<int16_t, 5> kNoCards{kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot,
                                          kEmptySlot};

bool inDeck(int16_t card, const GameInfo& game) {
    return card >= 0 && card <= game.deckMax;
}

}  // namespace

HandAnalyser::HandAnalyser(IHandAnalyserView& view, HandAnalysing analysing, const GameInfo& game)
    : m_view(view), m_analysing(std::move(analysing)), m_game(&game), m_slots(kNoCards) {
    setGame(game);
    publish();
}

HandAnalyser::~HandAnalyser() = default;

void HandAnalyser::opened() {
    if (m_analyst)
        return;
    m_analyst = std::make_unique<GameAnalyst>(m_analysing.post, m_analysing.steps);
    m_analyst->setListener([this] { workerNews(); });
    m_charts = std::make_unique<ChartWorker>(m_analysing.post, m_analysing.makeChart);
    m_charts->setListener([this] { publish(); });
    wantWork();
    publish();
}

void HandAnalyser::closed() {
    m_charts.reset();
    m_analyst.reset();
    publish();
}

void HandAnalyser::chooseGame(const GameInfo& game) {
    if (&game == m_game)
        return;
    std::array<int16_t, 5> kept = m_slots;
    for (int16_t& card : kept) {
        if (!inDeck(card, game))
            card = kEmptySlot;
    }
    setGame(game);
    m_note.clear();
    setCards(kept);
    wantWork();
    publish();
}

void HandAnalyser::setGame(const GameInfo& game) {
    m_game = &game;
    m_tables = {PayTable::standard(game)};
    if (m_analysing.ownTables) {
        for (PayTable& own : m_analysing.ownTables(game))
            m_tables.push_back(std::move(own));
    }
    m_table = 0;
}

void HandAnalyser::chooseTable(size_t index) {
    if (index >= m_tables.size() || index == m_table)
        return;
    m_table = index;
    m_note.clear();
    wantWork();
    publish();
}

void HandAnalyser::chooseBet(int bet) {
    if (bet < 1 || bet > kMaxBetPerHand)
        return;
    const auto credits = static_cast<int16_t>(bet);
    m_bets = {credits, credits, credits};
    publish();
}

bool HandAnalyser::pick(int16_t card) {
    const auto free = std::ranges::find(m_slots, kEmptySlot);
    if (!inDeck(card, *m_game) || free == m_slots.end() ||
        std::ranges::find(m_slots, card) != m_slots.end())
        return false;
    std::array<int16_t, 5> slots = m_slots;
    slots[static_cast<size_t>(free - m_slots.begin())] = card;
    setCards(slots);
    publish();
    return true;
}

void HandAnalyser::giveBack(size_t slot) {
    if (slot >= m_slots.size() || m_slots[slot] == kEmptySlot)
        return;
    std::array<int16_t, 5> slots = m_slots;
    slots[slot] = kEmptySlot;
    setCards(slots);
    publish();
}

std::optional<std::string> HandAnalyser::type(std::string_view text, Typing typing) {
    const TypedHand typed = readTypedHand(text, *m_game, typing);
    if (typed.problem)
        return typed.problem;
    std::array<int16_t, 5> slots = kNoCards;
    std::ranges::copy(typed.cards, slots.begin());
    setCards(slots);
    publish();
    return std::nullopt;
}

void HandAnalyser::clear() {
    setCards(kNoCards);
    publish();
}

void HandAnalyser::deal() {
    setCards(randomDeal(standardGame(*m_game), m_analysing.random));
    publish();
}

void HandAnalyser::study(const StudyHand& hand) {
    const GameInfo* game = findGame(hand.variant);
    if (!game || !isDealOf(hand.dealt, *game))
        return;
    setGame(*game);
    m_note.clear();
    if (hand.tableName != kStandardPayTableName) {
        const auto own = std::ranges::find_if(
            m_tables, [&](const PayTable& table) { return table.name() == hand.tableName; });
        if (own != m_tables.end())
            m_table = static_cast<size_t>(own - m_tables.begin());
        else
            m_note = "The table \u201c" + hand.tableName +
                     "\u201d no longer exists: the hand is valued by the Standard table.";
    }
    if (isPlayableBets(hand.bets))
        m_bets = hand.bets;
    setCards(hand.dealt);
    if (hand.heldMask < 32)
        m_studiedHold = hand.heldMask;
    wantWork();
    publish();
}

void HandAnalyser::setCards(const std::array<int16_t, 5>& slots) {
    if (slots != m_slots)
        m_studiedHold.reset();
    m_slots = slots;
}

bool HandAnalyser::fiveCards() const {
    return std::ranges::find(m_slots, kEmptySlot) == m_slots.end();
}

StudyChoice HandAnalyser::choice() const {
    return {m_game, table(), m_bets, m_analyst ? m_analyst->sharedTables() : nullptr};
}

void HandAnalyser::workerNews() {
    wantWork();
    publish();
}

// The tables serve every table of the game: they count the hands of each row, whatever it pays.
void HandAnalyser::wantWork() {
    if (!m_analyst)
        return;
    m_analyst->selectGame(standardGame(*m_game));
    std::shared_ptr<const GameTables> tables = m_analyst->sharedTables();
    const Game pricing = table().gameAt(kMaxBetPerHand);
    if (tables && pricing.hasRowsOf(tables->game()))
        m_charts->want(std::move(tables), pricing);
    else
        m_charts->wantNone();
}

HandAnalyserReport HandAnalyser::report() const {
    HandAnalyserReport report;
    report.game = m_game;
    for (const PayTable& table : m_tables)
        report.tableNames.push_back(table.name());
    report.table = m_table;
    report.bets = m_bets;
    report.cards = m_slots;
    report.note = m_note;
    if (!fiveCards())
        report.stage = HandAnalyserReport::Stage::picking;
    else if (m_analyst && m_analyst->tables())
        report.stage = HandAnalyserReport::Stage::ready;
    else if (m_analyst && m_analyst->failed())
        report.stage = HandAnalyserReport::Stage::unavailable;
    else
        report.stage = HandAnalyserReport::Stage::calculating;
    if (report.stage == HandAnalyserReport::Stage::ready)
        describeHolds(report);
    return report;
}

void HandAnalyser::describeHolds(HandAnalyserReport& report) const {
    const GameTables& tables = *m_analyst->tables();
    const cDealAnalysis analysis(tables, m_slots, table(), m_bets);
    const KnownChart* chart = m_charts->chart(table().gameAt(kMaxBetPerHand));
    AnalysisReport& holds = report.analysis;
    holds.gameName = m_game->name;
    holds.stage = AnalysisReport::Stage::holding;
    holds.game = m_game;
    holds.dealt = m_slots;
    holds.totalBet = static_cast<int16_t>(totalBet(m_bets));
    holds.holds = analysis.rows();
    for (HoldRow& row : holds.holds)
        nameHold(row, tables.game(), m_slots, chart);
    holds.playerHold = m_studiedHold ? analysis.rankOf(*m_studiedHold) : -1;
}

void HandAnalyser::publish() {
    m_view.showAnalyser(report());
}
