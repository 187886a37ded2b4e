// The hand analyser's window as the player uses it: cards picked from the deck's grid into the
// hand's five places and given back, and a typed hand marked with what is wrong with it.

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "core/dealer.h"
#include "hand_analysing_without_tables.h"
#include "table_keys.h"
#include "tests/eval/card_notation.h"
#include "ui/trainer/hand_analyser_grid.h"
#include "ui/trainer/hand_analyser_slots.h"
#include "ui/trainer/hand_analyser_window.h"
#include "ui_test_support.h"

class HandAnalyserWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_window = std::make_unique<HandAnalyserWindow>(
            &m_table, handAnalysingWithoutTables(&m_table), *findGame(kGameJacksOrBetter));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_grid = findControl<HandAnalyserGrid>(m_window.get(), "deck");
        m_hand = findControl<HandAnalyserSlots>(m_window.get(), "hand");
        m_typed = findControl<QLineEdit>(m_window.get(), "edtHand");
    }

    void cleanup() { m_window.reset(); }

    void pickingFromTheGridFillsThePlacesAndGreysTheCards() {
        QVERIFY2(m_grid->faceOf(kFirstJokerCode).isEmpty(), "no joker in Jacks or Better");
        for (std::string_view card : {"As", "Ks", "Qs", "As", "Js", "Ts", "9s"})
            clickCard(card);
        QCOMPARE(m_hand->cards(), handOf("As Ks Qs Js Ts"));
        QCOMPARE(m_typed->text(), QString("As Ks Qs Js Ts"));
        QVERIFY(m_grid->isGreyed(cardCode("Qs")));
        QVERIFY(!m_grid->isGreyed(cardCode("9s")));

        // A card clicked in the hand goes back to the deck, and its place is the next filled.
        QTest::mouseClick(m_hand, Qt::LeftButton, {}, m_hand->placeRect(2).center());
        QCOMPARE(m_hand->cards()[2], kEmptySlot);
        QVERIFY(!m_grid->isGreyed(cardCode("Qs")));
        clickCard("9s");
        QCOMPARE(m_hand->cards(), handOf("As Ks 9s Js Ts"));
    }

    // A page of keys of its own, such as the drill's, has the keys once its tab is clicked.
    void aPageThatTakesKeysHasThemWhenItsTabIsClicked() {
        auto* page = new QWidget;
        page->setFocusPolicy(Qt::StrongFocus);
        m_window->addPage(page, "Keys");
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        auto* tabs = findControl<QTabWidget>(m_window.get(), "pages")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(QApplication::focusWidget(), page);
    }

    // The table's keys act from every window, but a window of study never plays the table: Enter
    // in the typed hand and a hold key elsewhere in the window stay here.
    void theTablesKeysNeverPlayTheTableFromHere() {
        TableKeys table({Qt::Key_1, Qt::Key_Return});
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_typed->setFocus();
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Return);
        m_grid->setFocus();
        QTest::keyClick(m_window->windowHandle(), Qt::Key_1);
        QCOMPARE(table.pressed, 0);
    }

    void aWrongTypedHandIsMarkedWithItsReason() {
        QLabel* problem = findControl<QLabel>(m_window.get(), "lblTypedProblem");
        m_typed->setFocus();
        QTest::keyClicks(m_typed, "Ah K");
        QCOMPARE(problem->text(), QString());
        QCOMPARE(m_hand->cards()[0], cardCode("Ah"));
        QTest::keyClicks(m_typed, "x");
        QCOMPARE(problem->text(), QString("\u201cKx\u201d is not a card."));
        QVERIFY(!m_typed->styleSheet().isEmpty());
        QCOMPARE(m_hand->cards()[1], kEmptySlot);

        QTest::keyClick(m_typed, Qt::Key_Backspace);
        QTest::keyClicks(m_typed, "h Ah");
        QCOMPARE(problem->text(), QString("Ah is there twice."));
        QTest::keyClick(m_typed, Qt::Key_Backspace);
        QTest::keyClick(m_typed, Qt::Key_Backspace);
        QTest::keyClicks(m_typed, "Qh Jh Th");
        QCOMPARE(problem->text(), QString());
        QVERIFY(m_typed->styleSheet().isEmpty());
        QCOMPARE(m_hand->cards(), handOf("Ah Kh Qh Jh Th"));
        QVERIFY(m_grid->isGreyed(cardCode("Th")));
    }

private:
    void clickCard(std::string_view card) {
        QTest::mouseClick(m_grid, Qt::LeftButton, {}, m_grid->faceOf(cardCode(card)).center());
    }

    QWidget m_table;
    std::unique_ptr<HandAnalyserWindow> m_window;
    HandAnalyserGrid* m_grid = nullptr;
    HandAnalyserSlots* m_hand = nullptr;
    QLineEdit* m_typed = nullptr;
};

QTEST_MAIN(HandAnalyserWindowTest)
#include "hand_analyser_window_test.moc"
