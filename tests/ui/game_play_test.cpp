// Whole games played through the window with the real game rules, by mouse and keyboard: bets,
// holds, the draw with its banners and payouts, the game selector, Speed, the reset dialog and
// the About dialog. Settings live in a temporary folder; sounds are recorded, not played.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>

#include "analysis/game_tables.h"
#include "analysis/hold_values.h"
#include "control/game_globals.h"
#include "control/settings/ini_settings_store.h"
#include "control/settings/settings_writer.h"
#include "control/stored_values.h"
#include "core/dealer.h"
#include "core/games.h"
#include "eval/hand_evaluator.h"
#include "eval/hand_names.h"
#include "pay/cashier.h"
#include "pay/standard_games.h"
#include "ui/game_program.h"
#include "ui/picture_file.h"
#include "ui/post_to.h"
#include "ui/trainer/hold_table_model.h"
#include "ui_test_support.h"

namespace {

class RecordingSounds : public ISoundManager {
public:
    explicit RecordingSounds(QStringList& requests) : m_requests(requests) {}
    void pumpTheJam(std::string_view eventName) override {
        m_requests << QString::fromStdString(std::string(eventName));
    }
    void setPlayStatus(bool) override {}

private:
    QStringList& m_requests;
};

QImage picture(const std::string& relativePath) {
    return loadPicture(relativePath).toImage();
}

QImage cardFace(int16_t code) {
    return picture("Cards/" + cardTable[code].toString() + ".gif");
}

// What the rules make of a game of Jacks or Better with five credits on each hand, dealt and
// drawn from a seeded generator.
struct ExpectedGame {
    Hand dealt{};
    std::array<Hand, 3> drawn{};
    std::array<std::string, 3> names;
    int totalWin = 0;
};

ExpectedGame playByTheRules(uint64_t seed, const HoldFlags& discard) {
    ExpectedGame game;
    seedRandomCard(seed);
    const Game& rules = *findStandardGame(kGameJacksOrBetter);
    cDealer dealer;
    dealer.dealCards(rules.deckMax());
    game.dealt = dealer.m_hand1;
    dealer.m_discard = discard;
    dealer.drawCards(rules.deckMax());
    game.drawn = {dealer.m_hand1, dealer.m_hand2, dealer.m_hand3};
    cHandEvaluator evaluator;
    evaluator.HE_Initialize();
    const cCashier cashier;
    for (int hand = 0; hand < 3; ++hand) {
        Hand cards = game.drawn[hand];
        const PayClass payClass =
            evaluator.evaluateHand(std::span<int16_t, 5>(cards.data(), 5), rules);
        game.names[hand] = handName(rules.handOf(payClass));
        game.totalWin += cashier.payout(payClass, 5, rules);
    }
    return game;
}

constexpr uint64_t kSeed = 41;  // holding positions 0 and 3 wins hands 1 and 2, loses hand 3

// The hold the exact analysis ranks first for five cards of Jacks or Better.
uint8_t bestHoldOfJacksOrBetter(const Hand& dealt) {
    const GameTables tables(*findStandardGame(kGameJacksOrBetter), 2);
    return rankHolds(tables, {dealt[0], dealt[1], dealt[2], dealt[3], dealt[4]})[0].heldMask;
}

// The held mask of the analysis window's row that is the player's hold.
int playersHold(const QAbstractItemModel& holds) {
    for (int row = 0; row < holds.rowCount(); ++row) {
        if (holds.index(row, 0).data(HoldTableModel::playerRole).toBool())
            return holds.index(row, 0).data(HoldTableModel::heldMaskRole).toInt();
    }
    return -1;
}

constexpr int kTablesTimeout = 60000;  // ms: far beyond a table build

}  // namespace

class GamePlayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useBuildAssets(); }

    void init() {
        QVERIFY(m_settingsFolder.emplace().isValid());
        m_files.emplace(m_settingsFolder->path().toStdString());
        m_store.emplace(*m_files, postTo(this));
        m_sounds.clear();
        m_messages.emplace();
        m_game.emplace(*m_store, [this] { return std::make_unique<RecordingSounds>(m_sounds); });
        QVERIFY(m_game->start());
        QVERIFY(QTest::qWaitForWindowActive(&m_game->window()));
        click("cmdSpeed");  // no pauses between cards
        QCOMPARE(text("cmdSpeed"), QString("Speed >>>"));
    }

    void cleanup() {
        m_game->window().close();
        m_game.reset();
        m_messages.reset();
        m_store.reset();
        m_files.reset();
        m_settingsFolder.reset();
    }

    void firstStartShowsTheDefaults() {
        QCOMPARE(text("lblCredits"), QString("80"));
        QCOMPARE(text("lblLastWin"), QString(" - "));
        QCOMPARE(control<QComboBox>("cboPlaySounds")->currentText(), QString("1 - Little"));
        QCOMPARE(control<QComboBox>("cboPlaySounds")->count(), 6);
        QVERIFY(!control("cmdDeal")->isEnabled());
        QCOMPARE(shown("picPayTable"), picture("PayTables/JacksOrBetterPays/1pay.gif"));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(shown(QString("hand3_%1").arg(i)), picture("Cards/back.gif"));
            QVERIFY(!control(QString("cmdHold_%1").arg(i))->isEnabled());
            QVERIFY(!control(QString("picHold_%1").arg(i))->isVisible());
        }
        QVERIFY(m_sounds.contains("startup"));
    }

    void wholeGameByMouse() {
        const ExpectedGame expected = playByTheRules(kSeed, {false, true, true, false, true});
        QVERIFY(!expected.names[0].empty() && expected.names[2].empty());

        seedRandomCard(kSeed);
        click("cmdMaxBet");
        QCOMPARE(text("lblCredits"), QString("65"));
        QCOMPARE(text("lblBet"), QString("15"));
        QCOMPARE(text("lblHand1Bet"), QString("5"));
        QCOMPARE(shown("picPayTable"), picture("PayTables/JacksOrBetterPays/5pay.gif"));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(shown(QString("hand1_%1").arg(i)), cardFace(expected.dealt[i]));
            QCOMPARE(shown(QString("hand2_%1").arg(i)), picture("Cards/back.gif"));
        }
        QVERIFY(!control("picJacksOrBetter")->isEnabled());
        QVERIFY(!control("cmdCashOut")->isEnabled());

        click("hand1_0");
        click("cmdHold_3");
        for (int held : {0, 3}) {
            QVERIFY(control(QString("picHold_%1").arg(held))->isVisible());
            QCOMPARE(shown(QString("hand2_%1").arg(held)), cardFace(expected.dealt[held]));
            QCOMPARE(shown(QString("hand3_%1").arg(held)), cardFace(expected.dealt[held]));
        }
        QVERIFY(!control("picHold_1")->isVisible());

        click("cmdDeal");
        const char* rows[] = {"hand1", "hand2", "hand3"};
        const char* banners[] = {"hand1Results", "hand2Results", "hand3Results"};
        for (int hand = 0; hand < 3; ++hand) {
            for (int i = 0; i < 5; ++i) {
                QCOMPARE(shown(QString("%1_%2").arg(rows[hand]).arg(i)),
                         cardFace(expected.drawn[hand][i]));
            }
            const bool won = !expected.names[hand].empty();
            QCOMPARE(control(banners[hand])->isVisible(), won);
            if (won)
                QCOMPARE(shown(banners[hand]), picture("Cards/" + expected.names[hand] + ".gif"));
        }
        QCOMPARE(text("lblLastWin"), QString::number(expected.totalWin));
        QCOMPARE(text("lblCredits"), QString::number(65 + expected.totalWin));
        QCOMPARE(text("lblBet"), QString("15"));  // the last game's bets stay shown
        QVERIFY(!control("cmdDeal")->isEnabled());
        QVERIFY(control("picJacksOrBetter")->isEnabled());
        QVERIFY(!control("cmdHold_0")->isEnabled());
        QVERIFY(control("picHold_0")->isVisible());  // markers stay until the next game

        click("cmdBetOne");
        QCOMPARE(text("lblCredits"), QString::number(64 + expected.totalWin));
        QCOMPARE(shown("hand1_0"), picture("Cards/back.gif"));
        QVERIFY(!control("hand1Results")->isVisible());
        QVERIFY(!control("picHold_0")->isVisible());
    }

    void clickingCardsOutsideAGameHoldsNothing() {
        click("hand1_2");
        QVERIFY(!control("picHold_2")->isVisible());
        click("cmdBetOne");
        click("hand1_2");
        QVERIFY(!control("picHold_2")->isVisible());
    }

    void onlyRowsWithABetShowTheirCards() {
        click("cmdBetOne");
        click("cmdDeal");
        click("hand1_1");
        QVERIFY(control("picHold_1")->isVisible());
        QCOMPARE(shown("hand2_1"), picture("Cards/back.gif"));
        click("cmdDeal");
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(shown(QString("hand2_%1").arg(i)), picture("Cards/back.gif"));
            QCOMPARE(shown(QString("hand3_%1").arg(i)), picture("Cards/back.gif"));
        }
        QVERIFY(!control("hand2Results")->isVisible());
        QVERIFY(!control("hand3Results")->isVisible());
    }

    void speedCaptionsCycle() {
        QStringList captions;
        for (int i = 0; i < 3; ++i) {
            click("cmdSpeed");
            captions << text("cmdSpeed");
        }
        QCOMPARE(captions, (QStringList{"Speed >    ", "Speed >>   ", "Speed >>>"}));
    }

    void tabReachesTheHiddenTestButton() {
        QWidget* window = &m_game->window();
        for (int presses = 0; presses < 20 && QApplication::focusWidget() != control("cmdTest");
             ++presses) {
            QTest::keyClick(window, Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), control("cmdTest"));
        QTest::keyClick(control("cmdTest"), Qt::Key_Space);
        const int16_t testHand[] = {47, 49, 50, 48, 39};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(shown(QString("hand1_%1").arg(i)), cardFace(testHand[i]));
        }
        QCOMPARE(text("lblCredits"), QString("65"));
    }

    void deucesGamesShowWildDeucesAndTheirPayTables_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("folder");
        QTest::newRow("Deuces Wild") << "picDeucesWild"
                                     << "DeucesWildPays";
        QTest::newRow("Deuces and Joker") << "picDeucesAndJoker"
                                          << "DeucesAndJokerPays";
    }

    void deucesGamesShowWildDeucesAndTheirPayTables() {
        QFETCH(QString, button);
        QFETCH(QString, folder);
        const std::string payTables = "PayTables/" + folder.toStdString() + "/";
        click(button);
        QCOMPARE(shown("picPayTable"), picture(payTables + "1pay.gif"));
        click("cmdTest");
        QCOMPARE(shown("picPayTable"), picture(payTables + "5pay.gif"));
        QCOMPARE(shown("hand1_1"), picture("Cards/16h.gif"));
        QCOMPARE(shown("hand1_3"), picture("Cards/16s.gif"));
        for (const char* held : {"hand1_1", "hand1_2", "cmdHold_3"})
            click(held);
        click("cmdDeal");
        for (const char* banner : {"hand1Results", "hand2Results", "hand3Results"}) {
            QVERIFY2(control(banner)->isVisible(), banner);  // three wild deuces always win
        }

        click("picJacksOrBetter");
        QCOMPARE(shown("picPayTable"), picture("PayTables/JacksOrBetterPays/1pay.gif"));
        QCOMPARE(shown("hand1_1"), picture("Cards/16h.gif"));  // shown cards keep their face
        click("cmdTest");
        QCOMPARE(shown("hand1_1"), picture("Cards/2h.gif"));
        QCOMPARE(shown("hand1_3"), picture("Cards/2s.gif"));
    }

    void gameButtonsLookPressedWhileHeld() {
        auto* button = control<PictureBox>("picJokerPoker");
        QTest::mousePress(button, Qt::RightButton);
        QCOMPARE(button->picture().toImage(), picture("buttons/JokerPoker-down.gif"));
        QTest::mouseRelease(button, Qt::RightButton);
        QCOMPARE(button->picture().toImage(), picture("buttons/JokerPoker.gif"));
        QCOMPARE(shown("picPayTable"), picture("PayTables/JacksOrBetterPays/1pay.gif"));
    }

    void resetBalance_data() {
        QTest::addColumn<QStringList>("entries");  // each typed into the field, then Enter
        QTest::addColumn<QString>("closedBy");     // what closes the dialog after the entries
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bool>("reset");
        const QString notANumber = "Um... try entering a number!";
        const QString tooHigh =
            "Sorry!  Your balance must remain under 100,000!\r\n   (We gotta draw the line "
            "somewhere!)";
        const QString negative = "     Think positive!     \r\n\r\nStart with a positive number!";
        QTest::newRow("500") << QStringList{"500"} << "OK" << QStringList{} << "500" << true;
        QTest::newRow("0") << QStringList{"0"} << "OK" << QStringList{} << "0" << true;
        QTest::newRow("100000") << QStringList{"100000"} << "OK" << QStringList{tooHigh} << "99999"
                                << true;
        QTest::newRow("letters, nothing, then 42")
            << QStringList{"abc", "", "42"} << "OK" << QStringList{notANumber, notANumber} << "42"
            << true;
        QTest::newRow("-20, then Cancel")
            << QStringList{"-20"} << "Cancel" << QStringList{negative} << "80" << false;
        QTest::newRow("-20, then the close box")
            << QStringList{"-20"} << "close box" << QStringList{negative} << "80" << false;
        QTest::newRow("Cancel") << QStringList{} << "Cancel" << QStringList{} << "80" << false;
    }

    void resetBalance() {
        QFETCH(QStringList, entries);
        QFETCH(QString, closedBy);
        QFETCH(QStringList, messages);
        QFETCH(QString, balance);
        QFETCH(bool, reset);
        bool closed = false;
        whenModalOpens([&](QWidget* dialog) {
            auto* field = findControl<QLineEdit>(dialog, "txtCreds");
            for (const QString& entry : entries) {
                field->clear();
                QTest::keyClicks(field, entry);
                QTest::keyClick(field, Qt::Key_Return);
            }
            if (closedBy == "Cancel") {
                QTest::mouseClick(findControl(dialog, "cmdCancel"), Qt::LeftButton);
            } else if (closedBy == "close box") {
                dialog->close();
            }
            closed = !dialog->isVisible();
        });
        click("cmdReset");
        QVERIFY(closed);
        QCOMPARE(m_messages->messages(), messages);
        QCOMPARE(text("lblCredits"), balance);
        QCOMPARE(m_sounds.contains("reset creds"), reset);
        QVERIFY(m_store->flush());
        QCOMPARE(fileText(stored::kBalance), reset ? balance.toStdString() : "nothing");
    }

    // Cash Out ends the game only once everything handed to the store is in the file: the
    // balance and sound level, and the trainer's figures of the game just played.
    void cashOutLeavesEverySaveInTheFile() {
        click("cmdMaxBet");
        click("cmdDeal");
        const QString balance = text("lblCredits");
        auto* soundList = control<QComboBox>("cboPlaySounds");
        soundList->setCurrentIndex(3);
        emit soundList->activated(3);  // as when the player picks it
        click("cmdCashOut");
        QVERIFY(!m_game->window().isVisible());
        QCOMPARE(fileText(stored::kBalance), balance.toStdString());
        QCOMPARE(fileText(stored::kSoundLevel), std::string("3"));
        QCOMPARE(fileText({stored::kTrainerSection, "333 games", 0}), std::string("1"));
    }

    void maxBetWithoutEnoughCreditsLeadsToTheResetDialog() {
        setBalance("14");
        whenModalOpens([](QWidget* dialog) {
            QTest::keyClicks(findControl(dialog, "txtCreds"), "300");
            QTest::keyClick(findControl(dialog, "txtCreds"), Qt::Key_Return);
        });
        click("cmdMaxBet");
        QCOMPARE(m_messages->messages(),
                 QStringList{"You don't have enough credits!  Time to hit the ATM!\r\n\r\nPlease "
                             "add some funds to your balance."});
        QCOMPARE(text("lblCredits"), QString("300"));
        QVERIFY(!control("cmdDeal")->isEnabled());
        QVERIFY(control("cmdMaxBet")->isEnabled());
    }

    void aboutOpensWithItsSoundAndClosesWithEnter() {
        QString openDialog;
        whenModalOpens([&](QWidget* dialog) {
            openDialog = dialog->windowTitle();
            QTest::keyClick(dialog, Qt::Key_Return);
            QVERIFY(!dialog->isVisible());
        });
        click("cmdAbout");
        QCOMPARE(openDialog, QString("About"));
        QCOMPARE(m_sounds.last(), QString("about"));
        QVERIFY(m_game->window().isVisible());
    }

    // The trainer, wired into the game: the analysis follows the hand and the player's holds, the
    // hint marks the hold the analysis ranks first while the holds change, and both follow the
    // draw.
    void trainerFollowsTheHand() {
        const ExpectedGame expected = playByTheRules(kSeed, {true, true, true, true, true});
        seedRandomCard(kSeed);
        click("cmdMaxBet");
        key(Qt::Key_A);
        auto* holds = control<QTableView>("holdTable");
        QTRY_VERIFY_WITH_TIMEOUT(holds->isVisible(), kTablesTimeout);
        QCOMPARE(holds->model()->rowCount(), 32);
        const uint8_t best = bestHoldOfJacksOrBetter(expected.dealt);
        QCOMPARE(holds->model()->index(0, 0).data(HoldTableModel::heldMaskRole).toInt(), best);
        QCOMPARE(playersHold(*holds->model()), 0);
        QCOMPARE(text("lblGame").left(17), QString("Jacks or Better: "));

        auto marksShow = [this](uint8_t keep) {
            for (int position = 0; position < 5; ++position) {
                const auto* mark =
                    m_game->window().findChild<QWidget*>(QString("hintMark_%1").arg(position));
                QCOMPARE(mark && mark->isVisible(), (keep >> position & 1) != 0);
            }
        };
        key(Qt::Key_H);
        marksShow(best);

        key(Qt::Key_2);
        QVERIFY(control("picHold_1")->isVisible());
        QCOMPARE(playersHold(*holds->model()), 0b00010);
        marksShow(best);

        key(Qt::Key_Return);
        marksShow(0);
        QVERIFY(!control("cmdHold_0")->isEnabled());
        QCOMPARE(text("lblStatus"), QString("The hand is drawn. Bets: 15 credits."));
        QCOMPARE(text("lblPlayerCaption"), QString("You held"));
        QCOMPARE(playersHold(*holds->model()), 0b00010);
    }

    // With the option on, a costly hold stops the draw until the player draws anyway, and the
    // statistics count the game and its error.
    void errorAlertStopsACostlyDraw() {
        m_game->window().findChild<QAction*>("actErrorAlert")->trigger();
        click("cmdMaxBet");
        key(Qt::Key_A);
        auto* holds = control<QTableView>("holdTable");
        QTRY_VERIFY_WITH_TIMEOUT(holds->isVisible(), kTablesTimeout);
        const int worst = holds->model()->index(31, 0).data(HoldTableModel::heldMaskRole).toInt();
        for (int position = 0; position < 5; ++position) {
            if (worst >> position & 1)
                key(static_cast<Qt::Key>(Qt::Key_1 + position));
        }
        QCOMPARE(playersHold(*holds->model()), worst);

        QString alert;
        whenModalOpens([&alert](QWidget* dialog) {
            alert = dialog->objectName();
            QTest::mouseClick(findControl(dialog, "cmdChangeHold"), Qt::LeftButton);
        });
        key(Qt::Key_Return);
        QCOMPARE(alert, QString("frmErrorAlert"));
        QVERIFY(control("cmdHold_0")->isEnabled());  // still awaiting the draw
        QCOMPARE(text("lblLastWin"), QString(" - "));
        backToTheTable();

        alert.clear();
        whenModalOpens([&alert](QWidget* dialog) {
            alert = dialog->objectName();
            QTest::keyClick(dialog, Qt::Key_Return);  // Draw anyway, the default
        });
        key(Qt::Key_Return);
        QCOMPARE(alert, QString("frmErrorAlert"));
        QVERIFY(!control("cmdHold_0")->isEnabled());

        backToTheTable();
        key(Qt::Key_S);
        const auto* figures = control<QTableView>("statisticsTable")->model();
        QCOMPARE(figures->index(0, 0).data().toString(), QString("Jacks or Better"));
        QCOMPARE(figures->index(0, 1).data().toString(), QString("1"));   // games
        QCOMPARE(figures->index(0, 2).data().toString(), QString("15"));  // credits bet
        QCOMPARE(figures->index(0, 8).data().toString(), QString("1"));   // errors
    }

private:
    void key(Qt::Key key) { QTest::keyClick(&m_game->window(), key); }

    // The offscreen platform activates no window when a dialog closes, where a desktop gives the
    // table back its focus.
    void backToTheTable() {
        m_game->window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_game->window()));
    }

    template <typename Widget = QWidget>
    Widget* control(const QString& name) {
        return findControl<Widget>(&m_game->window(), name);
    }

    QString text(const QString& name) { return control(name)->property("text").toString(); }

    // The value's text in the settings file; "nothing" when it is absent.
    std::string fileText(const StoredValue& value) const {
        return textIn(m_files->load(stored::kApplication), value.section, value.key, "nothing");
    }

    QImage shown(const QString& name) { return control<PictureBox>(name)->picture().toImage(); }

    void click(const QString& name) { QTest::mouseClick(control(name), Qt::LeftButton); }

    void setBalance(const QString& balance) {
        whenModalOpens([balance](QWidget* dialog) {
            QTest::keyClicks(findControl(dialog, "txtCreds"), balance);
            QTest::keyClick(findControl(dialog, "txtCreds"), Qt::Key_Return);
        });
        click("cmdReset");
        QCOMPARE(text("lblCredits"), balance);
    }

    std::optional<QTemporaryDir> m_settingsFolder;
    std::optional<cIniSettingsStore> m_files;
    std::optional<cSettingsWriter> m_store;
    QStringList m_sounds;
    std::optional<MessageRecorder> m_messages;
    std::optional<GameProgram> m_game;
};

QTEST_MAIN(GamePlayTest)
#include "game_play_test.moc"
