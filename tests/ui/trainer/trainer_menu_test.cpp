// The trainer on the table: its context menu and keys, and a table that looks and behaves as
// before while the trainer is not used.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>

#include "control/game_globals.h"
#include "hand_analysing_without_tables.h"
#include "recording_trainer_commands.h"
#include "ui/main_window.h"
#include "ui/picture_file.h"
#include "ui/trainer/trainer_menu.h"
#include "ui/trainer/trainer_windows.h"
#include "ui_test_support.h"

namespace {

// A table in the state start-up leaves it in.
std::unique_ptr<MainWindow> startedTable() {
    // Each loader returns a true value when it fails, so a single or stops at the first failure
    // and ends the whole run, since every later test needs the pictures.
    auto table = std::make_unique<MainWindow>();
    if (table->loadButtonPictures() || table->loadCardBack("Cards/back.gif") ||
        table->initCardImages() || table->showPayTable("PayTables/JacksOrBetterPays/1pay.gif"))
        qFatal("a picture of the table is missing");
    table->showCardBacks();
    table->disableHoldButtons();
    table->hideHoldMarkers();
    table->hideResultBanners();
    return table;
}

// Every control of the table: its name, place and whether it shows.
QStringList controls(const QWidget& table) {
    QStringList lines;
    // findChildren searches the whole tree, but windows are skipped, so trainer windows parented
    // to the table never enter the comparison. isVisibleTo(&table) judges each control against the
    // table alone, shown or not. A control lblCredits at 12,40 of size 100x20 that shows gives
    // "lblCredits 12,40 100x20 shown".
    for (const QWidget* control : table.findChildren<QWidget*>()) {
        if (control->isWindow())
            continue;
        const QRect place = control->geometry();
        lines << QString("%1 %2,%3 %4x%5 %6")
                     .arg(control->objectName())
                     .arg(place.x())
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height())
                     .arg(control->isVisibleTo(&table) ? "shown" : "hidden");
    }
    return lines;
}

// Converted to a QImage so it compares pixel by pixel with a button's picture, which is converted
// the same way.
QImage picture(const char* relativePath) {
    return loadPicture(relativePath).toImage();
}

}  // namespace

class TrainerMenuTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any init, so every table built later finds the assets and the card table
    // ready.
    void initTestCase() {
        useBuildAssets();
        buildCardTable();
    }

    // Order matters: the windows are built on the table, the commands are connected before the
    // menu that takes them, and the wait at the end lets key clicks reach an active table.
    void init() {
        m_table = startedTable();
        m_windows = std::make_unique<TrainerWindows>(*m_table);
        m_commands = std::make_unique<RecordingTrainerCommands>();
        m_windows->connectCommands(*m_commands);
        // QVERIFY here fails the test function about to run if the temporary folder cannot be
        // made.
        QVERIFY(m_payTableFolder.emplace().isValid());
        m_payTables.emplace(LoadedPayTables{});
        m_windows->connectPayTables(
            {*m_payTables, m_payTableFolder->path().toStdString(), nullptr, exactPricing(1)});
        m_windows->connectHandAnalyser(handAnalysingWithoutTables(m_table.get()));
        m_menu = new TrainerMenu(m_table.get(), *m_windows, *m_commands);
        m_table->show();
        QVERIFY(QTest::qWaitForWindowActive(m_table.get()));
    }

    // A menu a test leaves open is closed first so it cannot carry into the next test. The windows
    // go before the table they were built on, and the commands are reset after the table, whose
    // menu was given them.
    void cleanup() {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        m_windows.reset();
        m_payTables.reset();
        m_payTableFolder.reset();
        m_table.reset();
        m_commands.reset();
    }

    // An empty control means the felt itself; the disabled HOLD button checks that the menu opens
    // even on a control that is switched off.
    void rightClickOnTheTableOpensTheMenu_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("felt") << "";
        QTest::newRow("card of hand 1") << "hand1_2";
        QTest::newRow("card of hand 3") << "hand3_4";
        QTest::newRow("pay table") << "picPayTable";
        QTest::newRow("balance") << "lblCredits";
        QTest::newRow("disabled HOLD button") << "cmdHold_1";
    }

    void rightClickOnTheTableOpensTheMenu() {
        QFETCH(QString, control);
        if (control.isEmpty())
            rightClickOnTheFelt();
        else
            rightClick(findControl(m_table.get(), control));
        QCOMPARE(QApplication::activePopupWidget(), m_menu->menu());

        QStringList entries;
        // Separators are skipped; each entry becomes its text, a space and its shortcut, so an
        // entry without a key ends in a space, as in "Pay tables… ".
        for (const QAction* action : m_menu->menu()->actions()) {
            if (!action->isSeparator())
                entries << action->text() + ' ' + action->shortcut().toString();
        }
        QCOMPARE(entries, (QStringList{"Hint H", "Analysis A", "Statistics S", "Strategy T",
                                       "Analyse a hand… Y", "Pay tables… ", "Error alert ",
                                       "Alert threshold ", "Keys "}));
    }

    // The pressed looks stay as they were: the game and HOLD buttons get the right button's
    // release themselves, and no menu takes it away.
    void buttonsKeepTheirPressedLookForTheRightButton_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("HOLD button") << "cmdHold_3"
                                     << "buttons/holdbutton-up.gif"
                                     << "buttons/holdbutton-down.gif";
        QTest::newRow("game button") << "picBonusPoker"
                                     << "buttons/BonusPoker.gif"
                                     << "buttons/BonusPoker-down.gif";
    }

    void buttonsKeepTheirPressedLookForTheRightButton() {
        QFETCH(QString, control);
        QFETCH(QString, normal);
        QFETCH(QString, pressed);
        // The HOLD buttons are disabled at start-up, so they are enabled here for the HOLD row to
        // test a button that takes presses.
        m_table->enableHoldButtons();
        auto* button = findControl<PictureBox>(m_table.get(), control);
        // The press goes to the window handle, which takes the table's coordinates, so the
        // button's centre is mapped into them.
        const QPoint point = button->mapTo(m_table.get(), button->rect().center());
        QTest::mousePress(m_table->windowHandle(), Qt::RightButton, {}, point);
        QCOMPARE(button->picture().toImage(), picture(qPrintable(pressed)));
        // Between press and release no popup may open, or it would take the release away from the
        // button.
        QVERIFY(!QApplication::activePopupWidget());
        QTest::mouseRelease(m_table->windowHandle(), Qt::RightButton, {}, point);
        QCOMPARE(button->picture().toImage(), picture(qPrintable(normal)));
    }

    void menuEntries_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("opens");
        QTest::newRow("Hint") << "actHint" << QStringList{"hint"} << "";
        QTest::newRow("Analysis") << "actAnalysis" << QStringList{"analysisOpened"}
                                  << "frmAnalysis";
        QTest::newRow("Statistics")
            << "actStatistics" << QStringList{"statisticsOpened"} << "frmStatistics";
        QTest::newRow("Strategy") << "actStrategy" << QStringList{"strategyOpened"}
                                  << "frmStrategy";
        // These two entries only open windows, so the trainer is told nothing and the expected
        // call list is empty.
        QTest::newRow("Analyse a hand") << "actAnalyseHand" << QStringList{} << "frmHandAnalyser";
        QTest::newRow("Pay tables") << "actPayTables" << QStringList{} << "frmPayTables";
        // alertOn starts false, so clicking the entry switches the option on and logs
        // "setErrorAlert 1".
        QTest::newRow("Error alert") << "actErrorAlert" << QStringList{"setErrorAlert 1"} << "";
    }

    void menuEntries() {
        QFETCH(QString, entry);
        QFETCH(QStringList, calls);
        QFETCH(QString, opens);
        chooseEntry(entry);
        QVERIFY(!m_menu->menu()->isVisible());
        QCOMPARE(m_commands->calls, calls);
        // An empty opens means the entry shows no window, so there is nothing to look for.
        if (!opens.isEmpty())
            QVERIFY(findControl(m_table.get(), opens)->isVisible());
    }

    void errorAlertEntryShowsTheOption() {
        auto* option = m_table->findChild<QAction*>("actErrorAlert");
        QVERIFY(option->isCheckable());
        // The tick is read from the commands each time the menu opens; the order true, false, true
        // checks that it follows a change both ways. Reading the option logs nothing, so calls
        // stays empty.
        for (bool on : {true, false, true}) {
            m_commands->alertOn = on;
            rightClickOnTheFelt();
            QCOMPARE(option->isChecked(), on);
            m_menu->menu()->close();
        }
        rightClickOnTheFelt();
        // The loop ends with the option on, so triggering the ticked entry turns it off and logs
        // "setErrorAlert 0".
        option->trigger();
        QCOMPARE(m_commands->calls, QStringList{"setErrorAlert 0"});
    }

    void keysEntryListsTheKeys() {
        // Collects the text of each message box shown while it lives; the lines of the list are
        // joined by \r\n.
        MessageRecorder messages;
        chooseEntry("actKeys");
        QCOMPARE(messages.messages(),
                 QStringList{"Keys on the table:\r\n"
                             "1 to 5 - hold or release card 1 to 5 of the bottom row\r\n"
                             "Enter - Deal\r\n"
                             "H - hint: a gold frame round each card of the best hold; H again "
                             "takes it away\r\n"
                             "A - open or close the analysis window\r\n"
                             "S - open or close the statistics window\r\n"
                             "T - open or close the strategy window\r\n"
                             "Y - analyse a hand: open the hand analyser, or bring it to the "
                             "front\r\n"
                             "Escape - close the trainer's window in front"});
    }

    void trainerKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<QString>("closedCall");
        // H opens no window, so its row has no window and no closing call, and the test ends after
        // the first press.
        QTest::newRow("H") << int(Qt::Key_H) << QStringList{"hint"} << ""
                           << "";
        QTest::newRow("A") << int(Qt::Key_A) << QStringList{"analysisOpened"} << "frmAnalysis"
                           << "analysisClosed";
        QTest::newRow("S") << int(Qt::Key_S) << QStringList{"statisticsOpened"} << "frmStatistics"
                           << "statisticsClosed";
        QTest::newRow("T") << int(Qt::Key_T) << QStringList{"strategyOpened"} << "frmStrategy"
                           << "strategyClosed";
    }

    void trainerKeys() {
        QFETCH(int, key);
        QFETCH(QStringList, calls);
        QFETCH(QString, opens);
        QFETCH(QString, closedCall);
        // Focus on a table control, so the key starts where the player's would.
        findControl(m_table.get(), "cmdDeal")->setFocus();
        QTest::keyClick(m_table.get(), static_cast<Qt::Key>(key));
        QCOMPARE(m_commands->calls, calls);
        if (opens.isEmpty())
            return;
        QWidget* window = findControl(m_table.get(), opens);
        QVERIFY(window->isVisible());
        const QRect screen = m_table->screen()->availableGeometry();
        // A window wider than the screen cannot fit, so the containment check only applies when
        // the width allows it.
        if (window->frameGeometry().width() <= screen.width())
            QVERIFY(screen.contains(window->frameGeometry()));
        QTest::keyClick(m_table.get(), static_cast<Qt::Key>(key));
        QVERIFY2(!window->isVisible(), "the key again closes it");
        // Closing adds exactly one call, the window's closed call, after the opening call.
        QCOMPARE(m_commands->calls, calls + QStringList{closedCall});
        QTest::keyClick(m_table.get(), static_cast<Qt::Key>(key));
        QVERIFY(window->isVisible());
    }

    // Y opens the hand analyser, from the table or a trainer window, and brings it to the front
    // when it is open; it never closes it, and the trainer is told nothing.
    void yOpensTheHandAnalyserOrBringsItToTheFront() {
        findControl(m_table.get(), "cmdDeal")->setFocus();
        QTest::keyClick(m_table.get(), Qt::Key_Y);
        QWidget* analyser = findControl(m_table.get(), "frmHandAnalyser");
        // The analyser must be active, not only shown, before the analysis window takes the focus
        // from it.
        QVERIFY(QTest::qWaitForWindowActive(analyser));

        QTest::keyClick(m_table.get(), Qt::Key_A);
        QWidget* analysis = findControl(m_table.get(), "frmAnalysis");
        analysis->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(analysis));
        QTest::keyClick(analysis, Qt::Key_Y);
        QVERIFY(analyser->isVisible());
        // Activation arrives from the window system later, so the active window is polled rather
        // than read once.
        QTRY_COMPARE(QApplication::activeWindow(), analyser);
        // Only the A press logs; both Y presses leave the calls untouched.
        QCOMPARE(m_commands->calls, QStringList{"analysisOpened"});
    }

    // Escape closes the trainer window that has the focus, and nothing else.
    void escapeClosesTheTrainerWindowInFront() {
        QTest::keyClick(m_table.get(), Qt::Key_A);
        QTest::keyClick(m_table.get(), Qt::Key_S);
        QWidget* analysis = findControl(m_table.get(), "frmAnalysis");
        QWidget* statistics = findControl(m_table.get(), "frmStatistics");
        m_table->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_table.get()));
        // With the table in front, Escape has no trainer window to close, so both stay open.
        QTest::keyClick(m_table.get(), Qt::Key_Escape);
        QVERIFY(analysis->isVisible() && statistics->isVisible());

        statistics->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), statistics);
        // Escape sent to the statistics window closes that one alone; the analysis window is then
        // brought forward to show the same for it.
        QTest::keyClick(statistics, Qt::Key_Escape);
        QVERIFY(!statistics->isVisible());
        QVERIFY(analysis->isVisible());
        analysis->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), analysis);
        QTest::keyClick(analysis, Qt::Key_Escape);
        QVERIFY(!analysis->isVisible());
        QVERIFY(m_table->isVisible());
    }

    void windowEntriesAreTickedWhileTheirWindowIsOpen() {
        auto* analysis = m_table->findChild<QAction*>("actAnalysis");
        auto* statistics = m_table->findChild<QAction*>("actStatistics");
        rightClickOnTheFelt();
        QVERIFY(!analysis->isChecked() && !statistics->isChecked());
        m_menu->menu()->close();
        QTest::keyClick(m_table.get(), Qt::Key_S);
        rightClickOnTheFelt();
        // Opening a window by its key ticks its entry the next time the menu opens, and triggering
        // a ticked entry closes the window.
        QVERIFY(!analysis->isChecked() && statistics->isChecked());
        statistics->trigger();
        QVERIFY(!findControl(m_table.get(), "frmStatistics")->isVisible());
    }

    void thresholdMenuOffersCostsPerCreditBet() {
        rightClickOnTheFelt();
        QMenu* thresholds = findControl<QMenu>(m_menu->menu(), "alertThresholdMenu");
        // Only visible choices are listed, each marked "* " when checked and two spaces otherwise.
        auto choices = [thresholds] {
            QStringList texts;
            for (const QAction* choice : thresholds->actions()) {
                if (choice->isVisible())
                    texts << (choice->isChecked() ? "* " : "  ") + choice->text();
            }
            return texts;
        };
        // threshold starts at 0, which shows as "Any loss" checked.
        QCOMPARE(choices(),
                 (QStringList{"* Any loss", "  0.01 credits per credit bet",
                              "  0.02 credits per credit bet", "  0.05 credits per credit bet",
                              "  0.10 credits per credit bet", "  0.25 credits per credit bet"}));
        // The fourth action, after Any loss, 0.01 and 0.02, is 0.05, which is passed on as a
        // number per credit bet.
        thresholds->actions().at(3)->trigger();
        QCOMPARE(m_commands->calls, QStringList{"setAlertThreshold 0.05"});
        m_menu->menu()->close();

        // A threshold set by hand in the settings file shows as a choice of its own.
        m_commands->threshold = 0.005;
        rightClickOnTheFelt();
        QCOMPARE(choices().last(), QString("* 0.005 credits per credit bet"));
        QCOMPARE(choices().filter("*").size(), 1);
        m_menu->menu()->close();
        m_commands->threshold = 0.1;
        rightClickOnTheFelt();
        // A threshold equal to a fixed choice checks that choice and leaves no extra entry among
        // the visible ones.
        QCOMPARE(choices().size(), 6);
        QCOMPARE(choices().filter("*"), QStringList{"* 0.10 credits per credit bet"});
    }

    // The keys act from the trainer's windows too, which may take the focus when they open, and
    // not while a dialog is open.
    void keysActFromTrainerWindowsButNotFromDialogs() {
        QTest::keyClick(m_table.get(), Qt::Key_A);
        QWidget* analysis = findControl(m_table.get(), "frmAnalysis");
        analysis->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(analysis));
        // Cleared so the calls from opening the analysis window do not count, leaving only what H
        // logs.
        m_commands->calls.clear();
        QTest::keyClick(analysis, Qt::Key_H);
        QCOMPARE(m_commands->calls, QStringList{"hint"});

        QDialog dialog(m_table.get());
        // The callback runs once the modal dialog is open; H and S pressed in it must not reach
        // the trainer. exec returns after the callback, and the calls still hold only the earlier
        // hint.
        whenModalOpens([](QWidget* open) {
            QTest::keyClick(open, Qt::Key_H);
            QTest::keyClick(open, Qt::Key_S);
        });
        dialog.exec();
        QCOMPARE(m_commands->calls, QStringList{"hint"});
    }

    // Until the player uses it, the trainer adds nothing to the table that shows: the same
    // controls in the same places, and the same picture.
    void unusedTrainerChangesNothingOnTheTable() {
        // The menu is made only when it first opens, so a null menu shows the trainer has not been
        // used yet.
        QVERIFY(!m_menu->menu());  // made when it first opens
        const std::unique_ptr<MainWindow> plain = startedTable();
        plain->move(m_table->pos());
        plain->show();
        QVERIFY(QTest::qWaitForWindowExposed(plain.get()));
        // Both the control list and the grabbed picture must match a table built without the
        // trainer; the only difference allowed is the context menu policy checked below.
        QCOMPARE(controls(*m_table), controls(*plain));
        QCOMPARE(m_table->grab().toImage(), plain->grab().toImage());
        QCOMPARE(m_table->contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(plain->contextMenuPolicy(), Qt::DefaultContextMenu);
    }

private:
    // A right click as the window system gives it: the table's window finds the control under
    // the mouse and sends it the context menu event.
    void rightClick(QWidget* control) {
        // Sent to the window handle with window coordinates, so Qt finds the control under the
        // point itself, as with a real click.
        QTest::mouseClick(m_table->windowHandle(), Qt::RightButton, {},
                          control->mapTo(m_table.get(), control->rect().center()));
    }

    void rightClickOnTheFelt() {
        // A fixed point in the table's coordinates; it must stay clear of every control, or the
        // felt row of the right-click test would hit a control instead.
        QTest::mouseClick(m_table->windowHandle(), Qt::RightButton, {}, QPoint(700, 560));
    }

    // Clicks the menu's entry of that name.
    void chooseEntry(const QString& name) {
        // QVERIFY inside this helper returns from the helper only; the failure is still recorded,
        // but the calling test goes on.
        rightClickOnTheFelt();
        QMenu* menu = m_menu->menu();
        QVERIFY(menu && menu->isVisible());
        // Entries are looked up by object name among the table's children, and must also be on the
        // menu, so an action that exists but is not offered fails here.
        auto* entry = m_table->findChild<QAction*>(name);
        QVERIFY(entry && menu->actions().contains(entry));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    }

    std::unique_ptr<MainWindow> m_table;
    std::unique_ptr<TrainerWindows> m_windows;
    std::unique_ptr<RecordingTrainerCommands> m_commands;
    std::optional<QTemporaryDir> m_payTableFolder;
    // Built from an empty set of loaded tables, so the editor starts with no saved table, and torn
    // down before the folder it was given.
    std::optional<PayTableShelf> m_payTables;
    TrainerMenu* m_menu = nullptr;  // owned by the table
};

QTEST_MAIN(TrainerMenuTest)
#include "trainer_menu_test.moc"
