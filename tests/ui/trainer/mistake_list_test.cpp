// The statistics window's mistake list: the trainer's mistakes as it gives them, newest first,
// following them as they change, and a chosen mistake handed over.

#include <QLabel>
#include <QTableView>
#include <QtTest>
#include <vector>

#include "recording_trainer_commands.h"
#include "table_keys.h"
#include "ui/main_window.h"
#include "ui/trainer/mistake_table_model.h"
#include "ui/trainer/statistics_table_model.h"
#include "ui/trainer/statistics_window.h"
#include "ui/trainer/trainer_windows.h"
#include "ui_test_support.h"

namespace {

// K♥ K♦ 5♣ 7♠ 9♥ in Jacks or Better on a table of the player's own, one king kept.
const Mistake kKingKept{{kGameJacksOrBetter, "8/5 casino", {21, 32, 35, 4, 17}, {5, 5, 5}, 0b00001},
                        0b00011,
                        3.4567,
                        1'797'000'000};
// 2♦ A♠ 7♦ 9♣ J♥ in Deuces Wild, the ace kept.
const Mistake kAceKept{{kGameDeucesWild, "Standard", {50, 44, 26, 39, 19}, {1, 0, 0}, 0b00010},
                       0b00001,
                       0.004,
                       1'796'000'000};

QStringList rowTexts(const QAbstractItemModel& model, int row) {
    QStringList texts;
    for (int column = MistakeTableModel::gameColumn; column < model.columnCount(); ++column)
        texts << model.index(row, column).data().toString();
    return texts;
}

class MistakeListTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useBuildAssets(); }

    void listShowsTheTrainersMistakesAndFollowsThem() {
        MainWindow table;
        RecordingTrainerCommands commands;
        TrainerWindows windows(table);
        windows.connectCommands(commands);
        commands.logged = {kKingKept, kAceKept};
        windows.toggle(TrainerWindow::statistics);
        QWidget* window = findControl(&table, "frmStatistics");
        QTest::mouseClick(findControl(window, "cmdMistakes"), Qt::LeftButton);
        const auto* list = findControl<QTableView>(window, "mistakeList");
        QVERIFY(list->isVisible());
        QCOMPARE(list->model()->rowCount(), 2);
        QCOMPARE(
            rowTexts(*list->model(), 0),
            (QStringList{"Jacks or Better (8/5 casino)", "K♥ K♦ 5♣ 7♠ 9♥", "K♥", "K♥ K♦", "3.46"}));
        QCOMPARE(rowTexts(*list->model(), 1),
                 (QStringList{"Deuces Wild", "2♦ wild A♠ 7♦ 9♣ J♥", "A♠", "2♦ wild", "<0.01"}));

        // A mistake logged with the figures it changed comes in at the top.
        Mistake newest = kAceKept;
        newest.time = kKingKept.time + 60;
        commands.logged.insert(commands.logged.begin(), newest);
        windows.statisticsChanged(StatisticsReport{});
        QCOMPARE(list->model()->rowCount(), 3);
        QCOMPARE(list->model()->index(0, MistakeTableModel::gameColumn).data().toString(),
                 QString("Deuces Wild"));
    }

    void aChosenMistakeIsHandedOver() {
        StatisticsTableModel figures;
        MistakeTableModel mistakes;
        mistakes.setMistakes({kKingKept, kAceKept});
        std::vector<Mistake> opened;
        StatisticsWindow window(
            nullptr, figures, mistakes, [] {},
            [&](const Mistake& mistake) { opened.push_back(mistake); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(findControl(&window, "cmdMistakes"), Qt::LeftButton);
        auto* list = findControl<QTableView>(&window, "mistakeList");
        QVERIFY(findControl<QLabel>(&window, "lblMistakes")->text().contains("double-click"));

        const QRect second = list->visualRect(mistakes.index(1, MistakeTableModel::costColumn));
        // A double-click: the first click's press and release, then the second's.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QVERIFY(opened.empty());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(opened, std::vector<Mistake>{kAceKept});

        // Enter opens the current mistake, and the table's Enter, which acts from every window,
        // stays out of it.
        TableKeys table({Qt::Key_Return});
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        list->setCurrentIndex(mistakes.index(0, 0));
        list->setFocus();
        QTest::keyClick(window.windowHandle(), Qt::Key_Return);
        QCOMPARE(opened, (std::vector<Mistake>{kAceKept, kKingKept}));
        QCOMPARE(table.pressed, 0);
    }

    void withoutAWayToOpenThemTheListDoesNotOfferIt() {
        StatisticsTableModel figures;
        MistakeTableModel mistakes;
        mistakes.setMistakes({kKingKept});
        StatisticsWindow window(nullptr, figures, mistakes, [] {});
        QVERIFY(!findControl<QLabel>(&window, "lblMistakes")->text().contains("double-click"));
    }
};

}  // namespace

QTEST_MAIN(MistakeListTest)
#include "mistake_list_test.moc"
