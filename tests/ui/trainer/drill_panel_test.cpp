// The drill panel played by keys and clicks: 1 to 5 or a click on a card hold it, Enter checks and
// shows every hold with the verdict, Enter again deals the next hand with its values hidden.

#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>
#include <memory>
#include <random>

#include "pay/standard_games.h"
#include "table_keys.h"
#include "tests/eval/card_notation.h"
#include "ui/trainer/drill_panel.h"
#include "ui/trainer/drill_panel_cards.h"
#include "ui/trainer/hold_table_model.h"
#include "ui_test_support.h"

namespace {

const GameInfo& jacks() {
    return *findGame(kGameJacksOrBetter);
}

// Four deuces and a seven: keeping the deuces is best, keeping the seven as well is worth as much.
Mistake fourDeuces() {
    Mistake mistake;
    mistake.hand =
        StudyHand{kGameJacksOrBetter, "Standard", handOf("2s 2h 2d 2c 7h"), {5, 5, 5}, 0};
    return mistake;
}

}  // namespace

class DrillPanelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_tables = std::make_shared<const GameTables>(standardGame(jacks()), 2); }

    void keysHoldCardsAndEnterChecksThenDealsAnew() {
        std::mt19937_64 generator(1);
        DrillPanel panel(
            nullptr, [] { return std::vector{fourDeuces()}; },
            [&generator] { return generator(); });
        panel.setGame(PayTable::standard(jacks()), {1, 1, 1}, m_tables);
        panel.show();
        QTest::mouseClick(findControl<QRadioButton>(&panel, "optMistakes"), Qt::LeftButton);
        auto* cards = findControl<DrillPanelCards>(&panel, "cards");
        auto* table = findControl<QTableView>(&panel, "holdTable");
        auto* verdict = findControl<QLabel>(&panel, "lblVerdict");
        auto* score = findControl<QLabel>(&panel, "lblScore");
        QVERIFY(cards->hasHand());
        QVERIFY(table->isHidden());

        for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5})
            QTest::keyClick(&panel, key);
        QTest::keyClick(&panel, Qt::Key_5);
        QCOMPARE(cards->heldMask(), 0b01111);
        QVERIFY(table->isHidden());

        QTest::keyClick(&panel, Qt::Key_Return);
        QVERIFY(table->isVisible());
        QCOMPARE(table->model()->rowCount(), 32);
        const auto* model = static_cast<const HoldTableModel*>(table->model());
        QCOMPARE(model->playerRow(), 0);
        QCOMPARE(model->index(0, HoldTableModel::holdColumn).data(HoldTableModel::heldMaskRole),
                 QVariant(0b01111));
        QCOMPARE(verdict->text(), QString("Right: the best hold."));
        QCOMPARE(score->text(), QString("Hands 1 · correct 1 · cost 0.00 credits"));

        QTest::keyClick(&panel, Qt::Key_Enter);  // the next hand, its values hidden
        QVERIFY(table->isHidden());
        QCOMPARE(cards->heldMask(), 0);
        QTest::mouseClick(cards, Qt::LeftButton, {}, cards->cardRect(4).center());
        QCOMPARE(cards->heldMask(), 0b10000);
        QTest::keyClick(&panel, Qt::Key_Return);
        QVERIFY(table->isVisible());
        QCOMPARE(model->index(model->playerRow(), HoldTableModel::holdColumn)
                     .data(HoldTableModel::heldMaskRole),
                 QVariant(0b10000));
        QVERIFY2(verdict->text().startsWith("Not the best hold: it costs "),
                 qPrintable(verdict->text()));
        QVERIFY2(score->text().startsWith("Hands 2 · correct 1 · cost "),
                 qPrintable(score->text()));
    }

    // The table's keys act from every window; in the drill, 1 to 5 and Enter are the drill's own
    // and never reach the table.
    void theDrillsKeysNeverReachTheTable() {
        TableKeys table({Qt::Key_1, Qt::Key_Return});
        std::mt19937_64 generator(1);
        DrillPanel panel(
            nullptr, [] { return std::vector<Mistake>{}; }, [&generator] { return generator(); });
        panel.setGame(PayTable::standard(jacks()), {1, 1, 1}, m_tables);
        panel.show();
        panel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        QTest::mouseClick(findControl<QRadioButton>(&panel, "optRandom"), Qt::LeftButton);

        // Sent to the window, as a key pressed by the player, so the shortcuts get their chance.
        QTest::keyClick(panel.windowHandle(), Qt::Key_1);
        QCOMPARE(findControl<DrillPanelCards>(&panel, "cards")->heldMask(), 0b00001);
        QTest::keyClick(panel.windowHandle(), Qt::Key_Return);
        QVERIFY(findControl<QTableView>(&panel, "holdTable")->isVisible());
        QCOMPARE(table.pressed, 0);
    }

private:
    std::shared_ptr<const GameTables> m_tables;
};

QTEST_MAIN(DrillPanelTest)
#include "drill_panel_test.moc"
