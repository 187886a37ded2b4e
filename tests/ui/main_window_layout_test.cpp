// The game window's controls against the layout of the table: positions and sizes (given here in
// twips, 15 to a pixel), captions, fonts, colours, stacking, design-time state and tab order.

#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui_test_support.h"

namespace {

int pixels(int twips) {
    return qRound(twips / 15.0);
}

QRect fromTwips(int left, int top, int width, int height) {
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

}  // namespace

class MainWindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        useBuildAssets();
        m_window = std::make_unique<MainWindow>();
    }

    void clientAreaIsFixed() {
        QCOMPARE(m_window->size(), QSize(821, 607));
        QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
        QCOMPARE(m_window->windowTitle(), QString("Kelvory Poker 2"));
        QVERIFY(!(m_window->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void controlGeometry_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");

        const std::pair<const char*, int> gameButtons[] = {
            {"picJacksOrBetter", 120}, {"picTensOrBetter", 1174},
            {"picBonusPoker", 2228},   {"picDoubleBonusPoker", 3282},
            {"picJokerPoker", 4336},   {"picDoubleJokerPoker", 5390},
            {"picDeucesWild", 6444},   {"picDeucesAndJoker", 7500}};
        for (const auto& [name, left] : gameButtons) {
            QTest::newRow(name) << left << 515 << 975 << 720;
        }

        const int upperLefts[] = {240, 1890, 3540, 5190, 6840};
        const int hand1Lefts[] = {240, 1920, 3540, 5190, 6840};
        for (int i = 0; i < 5; ++i) {
            QTest::addRow("hand3_%d", i) << upperLefts[i] << 1350 << 1395 << 2040;
            QTest::addRow("hand2_%d", i) << upperLefts[i] << 3515 << 1395 << 2040;
            QTest::addRow("hand1_%d", i) << hand1Lefts[i] << 5715 << 1395 << 2040;
        }

        const int markerLefts[] = {330, 2010, 3630, 5280, 6930};
        const int holdLefts[] = {517, 2197, 3817, 5467, 7117};
        for (int i = 0; i < 5; ++i) {
            QTest::addRow("picHold_%d", i) << markerLefts[i] << 7380 << 1215 << 450;
            QTest::addRow("cmdHold_%d", i) << holdLefts[i] << 7845 << 840 << 480;
        }

        QTest::newRow("hand3Results") << 1770 << 2280 << 4935 << 840;
        QTest::newRow("hand2Results") << 1770 << 4560 << 4935 << 840;
        QTest::newRow("hand1Results") << 1770 << 6600 << 4935 << 840;
        QTest::newRow("picPayTable") << 9240 << 360 << 2805 << 5400;

        QTest::newRow("lblHand3Bet") << 8480 << 3120 << 495 << 195;
        QTest::newRow("lblHand2Bet") << 8480 << 5300 << 495 << 195;
        QTest::newRow("lblHand1Bet") << 8480 << 7450 << 495 << 195;
        QTest::newRow("lblBet") << 11040 << 6150 << 975 << 195;
        QTest::newRow("lblLastWin") << 11040 << 6460 << 975 << 195;
        QTest::newRow("lblCredits") << 11040 << 6770 << 975 << 195;

        QTest::newRow("cmdCashOut") << 240 << 8615 << 1095 << 375;
        QTest::newRow("cmdSpeed") << 1440 << 8615 << 1095 << 375;
        QTest::newRow("cmdAbout") << 2640 << 8615 << 1095 << 375;
        QTest::newRow("cmdBetOne") << 3900 << 8615 << 1215 << 375;
        QTest::newRow("cmdMaxBet") << 5310 << 8615 << 1335 << 375;
        QTest::newRow("cmdDeal") << 6840 << 8615 << 1335 << 375;
        QTest::newRow("cmdReset") << 10560 << 7920 << 1455 << 375;
        QTest::newRow("cmdTest") << 9480 << 9240 << 1815 << 615;
        QTest::newRow("cboPlaySounds") << 10560 << 7440 << 1455 << 315;
    }

    void controlGeometry() {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        const auto* control = findControl(m_window.get(), QTest::currentDataTag());
        QCOMPARE(control->geometry(), fromTwips(left, top, width, height));
    }

    void captions_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("cmdCashOut") << "&Cash Out";
        QTest::newRow("cmdSpeed") << "Speed >>>";
        QTest::newRow("cmdAbout") << "&About";
        QTest::newRow("cmdBetOne") << "&Bet One";
        QTest::newRow("cmdMaxBet") << "&Max Bet";
        QTest::newRow("cmdDeal") << "&Deal";
        QTest::newRow("cmdReset") << "&Reset Balance";
        QTest::newRow("cmdTest") << "Test";
        QTest::newRow("lblHand1Bet") << "0";
        QTest::newRow("lblHand2Bet") << "0";
        QTest::newRow("lblHand3Bet") << "0";
        QTest::newRow("lblBet") << "0";
        QTest::newRow("lblLastWin") << " - ";
        QTest::newRow("lblCredits") << "0000";
    }

    void captions() {
        QFETCH(QString, text);
        const QObject* control = findControl(m_window.get(), QTest::currentDataTag());
        QCOMPARE(control->property("text").toString(), text);
    }

    void captionsFitTheirControls() {
        for (const QPushButton* button : m_window->findChildren<QPushButton*>()) {
            const QString shown = QString(button->text()).remove('&');
            const int margins = 8;
            QVERIFY2(button->fontMetrics().horizontalAdvance(shown) + margins <= button->width(),
                     qPrintable(button->objectName()));
        }
        const QFontMetrics display(findControl<QLabel>(m_window.get(), "lblHand1Bet")->font());
        QVERIFY(display.horizontalAdvance("15") <= 33);
        QVERIFY(display.horizontalAdvance("-99999") <= 65);
    }

    void numericDisplaysAreRedOnWhiteInAFixedPitchFont() {
        for (const char* name :
             {"lblHand1Bet", "lblHand2Bet", "lblHand3Bet", "lblBet", "lblLastWin", "lblCredits"}) {
            const auto* label = findControl<QLabel>(m_window.get(), name);
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::red));
            QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
            QVERIFY(label->autoFillBackground());
            QVERIFY(label->alignment() & Qt::AlignHCenter);
            QVERIFY(QFontInfo(label->font()).fixedPitch());
        }
    }

    void soundListIsWhiteOnBlackWithItsPlaceholder() {
        const auto* list = findControl<QComboBox>(m_window.get(), "cboPlaySounds");
        QCOMPARE(list->palette().color(QPalette::Button), QColor(Qt::black));
        QCOMPARE(list->palette().color(QPalette::ButtonText), QColor(Qt::white));
        QCOMPARE(list->count(), 0);
        QCOMPARE(list->placeholderText(), QString("Sounds"));
    }

    void designTimeState() {
        for (const char* banner : {"hand1Results", "hand2Results", "hand3Results"}) {
            QVERIFY(findControl(m_window.get(), banner)->isHidden());
        }
        for (int i = 0; i < 5; ++i) {
            const auto* marker =
                findControl<PictureBox>(m_window.get(), QString("picHold_%1").arg(i));
            QVERIFY(!marker->isHidden());
            QCOMPARE(marker->picture().size(), QSize(82, 30));  // one column wider than its box
            QVERIFY(findControl<PictureBox>(m_window.get(), QString("hand1_%1").arg(i))
                        ->picture()
                        .isNull());
        }
        QVERIFY(findControl(m_window.get(), "cmdTest")->isEnabled());
        QVERIFY(findControl(m_window.get(), "cmdTest")->y() >= m_window->height());
    }

    void stackingFromTopToBottom() {
        // Each group lies over every later group.
        const QStringList order = {
            "cmdHold_0",    "picHold_0",    "picJacksOrBetter", "cboPlaySounds", "cmdTest",
            "cmdSpeed",     "picPayTable",  "cmdReset",         "cmdAbout",      "hand3Results",
            "hand2Results", "hand1Results", "cmdCashOut",       "cmdBetOne",     "cmdDeal",
            "cmdMaxBet",    "hand1_0",      "lblCredits"};
        const QObjectList& stack = m_window->children();  // bottom first
        for (int i = 1; i < order.size(); ++i) {
            const auto upper = stack.indexOf(findControl(m_window.get(), order[i - 1]));
            const auto lower = stack.indexOf(findControl(m_window.get(), order[i]));
            QVERIFY2(upper > lower, qPrintable(order[i - 1] + " should lie over " + order[i]));
        }
    }

private:
    std::unique_ptr<MainWindow> m_window;
};

QTEST_MAIN(MainWindowLayoutTest)
#include "main_window_layout_test.moc"
