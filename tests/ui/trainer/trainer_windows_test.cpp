// The trainer's windows filled from hand-made reports: the cards as symbols, the analysis window at
// each stage of a hand, the error alert's buttons, the statistics window with its reset, the hint
// marks, and the view that keeps the latest reports for windows opened later.

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "control/game_globals.h"
#include "control/trainer/swing_words.h"
#include "hand_analysing_without_tables.h"
#include "recording_trainer_commands.h"
#include "ui/main_window.h"
#include "ui/trainer/card_symbols.h"
#include "ui/trainer/error_alert_dialog.h"
#include "ui/trainer/hold_picture.h"
#include "ui/trainer/hold_table_model.h"
#include "ui/trainer/statistics_table_model.h"
#include "ui/trainer/statistics_window.h"
#include "ui/trainer/trainer_numbers.h"
#include "ui/trainer/trainer_windows.h"
#include "ui/trainer/window_placement.h"
#include "ui_test_support.h"

namespace {

using Stage = AnalysisReport::Stage;

// A♠ K♠ 5♥ 7♦ 2♠, with four of its holds valued for a bet of 15 credits.
constexpr std::array<int16_t, 5> kDealt{44, 10, 13, 26, 48};

// The rules of a game whose deuces are wild, or of one whose deuces are natural.
const GameInfo& gameWith(bool wildDeuces) {
    return *findGame(wildDeuces ? kGameDeucesWild : kGameJacksOrBetter);
}

// A Jacks or Better report at the holding stage for kDealt and a bet of 15, with four holds listed
// best first. playerHold indexes those holds, so 0 means the player holds the best one and 3 the
// worst.
AnalysisReport holdingReport(int playerHold) {
    AnalysisReport report;
    report.game = &gameWith(false);
    report.gameName = "Jacks or Better";
    report.bestReturn = 0.995439;
    report.stage = Stage::holding;
    report.dealt = kDealt;
    report.totalBet = 15;
    // Each hold's second value times the bet of 15 gives its third, as 0.5714 × 15 = 8.571. The
    // fourth is the shortfall from the best hold's 8.571, as 8.571 − 6.723 = 1.848 for the last
    // row, which the windows show as 1.85. Bit 0 of a mask is the leftmost card, so 0b10011 holds
    // A♠, K♠ and 2♠.
    report.holds = {{0b00011, 0.5714, 8.571, 0, {}, 0},
                    {0b10011, 0.5467, 8.2005, 0.3705, {}, 0},
                    {0b00010, 0.4509, 6.7635, 1.8075, {}, 0},
                    {0b00001, 0.4482, 6.723, 1.848, {}, 0}};
    report.playerHold = playerHold;
    return report;
}

// Fills the figures in the order the statistics rows read them: games, credits bet, credits won,
// credits bet on valued games, the player's and the best expected win on those credits, then the
// mistakes and their cost. In finalHands an empty name stands for hands that won nothing.
PlayFigures figures(int64_t games, int64_t bet, int64_t won, int64_t betValued, double expectedWin,
                    double bestExpectedWin, int64_t errors, double errorCost,
                    std::vector<std::pair<std::string_view, int64_t>> finalHands = {}) {
    PlayFigures figures;
    figures.games = games;
    figures.creditsBet = bet;
    figures.creditsWon = won;
    figures.creditsBetValued = betValued;
    figures.expectedWin = expectedWin;
    figures.bestExpectedWin = bestExpectedWin;
    figures.errors = errors;
    figures.errorCost = errorCost;
    figures.finalHands = std::move(finalHands);
    return figures;
}

// Jacks or Better and Deuces Wild played, one game of Jacks or Better drawn before it could be
// valued; the all-runs figures of Jacks or Better name a hand that did not come up in this run.
StatisticsReport statisticsReport() {
    StatisticsReport report;
    // This run gives 171 won of 180 bet, which is 95.00%. The 160.05 and 161.7 expected on the 165
    // valued credits give 97.00% and 98.00%.
    report.games.push_back(
        {"Jacks or Better", 0.995439,
         figures(12, 180, 171, 165, 160.05, 161.7, 2, 1.84,
                 {{"Full House", 1}, {"Two Pair", 2}, {"", 9}}),
         figures(40, 600, 610, 585, 576.225, 579.15, 5, 6.5,
                 {{"Royal Flush", 1}, {"Full House", 3}, {"Two Pair", 6}, {"", 30}})});
    // Deuces Wild has no long-run return yet and no games this run, so its row shows "calculating"
    // and "-" ratios until the all-runs view is chosen.
    report.games.push_back({"Deuces Wild", std::nullopt, figures(0, 0, 0, 0, 0, 0, 0, 0, {{"", 0}}),
                            figures(4, 20, 5, 20, 19.2, 19.6, 1, 0.25, {{"", 4}})});
    // The this-run total equals the Jacks or Better figures because Deuces Wild played nothing
    // this run. The all-runs total adds the two games: 40 + 4 = 44 games, 585 + 20 = 605 valued
    // credits, and 576.225 + 19.2 = 595.425 expected.
    report.totalThisRun = figures(12, 180, 171, 165, 160.05, 161.7, 2, 1.84);
    report.totalAllRuns = figures(44, 620, 615, 605, 595.425, 598.75, 6, 6.75);
    // The total row's long-run cell reads this value, shown as 99.54%, in the this-run view. The
    // all-runs total shows "calculating" in that cell instead.
    report.bestReturnThisRun = 0.995439;
    return report;
}

// A short form of findControl, so each check reads as a window and the object name of its child.
template <typename Widget = QWidget>
Widget* part(const QObject* window, const char* name) {
    return findControl<Widget>(window, name);
}

QString labelText(const QObject* window, const char* name) {
    return part<QLabel>(window, name)->text();
}

// Reads the mask a HoldPicture draws. The reference dynamic_cast throws std::bad_cast if the named
// part is another kind of widget.
uint8_t shownHold(const QObject* window, const char* name) {
    return dynamic_cast<HoldPicture&>(*part(window, name)).heldMask();
}

// Gathers the display text of every column in one row, so a whole row can be compared in a single
// QCOMPARE.
QStringList rowTexts(const QAbstractItemModel& model, int row) {
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.index(row, column).data().toString();
    return texts;
}

// The table on the screen with its trainer windows, what the player asks of the trainer recorded.
struct ShownTable {
    // Connecting the recorder in the constructor body works because every member, commands
    // included, is built by then. qFatal stops the whole run when the table is never exposed,
    // since the checks on screen positions would mean nothing without it.
    explicit ShownTable(QPoint at = {}) {
        windows->connectCommands(commands);
        table.move(at);
        table.show();
        if (!QTest::qWaitForWindowExposed(&table))
            qFatal("the table does not show");
    }

    // Opens the window and waits until it shows.
    QWidget* open(TrainerWindow window) {
        windows->toggle(window);
        // The names are indexed by the enum's value, so this array must follow TrainerWindow's
        // order: analysis, statistics, strategy.
        const char* const names[] = {"frmAnalysis", "frmStatistics", "frmStrategy"};
        QWidget* opened = findControl(&table, names[static_cast<size_t>(window)]);
        if (!QTest::qWaitForWindowExposed(opened))
            qFatal("the trainer's window does not show");
        return opened;
    }

    // The call that tells the trainer the window's place at that position.
    QString placeCall(TrainerWindow window, QPoint position) const {
        // Places are told to the trainer relative to the table frame's corner, not the screen.
        // With that corner at (40, 30), a window at (100, 0) gives "setWindowPlace 0 60,-30" for
        // the analysis window.
        const QPoint offset = position - table.frameGeometry().topLeft();
        return QString("setWindowPlace %1 %2,%3")
            .arg(static_cast<int>(window))
            .arg(offset.x())
            .arg(offset.y());
    }

    MainWindow table;
    // Held by pointer so a test can destroy the trainer windows while the table stays, as
    // windowsThatGoWithTheGameReportNothing does.
    std::unique_ptr<TrainerWindows> windows = std::make_unique<TrainerWindows>(table);
    RecordingTrainerCommands commands;  // goes before the windows, as the trainer does in the game
};

}  // namespace

// Each private slot is one Qt Test function. A slot named with _data supplies rows, and the slot
// of the same name without it runs once per row, reading the row with QFETCH.
class TrainerWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first test function.
    void initTestCase() {
        useBuildAssets();
        buildCardTable();
    }

    void cardSymbols_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("wildDeuces");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("red");
        QTest::addColumn<bool>("wild");
        QTest::newRow("ace of spades") << 44 << false << "A♠" << false << false;
        QTest::newRow("king of spades") << 10 << false << "K♠" << false << false;
        QTest::newRow("ten of spades") << 7 << false << "10♠" << false << false;
        QTest::newRow("five of hearts") << 13 << false << "5♥" << true << false;
        QTest::newRow("seven of diamonds") << 26 << false << "7♦" << true << false;
        QTest::newRow("king of clubs") << 43 << false << "K♣" << false << false;
        QTest::newRow("natural deuce") << 50 << false << "2♦" << true << false;
        // Code 50 becomes wild only in a game whose deuces are wild. Its text then gains " wild",
        // and its colour stays red.
        QTest::newRow("wild deuce") << 50 << true << "2♦ wild" << true << true;
        // Both joker codes are wild whatever the game's rules.
        QTest::newRow("joker") << 52 << false << "Joker" << false << true;
        QTest::newRow("second joker") << 53 << true << "Joker" << false << true;
    }

    void cardSymbols() {
        QFETCH(int, code);
        QFETCH(bool, wildDeuces);
        QFETCH(QString, text);
        QFETCH(bool, red);
        QFETCH(bool, wild);
        const CardSymbol symbol = cardSymbol(static_cast<int16_t>(code), gameWith(wildDeuces));
        QCOMPARE(symbol.text(), text);
        QCOMPARE(symbol.red, red);
        QCOMPARE(symbol.wild, wild);
    }

    void heldCardsAreWrittenLeftToRight() {
        // A mask of 0 writes "nothing" rather than an empty text. The other masks list cards in
        // dealt order, with a wild deuce marked.
        QCOMPARE(heldCardsText(kDealt, 0, gameWith(false)), QString("nothing"));
        QCOMPARE(heldCardsText(kDealt, 0b10011, gameWith(true)), QString("A♠ K♠ 2♠ wild"));
        QCOMPARE(heldCardsText(kDealt, 0b11111, gameWith(false)), QString("A♠ K♠ 5♥ 7♦ 2♠"));
    }

    // Each hold named by its pattern, with the chart's line where a line names it.
    void holdTableShowsEveryHoldBestFirst() {
        HoldTableModel model;
        AnalysisReport report = holdingReport(3);
        report.holds[0].pattern = "Suited AK";
        report.holds[0].chartLine = 12;
        report.holds[1].pattern = "Three to a Royal Flush";
        report.holds[3].pattern = "Ace alone";
        model.setReport(report);
        QCOMPARE(model.rowCount(), 4);
        // Columns: rank, held cards, pattern with its chart line in brackets, value per credit to
        // four places, expected credits to two places, and the loss. The loss shows as "-" in the
        // best row, whose loss is 0.
        QCOMPARE(rowTexts(model, 0),
                 (QStringList{"1", "A♠ K♠", "Suited AK (line 12)", "0.5714", "8.57", "-"}));
        QCOMPARE(rowTexts(model, 1), (QStringList{"2", "A♠ K♠ 2♠", "Three to a Royal Flush",
                                                  "0.5467", "8.20", "0.37"}));
        QCOMPARE(rowTexts(model, 3),
                 (QStringList{"4", "A♠", "Ace alone", "0.4482", "6.72", "1.85"}));
        QCOMPARE(
            model.index(1, HoldTableModel::holdColumn).data(HoldTableModel::heldMaskRole).toInt(),
            0b10011);
        // playerRole is true in the player's row alone; here that is the last row, hold 3.
        for (int row = 0; row < 4; ++row)
            QCOMPARE(model.index(row, 0).data(HoldTableModel::playerRole).toBool(), row == 3);
    }

    // A toggle moves the highlight without rebuilding the table, so the list keeps its place.
    void holdTableHighlightFollowsThePlayersHold() {
        HoldTableModel model;
        model.setReport(holdingReport(3));
        // Counting modelReset proves that a change of the player's hold alone updates rows in
        // place. A reset would lose the view's scroll position.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.setReport(holdingReport(1));
        QCOMPARE(resets.count(), 0);
        QCOMPARE(model.playerRow(), 1);
        QVERIFY(model.index(1, 2).data(HoldTableModel::playerRole).toBool());
        QVERIFY(!model.index(3, 2).data(HoldTableModel::playerRole).toBool());

        // A different card in the deal does rebuild the table, exactly once. 49 in the last place
        // turns the second row's 2♠ into 2♥.
        AnalysisReport otherDeal = holdingReport(1);
        otherDeal.dealt[4] = 49;
        model.setReport(otherDeal);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(rowTexts(model, 1)[1], QString("A♠ K♠ 2♥"));

        // At the calculating stage the model holds no rows, even though the report still carries
        // four holds.
        AnalysisReport calculating = otherDeal;
        calculating.stage = Stage::calculating;
        model.setReport(calculating);
        QCOMPARE(model.rowCount(), 0);
    }

    void analysisWindowAtEachStage_data() {
        QTest::addColumn<int>("stage");
        QTest::addColumn<bool>("returnKnown");
        QTest::addColumn<int>("playerHold");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("holdsShown");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("cost");
        // 99.54% is bestReturn 0.995439 rounded to two decimals.
        const QString known = "Jacks or Better: 99.54% with best play";
        // With no known return the title says calculating, whatever the stage.
        QTest::newRow("no hand yet")
            << int(Stage::noHand) << false << 0 << "Jacks or Better: calculating"
            << "Deal a hand to see every hold valued." << false << ""
            << "";
        // At the calculating stage the title shows the known return, but the holds and summary
        // stay hidden.
        QTest::newRow("tables not ready")
            << int(Stage::calculating) << true << 0 << known << "calculating" << false << ""
            << "";
        QTest::newRow("holding the best")
            << int(Stage::holding) << true << 0 << known
            << "Every hold of this deal, best first. Bets: 15 credits." << true << "Your hold"
            << "Your hold is the best.";
        // Hold 3 falls 1.848 short of the best, shown as 1.85.
        QTest::newRow("holding a costly hold")
            << int(Stage::holding) << true << 3 << known
            << "Every hold of this deal, best first. Bets: 15 credits." << true << "Your hold"
            << "Your hold costs 1.85 credits on average.";
        // Hold 2 gives 8.571 − 6.7635 = 1.8075, shown as 1.81. Once the hand is drawn, the caption
        // and cost text turn to the past tense.
        QTest::newRow("drawn with a costly hold")
            << int(Stage::drawn) << true << 2 << known << "The hand is drawn. Bets: 15 credits."
            << true << "You held"
            << "The difference cost 1.81 credits on average.";
        QTest::newRow("drawn with the best")
            << int(Stage::drawn) << true << 0 << known << "The hand is drawn. Bets: 15 credits."
            << true << "You held"
            << "You played the best hold.";
    }

    void analysisWindowAtEachStage() {
        QFETCH(int, stage);
        QFETCH(bool, returnKnown);
        QFETCH(int, playerHold);
        QFETCH(QString, title);
        QFETCH(QString, status);
        QFETCH(bool, holdsShown);
        QFETCH(QString, caption);
        QFETCH(QString, cost);
        MainWindow table;
        TrainerWindows windows(table);
        // Every row starts from the same holding report. It changes only the stage and, for the
        // first row, drops the return.
        AnalysisReport report = holdingReport(playerHold);
        report.stage = static_cast<Stage>(stage);
        if (!returnKnown)
            report.bestReturn.reset();
        // The report arrives before the window opens, so the checks also prove that the window
        // takes the report the view kept.
        windows.analysisChanged(report);
        windows.toggle(TrainerWindow::analysis);

        const QWidget* window = part(&table, "frmAnalysis");
        QVERIFY(window->isVisible());
        QCOMPARE(labelText(window, "lblGame"), title);
        QCOMPARE(labelText(window, "lblStatus"), status);
        QCOMPARE(part(window, "holdTable")->isVisible(), holdsShown);
        QCOMPARE(part(window, "summary")->isVisible(), holdsShown);
        // At stages without holds the table and summary are hidden, and the remaining checks would
        // read widgets not on show.
        if (!holdsShown)
            return;
        QCOMPARE(part<QTableView>(window, "holdTable")->model()->rowCount(), 4);
        QCOMPARE(labelText(window, "lblPlayerCaption"), caption);
        QCOMPARE(labelText(window, "lblCost"), cost);
        // The two pictures show the player's mask and the mask of row 0, the best hold.
        QCOMPARE(shownHold(window, "playerHold"), report.holds[playerHold].heldMask);
        QCOMPARE(shownHold(window, "bestHold"), report.holds[0].heldMask);
    }

    void wildCardLegendOnlyWithAWildCardDealt_data() {
        QTest::addColumn<bool>("wildDeuces");
        QTest::addColumn<int>("lastCard");
        QTest::addColumn<bool>("legend");
        // 48 is the 2♠ of kDealt. The legend shows only when a dealt card is wild in the report's
        // game, so the same card shows it in Deuces Wild but not in Jacks or Better.
        QTest::newRow("natural deuce") << false << 48 << false;
        QTest::newRow("wild deuce") << true << 48 << true;
        QTest::newRow("deuces game without a deuce") << true << 20 << false;
        QTest::newRow("joker") << false << 52 << true;
    }

    void wildCardLegendOnlyWithAWildCardDealt() {
        QFETCH(bool, wildDeuces);
        QFETCH(int, lastCard);
        QFETCH(bool, legend);
        MainWindow table;
        TrainerWindows windows(table);
        AnalysisReport report = holdingReport(0);
        report.game = &gameWith(wildDeuces);
        report.dealt[4] = static_cast<int16_t>(lastCard);
        windows.analysisChanged(report);
        windows.toggle(TrainerWindow::analysis);
        const QWidget* window = part(&table, "frmAnalysis");
        QCOMPARE(part(window, "lblLegend")->isVisible(), legend);
        // The label keeps its text while hidden; only its visibility follows the deal.
        QCOMPARE(labelText(window, "lblLegend"), QString("Gold faces are wild cards."));
    }

    // The view keeps the latest analysis for a window opened later, and an open window follows
    // every change at once.
    void analysisWindowShowsTheLatestReport() {
        MainWindow table;
        TrainerWindows windows(table);
        {
            AnalysisReport report = holdingReport(3);
            std::string name = "Deuces Wild";
            report.gameName = name;
            windows.analysisChanged(report);
        }  // the report's texts are gone; the view kept its own
        windows.toggle(TrainerWindow::analysis);
        const QWidget* window = part(&table, "frmAnalysis");
        QCOMPARE(labelText(window, "lblGame"), QString("Deuces Wild: 99.54% with best play"));
        QCOMPARE(shownHold(window, "playerHold"), uint8_t{0b00001});

        // The window is already open, so a new report reaches it at once, with no toggle.
        windows.analysisChanged(holdingReport(2));
        QCOMPARE(shownHold(window, "playerHold"), uint8_t{0b00010});
        const auto* holds = part<QTableView>(window, "holdTable")->model();
        QVERIFY(holds->index(2, 0).data(HoldTableModel::playerRole).toBool());

        // Closing the window itself does not destroy it. The pointer taken earlier stays valid,
        // and the same widget shows again after the toggle with the report given while it was
        // closed.
        part<QWidget>(&table, "frmAnalysis")->close();
        windows.analysisChanged(holdingReport(1));
        windows.toggle(TrainerWindow::analysis);
        QVERIFY(window->isVisible());
        QCOMPARE(shownHold(window, "playerHold"), uint8_t{0b10011});
    }

    void costsTooSmallForTwoDecimalsAreNeverZero_data() {
        QTest::addColumn<double>("credits");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("brief");
        // Zero shows as 0.00. A positive cost that would round to 0.00 shows as less than a cent,
        // long for sentences and brief for table cells. From half a cent up, normal rounding
        // applies, so 0.005 gives 0.01 and 1.848 gives 1.85.
        QTest::newRow("nothing") << 0.0 << "0.00"
                                 << "0.00";
        QTest::newRow("a millionth") << 1e-6 << "less than 0.01"
                                     << "<0.01";
        QTest::newRow("just under half a cent") << 0.00499 << "less than 0.01"
                                                << "<0.01";
        QTest::newRow("half a cent") << 0.005 << "0.01"
                                     << "0.01";
        QTest::newRow("a whole cost") << 1.848 << "1.85"
                                      << "1.85";
    }

    void costsTooSmallForTwoDecimalsAreNeverZero() {
        QFETCH(double, credits);
        QFETCH(QString, text);
        QFETCH(QString, brief);
        QCOMPARE(costText(credits), text);
        QCOMPARE(briefCostText(credits), brief);
    }

    // A hold worth 0.0003 credits less than the best one, for the bets on the table.
    void aTinyCostIsShownAsLessThanACent() {
        MainWindow table;
        TrainerWindows windows(table);
        AnalysisReport report = holdingReport(1);
        // 0.0003 credits is below half a cent, so the label, the table cell and the alert all use
        // the less-than wording.
        report.holds[1].lossAgainstBest = 0.0003;
        windows.analysisChanged(report);
        windows.toggle(TrainerWindow::analysis);
        const QWidget* window = part(&table, "frmAnalysis");
        QCOMPARE(labelText(window, "lblCost"),
                 QString("Your hold costs less than 0.01 credits on average."));
        const auto* holds = part<QTableView>(window, "holdTable")->model();
        QCOMPARE(holds->index(1, HoldTableModel::lossColumn).data().toString(), QString("<0.01"));

        QString cost;
        // The alert is modal, so its label is read inside the handler given to whenModalOpens. The
        // answer askDrawAnyway returns is not what this test checks.
        whenModalOpens([&](QWidget* dialog) { cost = labelText(dialog, "lblCost"); });
        (void)windows.askDrawAnyway(
            ErrorAlert{kDealt, &gameWith(false), report.holds[1], report.holds[0], {}});
        QCOMPARE(cost, QString("Drawing now costs less than 0.01 credits on average for the "
                               "current bets."));
    }

    void aBetOfOneCreditIsOneCredit_data() {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("status");
        QTest::newRow("holding") << int(Stage::holding)
                                 << "Every hold of this deal, best first. Bets: 1 credit.";
        QTest::newRow("drawn") << int(Stage::drawn) << "The hand is drawn. Bets: 1 credit.";
    }

    void aBetOfOneCreditIsOneCredit() {
        QFETCH(int, stage);
        QFETCH(QString, status);
        MainWindow table;
        TrainerWindows windows(table);
        AnalysisReport report = holdingReport(0);
        report.stage = static_cast<Stage>(stage);
        // A bet of 1 gives the singular "credit" at both stages. creditCountText(2) then confirms
        // that other counts keep the plural.
        report.totalBet = 1;
        windows.analysisChanged(report);
        windows.toggle(TrainerWindow::analysis);
        QCOMPARE(labelText(part(&table, "frmAnalysis"), "lblStatus"), status);
        QCOMPARE(creditCountText(2), QString("2 credits"));
    }

    void errorAlertButtons_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("drawAnyway");
        // Return answers true because cmdDrawAnyway is the default button. Escape and the close
        // box answer false, like Change hold.
        QTest::newRow("Enter presses the default") << "enter" << true;
        QTest::newRow("Draw anyway") << "cmdDrawAnyway" << true;
        QTest::newRow("Change hold") << "cmdChangeHold" << false;
        QTest::newRow("Escape") << "escape" << false;
        QTest::newRow("close box") << "close" << false;
    }

    void errorAlertButtons() {
        QFETCH(QString, action);
        QFETCH(bool, drawAnyway);
        MainWindow table;
        TrainerWindows windows(table);
        const AnalysisReport report = holdingReport(3);
        bool checked = false;
        // The handler checks the alert's layout before answering. Which button it presses depends
        // on the row's action.
        whenModalOpens([&](QWidget* dialog) {
            QCOMPARE(dialog->objectName(), QString("frmErrorAlert"));
            QVERIFY(part<QPushButton>(dialog, "cmdDrawAnyway")->isDefault());
            QVERIFY(!part<QPushButton>(dialog, "cmdChangeHold")->isDefault());
            // Hold 3 is mask 0b00001, the A♠ alone; the best hold is 0b00011. lblHolds shows
            // whatever text the alert's last field carries.
            QCOMPARE(shownHold(dialog, "playerHold"), uint8_t{0b00001});
            QCOMPARE(shownHold(dialog, "bestHold"), uint8_t{0b00011});
            QCOMPARE(labelText(dialog, "lblCost"),
                     QString("Drawing now costs 1.85 credits on average for the current bets."));
            QCOMPARE(labelText(dialog, "lblHolds"),
                     QString("You hold Ace alone; best is High Pair"));
            checked = true;
            if (action == "enter")
                QTest::keyClick(dialog, Qt::Key_Return);
            else if (action == "escape")
                QTest::keyClick(dialog, Qt::Key_Escape);
            else if (action == "close")
                dialog->close();
            else
                QTest::mouseClick(part(dialog, qPrintable(action)), Qt::LeftButton);
        });
        // checked guards against a handler that never ran, whose checks then could not have
        // failed.
        const bool answer = windows.askDrawAnyway(
            ErrorAlert{kDealt, &gameWith(false), report.holds[3], report.holds[0],
                       "You hold Ace alone; best is High Pair"});
        QVERIFY(checked);
        QCOMPARE(answer, drawAnyway);
    }

    void statisticsFiguresPerGameAndInTotal() {
        StatisticsTableModel model;
        model.setReport(statisticsReport());
        // Three rows: one per game, then the all-games total.
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.headerData(StatisticsTableModel::bestHoldsColumn, Qt::Horizontal,
                                  Qt::DisplayRole),
                 QVariant("Best holds"));
        QCOMPARE(
            model.headerData(StatisticsTableModel::longRunColumn, Qt::Horizontal, Qt::DisplayRole),
            QVariant("Long run"));
        // Your holds and the best holds of the same deals, side by side; the game's long-run
        // return apart.
        QCOMPARE(rowTexts(model, 0),
                 (QStringList{"Jacks or Better", "12", "180", "171", "165", "95.00%", "97.00%",
                              "98.00%", "2", "1.84", "99.54%"}));
        // With no games the ratios read "-", but the error cost is still written to two places.
        QCOMPARE(rowTexts(model, 1), (QStringList{"Deuces Wild", "0", "0", "0", "0", "-", "-", "-",
                                                  "0", "0.00", "calculating"}));
        QCOMPARE(rowTexts(model, 2), (QStringList{"All games", "12", "180", "171", "165", "95.00%",
                                                  "97.00%", "98.00%", "2", "1.84", "99.54%"}));
        // setRun switches the same model to the all-runs figures without a new report.
        model.setRun(StatisticsTableModel::Run::allRuns);
        // 610 won on 600 bet gives 101.67%; 576.225 and 579.15 on 585 give 98.50% and 99.00%.
        QCOMPARE(rowTexts(model, 0),
                 (QStringList{"Jacks or Better", "40", "600", "610", "585", "101.67%", "98.50%",
                              "99.00%", "5", "6.50", "99.54%"}));
        // 5 won of 20 bet gives 25.00%, and 19.2 and 19.6 on 20 give 96.00% and 98.00%. The long
        // run is still unknown.
        QCOMPARE(rowTexts(model, 1), (QStringList{"Deuces Wild", "4", "20", "5", "20", "25.00%",
                                                  "96.00%", "98.00%", "1", "0.25", "calculating"}));
        // 615/620 = 99.19%, 595.425/605 = 98.42% and 598.75/605 = 98.97%. The total's long run
        // reads "calculating" here, where the this-run total showed 99.54%.
        QCOMPARE(rowTexts(model, 2), (QStringList{"All games", "44", "620", "615", "605", "99.19%",
                                                  "98.42%", "98.97%", "6", "6.75", "calculating"}));

        // An empty report still yields one all-games row, with zeros and "-".
        model.setReport(StatisticsReport{});
        QCOMPARE(rowTexts(model, 0),
                 (QStringList{"All games", "0", "0", "0", "0", "-", "-", "-", "0", "0.00", "-"}));
    }

    void statisticsWindowShowsTheChosenRunAndGame() {
        MainWindow table;
        TrainerWindows windows(table);
        StatisticsReport report = statisticsReport();
        // Only this run carries a swing. After switching to all runs, the label shows the words
        // for a default swing.
        report.games[0].thisRun.swing = {12, 171, 160.05, 400};
        windows.statisticsChanged(report);
        windows.toggle(TrainerWindow::statistics);
        const QWidget* window = part(&table, "frmStatistics");
        QVERIFY(window->isVisible());
        auto* figures = part<QTableView>(window, "statisticsTable");
        QCOMPARE(figures->model()->index(0, 1).data().toString(), QString("12"));
        QCOMPARE(labelText(window, "lblSwing"),
                 "Jacks or Better: " +
                     QString::fromStdString(swingWords(report.games[0].thisRun.swing)));

        QTest::mouseClick(part(window, "cmdAllRuns"), Qt::LeftButton);
        QCOMPARE(figures->model()->index(0, 1).data().toString(), QString("40"));
        QCOMPARE(labelText(window, "lblSwing"),
                 "Jacks or Better: " + QString::fromStdString(swingWords({})));

        QCOMPARE(labelText(window, "lblFinalHands"), QString("Final hands: Jacks or Better"));
        const auto* hands = part<QTableWidget>(window, "finalHandsTable");
        // The final hands rows follow the all-runs list. A hand absent this run gets 0, and the
        // empty name reads "No win": 9 this run, 30 in all.
        QCOMPARE(hands->rowCount(), 4);
        const QStringList expected[] = {{"Royal Flush", "0", "1"},
                                        {"Full House", "1", "3"},
                                        {"Two Pair", "2", "6"},
                                        {"No win", "9", "30"}};
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 3; ++column)
                QCOMPARE(hands->item(row, column)->text(), expected[row][column]);
        }

        // Choosing the total row empties the final hands table, which only shows one game, and the
        // swing label names all games.
        figures->setCurrentIndex(figures->model()->index(2, 0));
        QCOMPARE(labelText(window, "lblFinalHands"), QString("Final hands: choose a game above"));
        QCOMPARE(hands->rowCount(), 0);
        QVERIFY(labelText(window, "lblSwing").startsWith("All games: "));

        // New figures keep the run and the game chosen.
        figures->setCurrentIndex(figures->model()->index(1, 0));
        // Only Deuces Wild's all-runs game count changes, to 5. The selection stays on row 1, and
        // the table shows the new count without the player choosing again.
        StatisticsReport later = statisticsReport();
        later.games[1].allRuns.games = 5;
        windows.statisticsChanged(later);
        QCOMPARE(figures->currentIndex().row(), 1);
        QCOMPARE(figures->model()->index(1, 1).data().toString(), QString("5"));
        QCOMPARE(labelText(window, "lblFinalHands"), QString("Final hands: Deuces Wild"));
    }

    // The line that decides the hand on the table is highlighted and scrolled into view, and the
    // highlight moves with the next deal.
    void strategyHighlightFollowsTheDeal() {
        ShownTable shown;
        StrategyReport report;
        report.gameName = "Jacks or Better";
        report.stage = StrategyReport::Stage::ready;
        report.chartReturn = 0.995435;
        report.optimalReturn = 0.995439;
        // Forty lines make the table taller than its view, so scrolling can be checked.
        for (int line = 1; line <= 40; ++line)
            report.lines.push_back({line, "Line " + std::to_string(line), 0.01, 0.5, 0.75});
        report.dealLine = 35;
        shown.windows->strategyChanged(report);
        QWidget* window = shown.open(TrainerWindow::strategy);
        auto* lines = part<QTableView>(window, "lineTable");
        // A line counts as highlighted when its second column returns any background value; other
        // cells return an invalid QVariant.
        const auto highlighted = [&](int row) {
            return lines->model()->index(row, 1).data(Qt::BackgroundRole).isValid();
        };
        // A row is in view only when its whole cell lies inside the viewport.
        const auto inView = [&](int row) {
            return lines->viewport()->rect().contains(
                lines->visualRect(lines->model()->index(row, 1)));
        };
        QVERIFY(highlighted(35));
        QVERIFY(inView(35));
        // Row 0 being out of view proves that the table scrolled to row 35, not just marked it.
        QVERIFY(!inView(0));
        // No note was set, so the note label stays hidden.
        QVERIFY(!part(window, "lblNote")->isVisible());

        report.dealLine = 2;
        report.bestPlayNote = "Best play here: Four to a Flush (line 14)";
        shown.windows->strategyChanged(report);
        QVERIFY(highlighted(2));
        QVERIFY(!highlighted(35));
        QVERIFY(inView(2));
        QCOMPARE(labelText(window, "lblNote"), QString::fromStdString(report.bestPlayNote));
        QVERIFY(part(window, "lblNote")->isVisible());

        // With no deal line, no row is highlighted.
        report.dealLine.reset();
        shown.windows->strategyChanged(report);
        for (int row = 0; row < lines->model()->rowCount(); ++row)
            QVERIFY(!highlighted(row));
    }

    // The trainer works out the returns these windows show only while they show.
    void windowsTellTheTrainerWhileTheyShow() {
        MainWindow table;
        TrainerWindows windows(table);
        // Gone before the windows, as in the game.
        RecordingTrainerCommands commands;
        windows.connectCommands(commands);
        // Each toggle flips a window. Closing statistics through its own close reports
        // statisticsClosed just as a toggle would, and the next toggle opens it again.
        windows.toggle(TrainerWindow::analysis);
        windows.toggle(TrainerWindow::statistics);
        windows.toggle(TrainerWindow::analysis);
        part(&table, "frmStatistics")->close();
        windows.toggle(TrainerWindow::statistics);
        windows.toggle(TrainerWindow::strategy);
        windows.toggle(TrainerWindow::strategy);
        QCOMPARE(
            commands.calls,
            (QStringList{"analysisOpened", "statisticsOpened", "analysisClosed", "statisticsClosed",
                         "statisticsOpened", "strategyOpened", "strategyClosed"}));
    }

    // The widest texts: every game's return still calculating, the total's too (all runs).
    void statisticsCellsShowTheirWholeText() {
        MainWindow table;
        TrainerWindows windows(table);
        StatisticsReport report = statisticsReport();
        // With Jacks or Better's return unknown too, every long-run cell reads "calculating".
        report.games[0].bestReturn.reset();
        windows.statisticsChanged(report);
        windows.toggle(TrainerWindow::statistics);
        const QWidget* window = part(&table, "frmStatistics");
        // All runs is chosen so the total's long-run cell also reads "calculating", the widest
        // text that column takes.
        QTest::mouseClick(part(window, "cmdAllRuns"), Qt::LeftButton);
        QAbstractItemView* figures = part<QTableView>(window, "statisticsTable");
        const QAbstractItemModel& model = *figures->model();
        QCOMPARE(model.index(2, StatisticsTableModel::longRunColumn).data().toString(),
                 QString("calculating"));
        for (int column = 0; column < model.columnCount(); ++column) {
            // sizeHintForColumn is public in QAbstractItemView but protected in QTableView, hence
            // the base pointer. columnWidth needs the QTableView. The failure message names the
            // column.
            QVERIFY2(figures->sizeHintForColumn(column) <=
                         static_cast<QTableView*>(figures)->columnWidth(column),
                     qPrintable(model.headerData(column, Qt::Horizontal).toString()));
        }
    }

    // Rows of games played by the player's own tables follow the eight games: every row stays in
    // view, the total's too, with its whole name.
    void statisticsShowEveryRowWhole() {
        MainWindow table;
        TrainerWindows windows(table);
        StatisticsReport report = statisticsReport();
        // Copies the last game until there are as many rows as kGames, then adds two rows with
        // long table names. With the total row, that makes kGames.size() + 3 rows.
        while (report.games.size() < kGames.size())
            report.games.push_back(report.games.back());
        for (const char* name : {"Jacks or Better (A table name of forty characters, long!!)",
                                 "Deuces Wild (Full pay)"})
            report.games.push_back({name, 0.97, report.games[0].thisRun, report.games[0].allRuns});
        windows.statisticsChanged(report);
        windows.toggle(TrainerWindow::statistics);
        auto* figures = part<QTableView>(part(&table, "frmStatistics"), "statisticsTable");
        const QAbstractItemView* view = figures;
        const int rows = figures->model()->rowCount();
        QCOMPARE(rows, static_cast<int>(kGames.size()) + 3);
        // The total row's long-run cell, bottom right, lies inside the viewport, so no scrolling
        // is needed to see it.
        QVERIFY(figures->viewport()->rect().contains(figures->visualRect(
            figures->model()->index(rows - 1, StatisticsTableModel::longRunColumn))));
        QVERIFY(view->sizeHintForColumn(StatisticsTableModel::gameColumn) <=
                figures->columnWidth(StatisticsTableModel::gameColumn));
    }

    void statisticsResetNeedsConfirmation_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("calls");
        // Only pressing Reset sends resetStatistics. Cancel and Return, which takes the box's
        // default, leave just the statisticsOpened call.
        QTest::newRow("Reset") << "Reset" << QStringList{"statisticsOpened", "resetStatistics"};
        QTest::newRow("Cancel") << "Cancel" << QStringList{"statisticsOpened"};
        QTest::newRow("Enter takes the default") << "" << QStringList{"statisticsOpened"};
    }

    void statisticsResetNeedsConfirmation() {
        QFETCH(QString, answer);
        QFETCH(QStringList, calls);
        MainWindow table;
        TrainerWindows windows(table);
        RecordingTrainerCommands commands;
        windows.connectCommands(commands);
        windows.toggle(TrainerWindow::statistics);
        QString question;
        whenModalOpens([&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QVERIFY(box);
            question = box->text();
            if (answer.isEmpty()) {
                QTest::keyClick(box, Qt::Key_Return);
                return;
            }
            // Clicks the button whose text matches the row's answer.
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == answer)
                    button->click();
            }
        });
        QTest::mouseClick(part(part(&table, "frmStatistics"), "cmdResetStatistics"),
                          Qt::LeftButton);
        QCOMPARE(question, QString("Set every figure, of this run and of all runs, to zero, and "
                                   "forget every logged mistake?\nThis cannot be undone."));
        QCOMPARE(commands.calls, calls);
    }

    void hintMarksFrameTheCardsToKeep() {
        MainWindow table;
        TrainerWindows windows(table);
        table.show();
        // 0b01001 sets bits 0 and 3, so the first and fourth cards get marks.
        windows.showHint(0b01001);
        for (int position = 0; position < 5; ++position) {
            const bool marked = position == 0 || position == 3;
            QWidget* card = table.hand1Cards()[position];
            const auto* mark = table.findChild<QWidget*>(QString("hintMark_%1").arg(position));
            // A position with no mark widget counts the same as one whose mark is hidden.
            QCOMPARE(mark && mark->isVisible(), marked);
            if (!marked)
                continue;
            QVERIFY(mark->geometry().contains(card->geometry()));
            // Each mark encloses its card and lets clicks pass through to it.
            QVERIFY(mark->testAttribute(Qt::WA_TransparentForMouseEvents));
            // Between the card and its HOLD marker in the stack.
            const QObjectList& stack = table.children();
            QVERIFY(stack.indexOf(mark) > stack.indexOf(card));
            QVERIFY(stack.indexOf(mark) < stack.indexOf(table.holdMarkers()[position]));
        }
        // A new mask moves the marks: 0b00100 marks the third card alone.
        windows.showHint(0b00100);
        QVERIFY(!table.findChild<QWidget*>("hintMark_0")->isVisible());
        QVERIFY(table.findChild<QWidget*>("hintMark_2")->isVisible());
        windows.hideHint();
        for (QWidget* mark : table.findChildren<QWidget*>(QRegularExpression("^hintMark_")))
            QVERIFY(!mark->isVisible());
    }

    void hintToDrawFiveIsANoteAcrossHandOne() {
        MainWindow table;
        TrainerWindows windows(table);
        table.show();
        // The note is created only the first time it is needed.
        QVERIFY2(!table.findChild<QWidget*>("hintDrawFive"), "made when first shown");
        // A mask of 0 means draw all five, so a note appears instead of card marks, and no mark
        // widget is made.
        windows.showHint(0);
        auto* note = part<QLabel>(&table, "hintDrawFive");
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QString("Best play: draw all five"));
        QVERIFY(note->testAttribute(Qt::WA_TransparentForMouseEvents));
        const QRect row =
            table.hand1Cards()[0]->geometry().united(table.hand1Cards()[4]->geometry());
        // The note lies within the band from the first card to the last, and is stacked above the
        // last card.
        QVERIFY(row.contains(note->geometry()));
        const QObjectList& stack = table.children();
        QVERIFY(stack.indexOf(note) > stack.indexOf(table.hand1Cards()[4]));
        QVERIFY(table.findChildren<QWidget*>(QRegularExpression("^hintMark_")).isEmpty());

        // Any held card swaps the note for marks. Mask 0 swaps them back, and hideHint hides the
        // note.
        windows.showHint(0b00001);
        QVERIFY(!note->isVisible());
        QVERIFY(part(&table, "hintMark_0")->isVisible());
        windows.showHint(0);
        QVERIFY(note->isVisible());
        QVERIFY(!part(&table, "hintMark_0")->isVisible());
        windows.hideHint();
        QVERIFY(!note->isVisible());
    }

    // The place goes to the trainer once the window rests, relative to the table, and the window
    // opens there again.
    void aMovedWindowOpensWhereThePlayerLeftIt() {
        // A table at (40, 30) makes the table-relative offset differ from the screen position.
        ShownTable shown(QPoint(40, 30));
        QWidget* window = shown.open(TrainerWindow::analysis);
        // Waits 700 ms, so any place call that opening alone would cause has had time to arrive.
        QTest::qWait(700);
        // Opening it is no move of the player's.
        QCOMPARE(shown.commands.calls, QStringList{"analysisOpened"});

        // Two quick moves give one place call, with the final position, once the window rests.
        // QTRY_COMPARE polls until that call arrives or times out.
        window->move(80, 0);
        window->move(100, 0);
        const QString placed = shown.placeCall(TrainerWindow::analysis, {100, 0});
        // Once, when it rests.
        QTRY_COMPARE(shown.commands.calls, (QStringList{"analysisOpened", placed}));
        // Closing after the place was told adds no second setWindowPlace, and reopening puts the
        // window back at (100, 0).
        shown.windows->toggle(TrainerWindow::analysis);
        QVERIFY(!window->isVisible());
        shown.windows->toggle(TrainerWindow::analysis);
        QCOMPARE(window->pos(), QPoint(100, 0));
        QCOMPARE(shown.commands.calls,
                 (QStringList{"analysisOpened", placed, "analysisClosed", "analysisOpened"}));
    }

    void closingAMovedWindowTellsItsPlaceAtOnce() {
        ShownTable shown;
        QWidget* window = shown.open(TrainerWindow::statistics);
        // QTRY waits until the move has taken effect. A close before the window rests then tells
        // the place at once, after statisticsClosed.
        window->move(10, 0);
        QTRY_COMPARE(window->pos(), QPoint(10, 0));
        window->close();
        QCOMPARE(shown.commands.calls,
                 (QStringList{"statisticsOpened", "statisticsClosed",
                              shown.placeCall(TrainerWindow::statistics, {10, 0})}));
    }

    // The game's end takes the windows with it: the trainer may have gone by then, so a move not
    // yet reported is not reported.
    void windowsThatGoWithTheGameReportNothing() {
        ShownTable shown;
        QWidget* window = shown.open(TrainerWindow::analysis);
        window->move(30, 0);
        QTRY_COMPARE(window->pos(), QPoint(30, 0));
        // Destroying the trainer windows while a move is untold sends nothing more: no place and
        // no closed call.
        shown.windows.reset();
        QCOMPARE(shown.commands.calls, QStringList{"analysisOpened"});
    }

    // A place from an earlier run is taken from the table where it is now, and kept on the
    // screen.
    void aRememberedPlaceFollowsTheTableAndStaysOnTheScreen() {
        ShownTable shown(QPoint(40, 30));
        const QPoint corner = shown.table.frameGeometry().topLeft();
        // places[0] is the remembered place of the analysis window. It is set relative to the
        // table's frame so that the window lands at (100, 0) on the screen.
        shown.commands.places[0] = WindowPlace{100 - corner.x(), -corner.y()};
        QWidget* window = shown.open(TrainerWindow::analysis);
        QCOMPARE(window->pos(), QPoint(100, 0));

        shown.windows->toggle(TrainerWindow::analysis);
        // A place far right of and above the screen is pulled back. The frame's right edge meets
        // the available area's right edge, and its top meets the area's top.
        shown.commands.places[0] = WindowPlace{5000, -300};
        shown.windows->toggle(TrainerWindow::analysis);
        const QRect screen = shown.table.screen()->availableGeometry();
        QCOMPARE(window->pos(),
                 QPoint(screen.right() + 1 - window->frameGeometry().width(), screen.top()));
    }

    // A hand from the mistake list opens the hand analyser on its game, bets and cards, in front
    // and on the analyser's page rather than the drill's; the trainer is told nothing, and a second
    // hand replaces the first in the same window.
    void aStudiedHandOpensInTheHandAnalyser() {
        ShownTable shown;
        shown.windows->analyseHand({kGameDeucesWild, "Standard", kDealt, {1, 2, 3}, 0b00011});
        // A hand asked for before connectHandAnalyser is dropped, and no analyser window is made.
        QVERIFY2(!shown.table.findChild<QWidget*>("frmHandAnalyser"), "not before it is connected");
        shown.windows->connectHandAnalyser(handAnalysingWithoutTables(&shown.table));
        shown.windows->analyseHand({kGameDeucesWild, "Standard", kDealt, {1, 2, 3}, 0b00011});
        auto* analyser = part(&shown.table, "frmHandAnalyser");
        QVERIFY(QTest::qWaitForWindowExposed(analyser));
        QCOMPARE(part<QComboBox>(analyser, "cmbGame")->currentText(), QString("Deuces Wild"));
        // Bets of 1, 2 and 3 read as a list of credits. The equal bets 5, 5, 5 below read as "5
        // credits a hand".
        QCOMPARE(part<QComboBox>(analyser, "cmbBet")->currentText(), QString("1, 2 and 3 credits"));
        QCOMPARE(part<QLineEdit>(analyser, "edtHand")->text(), QString("As Ks 5h 7d 2s"));
        auto* pages = part<QTabWidget>(analyser, "pages");
        QCOMPARE(pages->tabText(1), QString("Drill"));
        pages->setCurrentIndex(1);

        // The second hand reuses the one analyser window and returns it to the first page. The
        // name it carries is quoted in the note.
        shown.windows->analyseHand({kGameJacksOrBetter, "Gone", kDealt, {5, 5, 5}, 0});
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(shown.table.findChildren<QWidget*>("frmHandAnalyser").size(), 1);
        QCOMPARE(part<QComboBox>(analyser, "cmbBet")->currentText(), QString("5 credits a hand"));
        QVERIFY(labelText(analyser, "lblNote").contains("Gone"));
        // Opening the analyser sends the trainer no command.
        QCOMPARE(shown.commands.calls, QStringList{});
    }

    void messagesGoToAMessageBox() {
        MainWindow table;
        TrainerWindows windows(table);
        MessageRecorder messages;
        // The text reaches the message box unchanged, its \r\n included.
        windows.showMessage("The statistics could not be saved.\r\nCheck the disk.");
        QCOMPARE(messages.messages(),
                 QStringList{"The statistics could not be saved.\r\nCheck the disk."});
    }

    // Screens of three widths with the table in a corner or in the middle, and the two windows
    // at their sizes with a frame like the table's. Where every place covers something, none on
    // the screen covers less.
    void windowPlacementOnCommonScreens_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("table");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<int>("cardsCovered");
        QTest::addColumn<bool>("payTableCovered");
        const QSize analysis(451, 639);
        const QSize statistics(776, 647);
        const QRect wide(0, 0, 1920, 1080);
        QTest::newRow("1920: analysis right of the table")
            << wide << QPoint(0, 0) << analysis << QPoint(831, 0) << 0 << false;
        QTest::newRow("1920: statistics right of the table")
            << wide << QPoint(0, 0) << statistics << QPoint(831, 0) << 0 << false;
        QTest::newRow("1920, table in the middle: analysis left of it")
            << wide << QPoint(1000, 200) << analysis << QPoint(541, 200) << 0 << false;
        QTest::newRow("1920 x 1500, table in the middle: statistics below it")
            << QRect(0, 0, 1920, 1500) << QPoint(548, 200) << statistics << QPoint(548, 846) << 0
            << false;
        QTest::newRow("1920 x 1440, table in the middle: statistics over the table's foot")
            << QRect(0, 0, 1920, 1440) << QPoint(548, 200) << statistics << QPoint(1144, 793) << 0
            << false;
        QTest::newRow("1280: analysis against the right edge, clear of the table")
            << QRect(0, 0, 1280, 1024) << QPoint(0, 0) << analysis << QPoint(829, 0) << 0 << false;
        QTest::newRow("1280: statistics over the edges of the last cards and the pay table")
            << QRect(0, 0, 1280, 1024) << QPoint(0, 0) << statistics << QPoint(504, 377) << 2
            << true;
        QTest::newRow("1280 x 800: statistics") << QRect(0, 0, 1280, 800) << QPoint(0, 0)
                                                << statistics << QPoint(504, 153) << 3 << true;
        QTest::newRow("1024: analysis over the pay table's foot")
            << QRect(0, 0, 1024, 768) << QPoint(0, 0) << analysis << QPoint(573, 129) << 0 << true;
        QTest::newRow("1024: statistics") << QRect(0, 0, 1024, 768) << QPoint(0, 0) << statistics
                                          << QPoint(248, 121) << 9 << true;
    }

    void windowPlacementOnCommonScreens() {
        QFETCH(QRect, screen);
        QFETCH(QPoint, table);
        QFETCH(QSize, size);
        QFETCH(QPoint, position);
        QFETCH(int, cardsCovered);
        QFETCH(bool, payTableCovered);
        MainWindow window;
        // The table's frame: a one-pixel border and a title bar 29 pixels high.
        const QRect frame(table, window.size() + QSize(2, 31));
        // partsInSight gives rectangles in the table's own coordinates. Shifting them by the
        // table's corner plus (1, 30) puts them on the screen inside the border, below the title
        // bar.
        std::vector<QRect> parts = window.partsInSight();
        for (QRect& part : parts)
            part.translate(table + QPoint(1, 30));
        // Sums, in 64 bits, the area of each part that lies under a window placed at that
        // rectangle.
        auto coveredBy = [&parts](const QRect& placed) {
            int64_t area = 0;
            for (const QRect& part : parts) {
                const QRect under = part.intersected(placed);
                area += under.isEmpty() ? 0 : int64_t{under.width()} * under.height();
            }
            return area;
        };

        const QPoint placed = placeWindow(screen, frame, parts, size);
        QCOMPARE(placed, position);
        QVERIFY(screen.contains(QRect(placed, size)));
        // Every part but the last is a card; the last is the pay table.
        const auto cards = std::count_if(parts.begin(), parts.end() - 1, [&](const QRect& card) {
            return card.intersects(QRect(placed, size));
        });
        QCOMPARE(cards, cardsCovered);
        QCOMPARE(parts.back().intersects(QRect(placed, size)), payTableCovered);
        const int64_t covered = coveredBy(QRect(placed, size));
        if (covered == 0)
            return;
        // Tries every position where the whole window fits on the screen and checks that none
        // covers less than the chosen one. For 776 × 647 on 1024 × 768 that is 249 × 122 = 30378
        // positions. A placement covering nothing returns earlier.
        for (int top = screen.top(); top + size.height() <= screen.bottom() + 1; ++top) {
            for (int left = screen.left(); left + size.width() <= screen.right() + 1; ++left)
                QVERIFY(coveredBy(QRect(QPoint(left, top), size)) >= covered);
        }
    }

    void windowPlacementKeepsToTheScreen_data() {
        QTest::addColumn<QRect>("table");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("position");
        // The window goes 8 pixels right of the table: 100 + 830 + 8 = 938.
        QTest::newRow("right of the table")
            << QRect(100, 50, 830, 640) << QSize(460, 680) << QPoint(938, 50);
        // There is no room on the right, so it goes 8 pixels left: 1000 − 8 − 460 = 532.
        QTest::newRow("left when the right is too narrow")
            << QRect(1000, 50, 830, 640) << QSize(460, 680) << QPoint(532, 50);
        // The top is moved up so the bottom fits: 1080 − 680 = 400.
        QTest::newRow("moved up to stay on the screen")
            << QRect(100, 700, 830, 300) << QSize(460, 680) << QPoint(938, 400);
        // A window taller than the screen keeps its top at 0.
        QTest::newRow("never above the screen")
            << QRect(100, 10, 830, 640) << QSize(460, 1200) << QPoint(938, 0);
        // Neither side fits 1300 pixels, so it goes 8 pixels below, at 308. Its left edge moves in
        // so the right edge fits: 1920 − 1300 = 620.
        QTest::newRow("below, moved left to stay on the screen")
            << QRect(700, 0, 1000, 300) << QSize(1300, 680) << QPoint(620, 308);
    }

    void windowPlacementKeepsToTheScreen() {
        QFETCH(QRect, table);
        QFETCH(QSize, size);
        QFETCH(QPoint, position);
        QCOMPARE(placeWindow(QRect(0, 0, 1920, 1080), table, {}, size), position);
    }

    void keptOnScreenMovesAWindowBackOntoTheScreen() {
        const QRect screen(0, 0, 1280, 800);
        // (1100, −40) at width 400 moves to 1280 − 400 = 880 and down to 0. (−300, 500) moves to x
        // 0 and y 800 − 600 = 200. A window larger than the screen keeps its corner at the
        // screen's corner.
        QCOMPARE(keptOnScreen({100, 100}, {400, 600}, screen), QPoint(100, 100));
        QCOMPARE(keptOnScreen({1100, -40}, {400, 600}, screen), QPoint(880, 0));
        QCOMPARE(keptOnScreen({-300, 500}, {400, 600}, screen), QPoint(0, 200));
        QCOMPARE(keptOnScreen({200, 200}, {1400, 900}, screen), QPoint(0, 0));
    }
};

// QTEST_MAIN builds main with the application object and runs every slot. The moc include compiles
// the meta-object code of the Q_OBJECT class defined in this file.
QTEST_MAIN(TrainerWindowsTest)
#include "trainer_windows_test.moc"
