#include "control/trainer/drill.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "control/trainer/deal_analysis.h"
#include "control/trainer/hold_naming.h"
#include "control/trainer/study_hand_checks.h"

namespace {

std::string marginText(double creditsPerCredit) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", creditsPerCredit);
    return text;
}

std::string groupedCount(int64_t count) {
    std::string digits = std::to_string(count);
    for (auto at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return digits;
}

}  // namespace

cDrill::cDrill(PostToOwner post, RandomWords random, MistakeLog mistakes)
    : m_random(std::move(random)), m_mistakes(std::move(mistakes)), m_search(std::move(post)) {}

void cDrill::setListener(std::function<void()> listener) {
    m_listener = std::move(listener);
}

void cDrill::setGame(const PayTable& table, const HandBets& bets,
                     std::shared_ptr<const GameTables> tables) {
    if (tables && !table.gameAt(1).hasRowsOf(tables->game()))
        throw std::invalid_argument("the drill's tables are of another game's rows");
    const bool sameGame = m_table == table && m_bets == bets;
    const bool tablesCame = !m_tables && tables;
    m_table = table;
    m_bets = bets;
    m_tables = std::move(tables);
    if (!sameGame || tablesCame || !m_tables)
        next();
}

void cDrill::setSource(DrillSource source) {
    if (source == m_source)
        return;
    m_source = source;
    next();
}

void cDrill::setCloseCallMargin(double creditsPerCredit) {
    const double margin = std::clamp(creditsPerCredit, kMinMargin, kMaxMargin);
    if (margin == m_margin)
        return;
    m_margin = margin;
    if (m_source == DrillSource::closeCalls)
        next();
}

void cDrill::next() {
    m_search.cancel();
    m_hand.reset();
    m_verdict.reset();
    m_message.clear();
    if (!m_table) {
        m_stage = Stage::noGame;
    } else if (!m_tables) {
        m_stage = Stage::preparing;
    } else if (m_source == DrillSource::mistakes) {
        dealMistake();
    } else if (m_source == DrillSource::random) {
        deal(randomDeal(m_tables->game(), m_random), m_bets);
    } else {
        startSearch();
    }
    tell();
}

void cDrill::deal(const Deal& dealt, const HandBets& bets) {
    m_hand = StudyHand{m_table->info().variant, m_table->name(), dealt, bets, 0};
    m_stage = Stage::holding;
}

void cDrill::dealMistake() {
    const std::vector<Mistake> mistakes = mistakesOfTheGame();
    if (mistakes.empty()) {
        noHand("Your mistake log has no hand of " + std::string(m_table->info().name) + " on the " +
               m_table->name() + " table yet.");
        return;
    }
    // Any of them but the hand just drilled, while there is another.
    std::vector<const Mistake*> others;
    for (const Mistake& mistake : mistakes) {
        if (mistake.hand.dealt != m_lastMistake.dealt || mistake.hand.bets != m_lastMistake.bets)
            others.push_back(&mistake);
    }
    const Mistake& chosen = others.empty() ? mistakes.front() : *others[m_random() % others.size()];
    m_lastMistake = chosen.hand;
    deal(chosen.hand.dealt, chosen.hand.bets);
}

std::vector<Mistake> cDrill::mistakesOfTheGame() const {
    std::vector<Mistake> mistakes = m_mistakes ? m_mistakes() : std::vector<Mistake>{};
    std::erase_if(mistakes, [this](const Mistake& mistake) {
        const StudyHand& hand = mistake.hand;
        return hand.variant != m_table->info().variant || hand.tableName != m_table->name() ||
               !isPlayableBets(hand.bets) || !isDealOf(hand.dealt, m_table->info());
    });
    return mistakes;
}

void cDrill::startSearch() {
    CloseCallQuery query;
    query.pay = payForBets(*m_table, m_bets);
    query.creditsBet = totalBet(m_bets);
    query.maxMargin = m_margin;
    m_stage = Stage::searching;
    m_search.start(m_tables, query, m_random(),
                   [this](const DrillSearch::Outcome& outcome) { searchEnded(outcome); });
}

void cDrill::searchEnded(const DrillSearch::Outcome& outcome) {
    if (outcome.found)
        deal(*outcome.found, m_bets);
    else if (outcome.failed)
        noHand("The search for a close call failed: choose random hands or try again.");
    else
        noHand("No close call under " + marginText(m_margin) + " credits per credit came up in " +
               groupedCount(kCloseCallDealLimit) + " deals: try a larger margin.");
    tell();
}

void cDrill::noHand(std::string message) {
    m_stage = Stage::noHand;
    m_message = std::move(message);
}

void cDrill::toggleHold(int position) {
    if (m_stage != Stage::holding || position < 0 || position >= kHandSize)
        return;
    m_hand->heldMask ^= static_cast<uint8_t>(1u << position);
    tell();
}

void cDrill::check() {
    if (m_stage != Stage::holding)
        return;
    const cDealAnalysis analysis(*m_tables, m_hand->dealt, *m_table, m_hand->bets);
    DrillVerdict verdict;
    verdict.holds = analysis.rows();
    for (HoldRow& row : verdict.holds)
        nameHold(row, m_tables->game(), m_hand->dealt, nullptr);
    verdict.playerRow = analysis.rankOf(m_hand->heldMask);
    verdict.best = !analysis.isError(m_hand->heldMask);
    verdict.cost = analysis.row(m_hand->heldMask).lossAgainstBest;
    m_score.hands += 1;
    m_score.correct += verdict.best ? 1 : 0;
    m_score.cost += verdict.cost;
    m_verdict = std::move(verdict);
    m_stage = Stage::checked;
    tell();
}

void cDrill::tell() const {
    if (m_listener)
        m_listener();
}
