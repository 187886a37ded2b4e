#include "control/trainer/trainer.h"

#include <algorithm>
#include <utility>

#include "control/player_messages.h"
#include "control/trainer/hold_naming.h"
#include "control/trainer/hold_words.h"
#include "control/trainer/mistake_log_store.h"
#include "pay/standard_games.h"

namespace {

HoldVerdict verdictOf(const cDealAnalysis& analysis, uint8_t heldMask) {
    const HoldRow row = analysis.row(heldMask);
    return {row.expectedWin, analysis.isError(heldMask), row.lossAgainstBest,
            analysis.row(analysis.best().heldMask).expectedWin, analysis.winVariance(heldMask)};
}

// The row of the statistics a game played by the table counts in.
std::string_view statisticsRow(const PayTable& table) {
    return table.isStandard() ? kStandardPayTableName : std::string_view(table.name());
}

}  // namespace

cTrainer::cTrainer(ITrainerView& view, ISettingsStore& store, PostToOwner post, AnalysisSteps steps,
                   MakeChart makeChart, WallClock clock)
    : m_view(view),
      m_store(store),
      m_post(std::move(post)),
      m_steps(std::move(steps)),
      m_makeChart(std::move(makeChart)),
      m_clock(std::move(clock)) {}

cTrainer::~cTrainer() = default;

void cTrainer::begin() {
    if (m_analyst)
        return;
    stored();
    m_analyst = std::make_unique<GameAnalyst>(m_post, m_steps);
    m_analyst->setListener([this] { analysisReady(); });
    m_charts = std::make_unique<ChartWorker>(m_post, m_makeChart);
    m_charts->setListener([this] {
        publishAnalysis();
        publishStrategy();
    });
    if (m_game)
        m_analyst->selectGame(*m_game);
    wantShownReturns();
    publishStatistics();
}

void cTrainer::gameSelected(const Game& game) {
    m_game = &game;
    m_table = PayTable::standard(game.info());
    m_gameName = game.name();
    m_hand.reset();
    dropHint();
    if (m_analyst)
        m_analyst->selectGame(game);
    wantShownReturns();
    wantChart();
    publishAnalysis();
    publishStrategy();
}

void cTrainer::knowOwnTables(std::vector<PayTable> tables) {
    m_ownTables = std::move(tables);
    if (m_table && !m_table->isStandard())
        knowOwnTable(*m_table);
    wantShownReturns();
    if (m_stored)
        publishStatistics();
}

void cTrainer::knowOwnTable(const PayTable& table) {
    std::erase_if(m_ownTables, [&](const PayTable& known) {
        return known.info().variant == table.info().variant && known.name() == table.name();
    });
    m_ownTables.push_back(table);
}

void cTrainer::payTableChosen(const PayTable& table) {
    m_table = table;
    m_gameName = table.isStandard() ? std::string(table.info().name)
                                    : ownTableGameName(table.info().name, table.name());
    if (!table.isStandard())
        knowOwnTable(table);
    m_hand.reset();
    dropHint();
    wantShownReturns();
    wantChart();
    publishAnalysis();
    publishStrategy();
    // The figures are not read for it: they are shown once read.
    if (m_stored)
        publishStatistics();
}

void cTrainer::dealt(Cards hand1, const HandBets& bets) {
    dropHint();
    m_hand.emplace();
    std::copy(hand1.begin(), hand1.end(), m_hand->dealt.begin());
    m_hand->bets = bets;
    m_hand->discard.fill(true);
    valueHand();
    publishAnalysis();
    publishStrategy();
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
        player.lossAgainstBest / totalBet(m_hand->bets) < stored().options.alertThreshold)
        return true;
    ErrorAlert alert{m_hand->dealt,
                     m_game ? &m_game->info() : nullptr,
                     namedRow(*analysis, held),
                     namedRow(*analysis, analysis->best().heldMask),
                     {}};
    alert.holdsText = holdingWords(alert.player, alert.best);
    return m_view.askDrawAnyway(alert);
}

void cTrainer::drawn(const FinalHands& finals, const HandBets& bets, const HandWins& wins) {
    dropHint();
    std::optional<HoldVerdict> verdict;
    std::optional<UnvaluedHand> unvalued;
    if (m_hand && !m_hand->drawn) {
        m_hand->drawn = true;
        const uint8_t held = heldMaskOf(m_hand->discard);
        if (const cDealAnalysis* analysis = handAnalysis()) {
            verdict = verdictOf(*analysis, held);
            if (m_game)
                logIfMistake(*analysis,
                             {m_game->code(), std::string(statisticsRow(*m_table)), m_hand->dealt,
                              m_hand->bets, held},
                             m_clock());
        } else if (m_game) {
            unvalued =
                UnvaluedHand{*m_game, *m_table, m_hand->dealt, held, m_hand->bets, m_clock()};
        }
    }
    if (!m_game)
        return;
    const GameFigures played = figuresOfGame(finals, bets, wins, verdict);
    stored().statistics.add(*m_game, played, statisticsRow(*m_table));
    if (unvalued) {
        unvalued->creditsWon = played.creditsWon;
        m_unvalued.push_back(*unvalued);
    }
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
    wantChart();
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

void cTrainer::analysisOpened() {
    m_analysisShown = true;
    wantShownReturns();
    wantChart();
}

void cTrainer::analysisClosed() {
    m_analysisShown = false;
    wantShownReturns();
    wantChart();
}

void cTrainer::statisticsOpened() {
    m_statisticsShown = true;
    wantShownReturns();
    publishStatistics();
}

void cTrainer::statisticsClosed() {
    m_statisticsShown = false;
    wantShownReturns();
}

void cTrainer::strategyOpened() {
    m_strategyShown = true;
    wantChart();
    publishStrategy();
}

void cTrainer::strategyClosed() {
    m_strategyShown = false;
    wantChart();
}

void cTrainer::resetStatistics() {
    m_unvalued.clear();
    stored().statistics.reset();
    stored().mistakes.clear();
    publishStatistics();
    save();
}

void cTrainer::analysisReady() {
    valueHand();
    const bool figuresChanged = valueDrawnHands();
    showHintIfKnown();
    wantChart();
    publishAnalysis();
    publishStatistics();
    publishStrategy();
    if (figuresChanged)
        save();
}

void cTrainer::valueHand() {
    if (!m_hand || m_hand->analysis || !m_analyst)
        return;
    if (const GameTables* tables = m_analyst->tables())
        m_hand->analysis.emplace(*tables, m_hand->dealt, *m_table, m_hand->bets);
}

bool cTrainer::valueDrawnHands() {
    const GameTables* tables = m_analyst->tables();
    if (!tables)
        return false;
    const size_t before = m_unvalued.size();
    std::erase_if(m_unvalued, [&](const UnvaluedHand& hand) {
        if (!(hand.game == tables->game()))
            return false;
        const cDealAnalysis analysis(*tables, hand.dealt, hand.table, hand.bets);
        stored().statistics.add(
            hand.game,
            figuresOfHold(totalBet(hand.bets), hand.creditsWon, verdictOf(analysis, hand.heldMask)),
            statisticsRow(hand.table));
        logIfMistake(analysis,
                     {hand.game.code(), std::string(statisticsRow(hand.table)), hand.dealt,
                      hand.bets, hand.heldMask},
                     hand.time);
        return true;
    });
    return m_unvalued.size() != before;
}

void cTrainer::logIfMistake(const cDealAnalysis& analysis, const StudyHand& hand, int64_t time) {
    if (!analysis.isError(hand.heldMask))
        return;
    const uint8_t best = analysis.best().heldMask;
    stored().mistakes.add({hand, best, analysis.row(hand.heldMask).lossAgainstBest, time});
}

std::vector<Mistake> cTrainer::mistakes() const {
    return m_stored ? m_stored->mistakes.newestFirst() : readStoredMistakes(m_store).newestFirst();
}

void cTrainer::wantShownReturns() {
    if (!m_analyst)
        return;
    if (m_statisticsShown)
        m_analyst->wantReturns(statisticsGames());
    else if (m_analysisShown && m_table)
        m_analyst->wantReturns(std::vector{m_table->gameAt(kMaxBetPerHand)});
    else
        m_analyst->wantReturns({});
}

void cTrainer::wantChart() {
    if (!m_charts)
        return;
    const std::optional<Game> game = chartGame();
    std::shared_ptr<const GameTables> tables = m_analyst->sharedTables();
    const bool wanted = m_strategyShown || m_analysisShown || options().errorAlert;
    if (wanted && game && tables && game->hasRowsOf(tables->game()))
        m_charts->want(std::move(tables), *game);
    else
        m_charts->wantNone();
}

std::optional<Game> cTrainer::chartGame() const {
    if (!m_table)
        return std::nullopt;
    return m_table->gameAt(kMaxBetPerHand);
}

const KnownChart* cTrainer::knownChart() const {
    const std::optional<Game> game = chartGame();
    return m_charts && game ? m_charts->chart(*game) : nullptr;
}

void cTrainer::name(HoldRow& row) const {
    nameHold(row, *m_game, m_hand->dealt, knownChart());
}

HoldRow cTrainer::namedRow(const cDealAnalysis& analysis, uint8_t heldMask) const {
    HoldRow row = analysis.row(heldMask);
    name(row);
    return row;
}

std::vector<HoldRow> cTrainer::namedRows(const cDealAnalysis& analysis) const {
    std::vector<HoldRow> rows = analysis.rows();
    for (HoldRow& row : rows)
        name(row);
    return rows;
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
        report.gameName = m_gameName;
        report.bestReturn = bestReturn(*m_table);
        report.game = &m_game->info();
    }
    if (m_hand) {
        report.dealt = m_hand->dealt;
        report.totalBet = static_cast<int16_t>(totalBet(m_hand->bets));
        report.stage = m_analyst && m_analyst->failed() ? AnalysisReport::Stage::unavailable
                                                        : AnalysisReport::Stage::calculating;
        if (const cDealAnalysis* analysis = handAnalysis()) {
            report.stage =
                m_hand->drawn ? AnalysisReport::Stage::drawn : AnalysisReport::Stage::holding;
            report.holds = namedRows(*analysis);
            report.playerHold = analysis->rankOf(heldMaskOf(m_hand->discard));
            if (m_hand->drawn)
                report.playedText =
                    playedWords(report.holds[report.playerHold], report.holds.front());
        }
    }
    m_view.analysisChanged(report);
}

void cTrainer::publishStrategy() {
    // The window is given the chart when it opens; meanwhile a deal costs nothing more.
    if (!m_strategyShown)
        return;
    StrategyReport report;
    const std::optional<Game> game = chartGame();
    if (game) {
        report.gameName = m_gameName;
        const KnownChart* chart = knownChart();
        const bool failed =
            m_analyst && (m_analyst->failed() || (m_charts && m_charts->failed(*game)));
        report.stage = chart    ? StrategyReport::Stage::ready
                       : failed ? StrategyReport::Stage::unavailable
                                : StrategyReport::Stage::preparing;
        if (chart) {
            report.chartReturn = chart->cost.chartReturn();
            report.optimalReturn = chart->cost.optimalReturn();
            for (int line = 0; line < static_cast<int>(chart->chart.lines().size()); ++line) {
                const ChartLineFigures& figures = chart->cost.lines.at(line);
                report.lines.push_back({line + 1, chart->chart.lineName(line),
                                        chart->cost.frequency(line), figures.minValue,
                                        figures.maxValue});
            }
            describeDeal(*chart, report);
        }
    }
    m_view.strategyChanged(report);
}

void cTrainer::describeDeal(const KnownChart& chart, StrategyReport& report) const {
    const cDealAnalysis* analysis = handAnalysis();
    const GameTables* tables = m_analyst->tables();
    if (!analysis || !tables)
        return;
    const std::array<HoldValue, 32> values =
        valueHolds(*tables, m_hand->dealt, payPerCredit(chart.chart.game()));
    const std::optional<ChartPlay> play = chart.chart.play(m_hand->dealt, values);
    if (!play)
        return;
    report.dealLine = play->line;
    if (!analysis->isError(play->heldMask))
        return;
    const HoldRow best = namedRow(*analysis, analysis->best().heldMask);
    report.bestPlayNote =
        bestPlayWords(best, best.valuePerCredit - analysis->row(play->heldMask).valuePerCredit);
}

void cTrainer::publishStatistics() {
    m_view.statisticsChanged(stored().statistics.report(
        [this](int32_t variant) {
            return m_analyst ? m_analyst->bestReturn(variant) : std::nullopt;
        },
        [this](int32_t variant, std::string_view tableName) {
            return bestReturn(variant, tableName);
        }));
}

cTrainer::Stored& cTrainer::stored() {
    if (!m_stored)
        m_stored.emplace(
            readTrainerOptions(m_store),
            cPlayStatistics(readStoredFigures(m_store), readStoredOwnTableFigures(m_store)),
            readStoredMistakes(m_store));
    return *m_stored;
}

TrainerOptions cTrainer::options() const {
    return m_stored ? m_stored->options : readTrainerOptions(m_store);
}

void cTrainer::save() {
    std::vector<SettingText> texts;
    for (size_t index = 0; index < kGames.size(); ++index)
        appendFigureTexts(standardGames()[index], stored().statistics.allRuns()[index], texts);
    appendOwnTableFigureTexts(stored().statistics.ownTablesAllRuns(), texts);
    appendOptionTexts(stored().options, texts);
    appendMistakeTexts(stored().mistakes, stored().mistakes.takeChangedSlots(), texts);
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

std::optional<double> cTrainer::bestReturn(const PayTable& table) const {
    return m_analyst ? m_analyst->bestReturn(table.gameAt(kMaxBetPerHand)) : std::nullopt;
}

std::optional<double> cTrainer::bestReturn(int32_t variant, std::string_view tableName) const {
    const PayTable* table = ownTable(variant, tableName);
    return table ? bestReturn(*table) : std::nullopt;
}

const PayTable* cTrainer::ownTable(int32_t variant, std::string_view tableName) const {
    const auto known = std::ranges::find_if(m_ownTables, [&](const PayTable& table) {
        return table.info().variant == variant && table.name() == tableName;
    });
    return known == m_ownTables.end() ? nullptr : &*known;
}

std::vector<Game> cTrainer::statisticsGames() {
    std::vector<Game> games(standardGames().begin(), standardGames().end());
    const auto want = [&games](const PayTable& table) {
        const Game game = table.gameAt(kMaxBetPerHand);
        if (std::ranges::find(games, game) == games.end())
            games.push_back(game);
    };
    for (const OwnTableFigures& row : stored().statistics.ownTablesAllRuns()) {
        if (const PayTable* table = ownTable(row.variant, row.tableName))
            want(*table);
    }
    if (m_analysisShown && m_table)
        want(*m_table);
    return games;
}
