#include "control/trainer/trainer.h"

#include <algorithm>
#include <utility>

#include "control/player_messages.h"
#include "pay/standard_games.h"

cTrainer::cTrainer(ITrainerView& view, ISettingsStore& store, PostToOwner post, AnalysisSteps steps)
    : m_view(view), m_store(store), m_post(std::move(post)), m_steps(std::move(steps)) {}

cTrainer::~cTrainer() = default;

void cTrainer::begin() {
    if (m_analyst)
        return;
    stored();
    m_analyst = std::make_unique<GameAnalyst>(m_post, m_steps);
    m_analyst->setListener([this] { analysisReady(); });
    if (m_game)
        m_analyst->selectGame(*m_game);
    if (m_everyReturnWanted)
        m_analyst->requestEveryReturn();
    publishStatistics();
}

void cTrainer::gameSelected(const Game& game) {
    m_game = &game;
    m_hand.reset();
    dropHint();
    if (m_analyst)
        m_analyst->selectGame(game);
    publishAnalysis();
}

void cTrainer::dealt(Cards hand1, const HandBets& bets) {
    dropHint();
    m_hand.emplace();
    std::copy(hand1.begin(), hand1.end(), m_hand->dealt.begin());
    m_hand->bets = bets;
    m_hand->discard.fill(true);
    valueHand();
    publishAnalysis();
}

void cTrainer::holdsChanged(const HoldFlags& discard) {
    if (!m_hand || m_hand->drawn)
        return;
    m_hand->discard = discard;
    publishAnalysis();
}

bool cTrainer::confirmDraw(const HoldFlags& discard) {
    if (!m_hand || m_hand->drawn)
        return true;
    m_hand->discard = discard;
    const cDealAnalysis* analysis = handAnalysis();
    // An unknown value is never an error.
    if (!analysis || !stored().options.errorAlert)
        return true;
    const uint8_t held = heldMaskOf(discard);
    const HoldRow player = analysis->row(held);
    // A loss per credit bet below the threshold is not worth the interruption; at 0 every loss is.
    if (!analysis->isError(held) ||
        player.lossAgainstBest / m_hand->totalBet() < stored().options.alertThreshold)
        return true;
    const ErrorAlert alert{m_hand->dealt, m_game ? &m_game->info() : nullptr, player,
                           analysis->row(analysis->best().heldMask)};
    return m_view.askDrawAnyway(alert);
}

void cTrainer::drawn(const FinalHands& finals, const HandBets& bets,
                     const std::array<int16_t, 3>& wins) {
    dropHint();
    std::optional<HoldVerdict> verdict;
    if (m_hand && !m_hand->drawn) {
        m_hand->drawn = true;
        if (const cDealAnalysis* analysis = handAnalysis()) {
            const uint8_t held = heldMaskOf(m_hand->discard);
            const HoldRow row = analysis->row(held);
            verdict = HoldVerdict{row.expectedWin, analysis->isError(held), row.lossAgainstBest};
        }
    }
    if (!m_game)
        return;
    stored().statistics.add(*m_game, figuresOfGame(finals, bets, wins, verdict));
    publishAnalysis();
    publishStatistics();
    save();
}

void cTrainer::hint() {
    if (!m_hand || m_hand->drawn)
        return;
    if (m_hintShown) {
        dropHint();
        return;
    }
    m_hintWanted = true;
    showHintIfKnown();
}

bool cTrainer::errorAlert() const {
    return options().errorAlert;
}

void cTrainer::setErrorAlert(bool on) {
    changeOption(stored().options.errorAlert, on);
}

double cTrainer::alertThreshold() const {
    return options().alertThreshold;
}

void cTrainer::setAlertThreshold(double creditsPerCredit) {
    changeOption(stored().options.alertThreshold, creditsPerCredit);
}

std::optional<WindowPlace> cTrainer::windowPlace(TrainerWindow window) const {
    return options().windowPlaces[static_cast<size_t>(window)];
}

void cTrainer::setWindowPlace(TrainerWindow window, WindowPlace place) {
    changeOption(stored().options.windowPlaces[static_cast<size_t>(window)],
                 std::optional<WindowPlace>(place));
}

template <typename Value>
void cTrainer::changeOption(Value& option, const Value& value) {
    if (option == value)
        return;
    option = value;
    save();
}

void cTrainer::statisticsOpened() {
    m_everyReturnWanted = true;
    if (m_analyst)
        m_analyst->requestEveryReturn();
    publishStatistics();
}

void cTrainer::resetStatistics() {
    stored().statistics.reset();
    publishStatistics();
    save();
}

void cTrainer::analysisReady() {
    valueHand();
    showHintIfKnown();
    publishAnalysis();
    publishStatistics();
}

void cTrainer::valueHand() {
    if (!m_hand || m_hand->analysis || !m_analyst)
        return;
    // The game in play pays by its standard table.
    if (const GameTables* tables = m_analyst->tables()) {
        m_hand->analysis.emplace(*tables, m_hand->dealt, PayTable::standard(tables->game().info()),
                                 m_hand->bets);
    }
}

const cDealAnalysis* cTrainer::handAnalysis() const {
    return m_hand && m_hand->analysis ? &*m_hand->analysis : nullptr;
}

void cTrainer::showHintIfKnown() {
    const cDealAnalysis* analysis = handAnalysis();
    if (!m_hintWanted || !analysis)
        return;
    m_hintWanted = false;
    m_hintShown = true;
    m_view.showHint(analysis->best().heldMask);
}

void cTrainer::dropHint() {
    m_hintWanted = false;
    if (!m_hintShown)
        return;
    m_hintShown = false;
    m_view.hideHint();
}

void cTrainer::publishAnalysis() {
    AnalysisReport report;
    if (m_game) {
        report.gameName = m_game->name();
        report.bestReturn = bestReturn(m_game->code());
        report.game = &m_game->info();
    }
    if (m_hand) {
        report.dealt = m_hand->dealt;
        report.totalBet = static_cast<int16_t>(m_hand->totalBet());
        report.stage = m_analyst && m_analyst->failed() ? AnalysisReport::Stage::unavailable
                                                        : AnalysisReport::Stage::calculating;
        if (const cDealAnalysis* analysis = handAnalysis()) {
            report.stage =
                m_hand->drawn ? AnalysisReport::Stage::drawn : AnalysisReport::Stage::holding;
            report.holds = analysis->rows();
            report.playerHold = analysis->rankOf(heldMaskOf(m_hand->discard));
        }
    }
    m_view.analysisChanged(report);
}

void cTrainer::publishStatistics() {
    m_view.statisticsChanged(
        stored().statistics.report([this](int32_t variant) { return bestReturn(variant); }));
}

cTrainer::Stored& cTrainer::stored() {
    if (!m_stored)
        m_stored.emplace(readTrainerOptions(m_store), cPlayStatistics(readStoredFigures(m_store)));
    return *m_stored;
}

TrainerOptions cTrainer::options() const {
    return m_stored ? m_stored->options : readTrainerOptions(m_store);
}

void cTrainer::save() {
    std::vector<SettingText> texts;
    for (size_t index = 0; index < kGames.size(); ++index)
        appendFigureTexts(standardGames()[index], stored().statistics.allRuns()[index], texts);
    appendOptionTexts(stored().options, texts);
    saveTrainerValues(m_store, texts, [this](bool saved) { saveEnded(saved); });
}

void cTrainer::saveEnded(bool saved) {
    if (saved) {
        m_saveFailureTold = false;
        return;
    }
    if (m_saveFailureTold)
        return;
    m_saveFailureTold = true;
    m_view.showMessage(messages::kTrainerNotSaved);
}

std::optional<double> cTrainer::bestReturn(int32_t variant) const {
    return m_analyst ? m_analyst->bestReturn(variant) : std::nullopt;
}
