// What the game window shows when the game drives it, and where the player's actions go.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "control/game_globals.h"
#include "core/asset_root.h"
#include "ui/main_window.h"
#include "ui/picture_file.h"
#include "ui_test_support.h"

namespace {

QImage picture(const std::string& relativePath) {
    return loadPicture(relativePath).toImage();
}

QImage cardFace(int16_t code) {
    return picture("Cards/" + cardTable[code].toString() + ".gif");
}

const QImage& back() {
    static const QImage image = picture("Cards/back.gif");
    return image;
}

// Records the name of each handler the window calls, with its argument where it has one.
class RecordingHandlers : public IGameHandlers {
public:
    QStringList calls;

    bool Form_Load() override { return true; }
    void Form_Unload() override { calls << "Form_Unload"; }
    void cmdDeal_Click() override { calls << "cmdDeal_Click"; }
    void cmdBetOne_Click() override { calls << "cmdBetOne_Click"; }
    void cmdMaxBet_Click() override { calls << "cmdMaxBet_Click"; }
    void cmdCashOut_Click() override { calls << "cmdCashOut_Click"; }
    void cmdSpeed_Click() override { calls << "cmdSpeed_Click"; }
    void cmdTest_Click() override { calls << "cmdTest_Click"; }
    void cmdReset_Click() override { calls << "cmdReset_Click"; }
    void cmdAbout_Click() override { calls << "cmdAbout_Click"; }
    void cboPlaySounds_Validate(int16_t index) override {
        calls << QString("cboPlaySounds_Validate %1").arg(index);
    }
    void picGame_Click(const GameInfo& game) override {
        calls << QString("picGame_Click %1").arg(game.variant);
    }
    void toggleHold(int position) override { calls << QString("toggleHold %1").arg(position); }
};

constexpr std::array<int16_t, 5> kDealt{44, 10, 21, 39, 48};
constexpr std::array<int16_t, 5> kHand2{44, 1, 2, 39, 3};
constexpr std::array<int16_t, 5> kHand3{44, 4, 5, 39, 6};

}  // namespace

class MainWindowViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        useBuildAssets();
        buildCardTable();
    }

    void init() {
        m_window = std::make_unique<MainWindow>();
        QVERIFY(!m_window->loadButtonPictures());
        QVERIFY(!m_window->loadCardBack("Cards/back.gif"));
        QVERIFY(!m_window->initCardImages());
        m_window->showCardBacks();
        m_window->show();
    }

    void cleanup() { m_window.reset(); }

    void dealtCardsAppearInHandOneOnly() {
        m_window->showDealtCards(kDealt, std::chrono::milliseconds(0));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(shown("hand1", i), cardFace(kDealt[i]));
            QCOMPARE(shown("hand2", i), back());
            QCOMPARE(shown("hand3", i), back());
        }
    }

    void drawnCardsReplaceOnlyDiscardedPlacesOfPlayingRows_data() {
        QTest::addColumn<int>("hand3Bet");
        QTest::newRow("hand 3 plays") << 1;
        QTest::newRow("hand 3 without bet") << 0;
    }

    void drawnCardsReplaceOnlyDiscardedPlacesOfPlayingRows() {
        QFETCH(int, hand3Bet);
        const HandBets bets{2, 1, static_cast<int16_t>(hand3Bet)};
        m_window->showDealtCards(kDealt, std::chrono::milliseconds(0));
        m_window->showHeld(0, kDealt[0], bets);
        m_window->showHeld(3, kDealt[3], bets);
        const std::array<int16_t, 5> hand1{44, 7, 8, 39, 9};
        const HoldFlags discard{false, true, true, false, true};
        m_window->showDrawnCards({Cards(hand1), Cards(kHand2), Cards(kHand3)}, discard, bets,
                                 std::chrono::milliseconds(0));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(shown("hand1", i), cardFace(hand1[i]));
            QCOMPARE(shown("hand2", i), cardFace(kHand2[i]));
            QCOMPARE(shown("hand3", i), hand3Bet > 0 ? cardFace(kHand3[i]) : back());
        }
    }

    void holdCopiesTheFaceIntoPlayingRowsAndReleaseRestoresTheBack() {
        const HandBets bets{1, 1, 0};
        m_window->showDealtCards(kDealt, std::chrono::milliseconds(0));
        m_window->hideHoldMarkers();

        m_window->showHeld(2, kDealt[2], bets);
        QVERIFY(control("picHold_2")->isVisible());
        QVERIFY(!control("picHold_1")->isVisible());
        QCOMPARE(shown("hand2", 2), cardFace(kDealt[2]));
        QCOMPARE(shown("hand3", 2), back());

        m_window->showReleased(2, bets);
        QVERIFY(!control("picHold_2")->isVisible());
        QCOMPARE(shown("hand2", 2), back());
        QCOMPARE(shown("hand1", 2), cardFace(kDealt[2]));
    }

    void holdButtonLooks_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left button") << Qt::LeftButton;
        QTest::newRow("right button") << Qt::RightButton;
    }

    void holdButtonLooks() {
        QFETCH(Qt::MouseButton, button);
        auto* hold = control<PictureBox>("cmdHold_4");
        m_window->disableHoldButtons();
        QVERIFY(!hold->isEnabled());
        QCOMPARE(hold->picture().toImage(), picture("buttons/holdbutton-disabled.gif"));
        QTest::mousePress(hold, button);
        QCOMPARE(hold->picture().toImage(), picture("buttons/holdbutton-disabled.gif"));
        QTest::mouseRelease(hold, button);

        m_window->enableHoldButtons();
        QVERIFY(hold->isEnabled());
        QCOMPARE(hold->picture().toImage(), picture("buttons/holdbutton-up.gif"));
        QTest::mousePress(hold, button);
        QCOMPARE(hold->picture().toImage(), picture("buttons/holdbutton-down.gif"));
        QTest::mouseRelease(hold, button);
        QCOMPARE(hold->picture().toImage(), picture("buttons/holdbutton-up.gif"));
    }

    void gameButtonsLookPressedWhileHeldDown() {
        auto* deuces = control<PictureBox>("picDeucesWild");
        QTest::mousePress(deuces, Qt::MiddleButton);
        QCOMPARE(deuces->picture().toImage(), picture("buttons/DeucesWild-down.gif"));
        QTest::mouseRelease(deuces, Qt::MiddleButton);
        QCOMPARE(deuces->picture().toImage(), picture("buttons/DeucesWild.gif"));

        m_window->disableGameButtons();
        QTest::mousePress(deuces, Qt::LeftButton);
        QCOMPARE(deuces->picture().toImage(), picture("buttons/DeucesWild.gif"));
        QTest::mouseRelease(deuces, Qt::LeftButton);
        m_window->enableGameButtons();
        QVERIFY(deuces->isEnabled());
    }

    void buttonPicturesLoadInFileNameOrder_data() {
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QString>("reported");
        QTest::newRow("Tens or Better before 2x Joker Poker")
            << QStringList{"TensOrBetter-down.gif", "2xJokerPoker-down.gif"}
            << "buttons/2xJokerPoker-down.gif";
        QTest::newRow("Jacks or Better before Deuces Wild")
            << QStringList{"JacksOrBetter-down.gif", "DeucesWild-down.gif"}
            << "buttons/DeucesWild-down.gif";
        QTest::newRow("game buttons before the HOLD button")
            << QStringList{"holdbutton-down.gif", "TensOrBetter-down.gif"}
            << "buttons/TensOrBetter-down.gif";
    }

    // The first picture that cannot be read is the one named to the player.
    void buttonPicturesLoadInFileNameOrder() {
        QFETCH(QStringList, removed);
        QFETCH(QString, reported);
        QTemporaryDir tree;
        const QDir source(QString::fromStdString(assetPath("buttons").string()));
        QVERIFY(QDir().mkpath(tree.filePath("buttons")));
        for (const QString& name : source.entryList(QDir::Files)) {
            if (!removed.contains(name))
                QVERIFY(QFile::copy(source.filePath(name), tree.filePath("buttons/" + name)));
        }
        setAssetRoot(tree.path().toStdString());
        const MissingFile missing = m_window->loadButtonPictures();
        useBuildAssets();
        QCOMPARE(QString::fromStdString(missing.value_or("nothing")), reported);
    }

    void resultBannerLiesOverItsHand() {
        QCOMPARE(m_window->showResultBanner(1, "Cards/Full House.gif"), MissingFile());
        const auto* banner = control<PictureBox>("hand2Results");
        QVERIFY(banner->isVisible());
        QCOMPARE(banner->geometry(), QRect(118, 304, 329, 57));
        QCOMPARE(banner->picture().toImage(), picture("Cards/Full House.gif"));

        m_window->hideResultBanners();
        QVERIFY(!banner->isVisible());
    }

    void missingBannerStaysHidden() {
        QCOMPARE(m_window->showResultBanner(0, "Cards/No Such Hand.gif"),
                 MissingFile("Cards/No Such Hand.gif"));
        QVERIFY(!control("hand1Results")->isVisible());
    }

    void aboutDialogShowsItsLogo() {
        QImage shownLogo;
        whenModalOpens([&shownLogo](QWidget* dialog) {
            shownLogo = findControl<PictureBox>(dialog, "Picture1")->picture().toImage();
        });
        m_window->showAboutDialog();
        QCOMPARE(shownLogo, picture("Interface/about-logo.gif"));
    }

    void windowPictureMissingWhenTheWindowIsBuilt_data() {
        QTest::addColumn<QString>("missing");
        QTest::newRow("background") << "Interface/background.ppm";
        QTest::newRow("About logo, shown only later") << "Interface/about-logo.gif";
    }

    // Pictures shown later are checked, though not yet read, before the window can open.
    void windowPictureMissingWhenTheWindowIsBuilt() {
        QFETCH(QString, missing);
        QTemporaryDir tree;
        for (const QString folder : {"Interface", "buttons"}) {
            const QDir source(QString::fromStdString(assetPath(folder.toStdString()).string()));
            QVERIFY(QDir().mkpath(tree.filePath(folder)));
            for (const QString& name : source.entryList(QDir::Files)) {
                const QString file = folder + "/" + name;
                if (file != missing)
                    QVERIFY(QFile::copy(source.filePath(name), tree.filePath(file)));
            }
        }
        setAssetRoot(tree.path().toStdString());
        QString reported;
        try {
            MainWindow window;
        } catch (const PictureLoadError& error) {
            reported = QString::fromStdString(error.file());
        }
        useBuildAssets();
        QCOMPARE(reported, missing);
    }

    void payTableIsCutToItsWidth() {
        QCOMPARE(m_window->showPayTable("PayTables/DeucesWildPays/3pay.gif"), MissingFile());
        const auto* payTable = control<PictureBox>("picPayTable");
        QCOMPARE(payTable->picture().toImage(), picture("PayTables/DeucesWildPays/3pay.gif"));
        QCOMPARE(payTable->geometry(), QRect(616, 24, 201, payTable->picture().height()));
        QCOMPARE(m_window->showPayTable("PayTables/Nowhere/1pay.gif"),
                 MissingFile("PayTables/Nowhere/1pay.gif"));
    }

    // A table without a file is drawn by the window in the look of the files, in the same box at
    // the same width: the standard table comes out as its own file, pixel for pixel.
    void drawnPayTableLooksLikeItsFileInTheSameBox_data() {
        QTest::addColumn<int>("bet");
        QTest::addColumn<QString>("file");
        QTest::newRow("three credits") << 3 << "PayTables/DeucesWildPays/3pay.gif";
        QTest::newRow("no bet") << 0 << "PayTables/DeucesWildPays/1pay.gif";
    }

    void drawnPayTableLooksLikeItsFileInTheSameBox() {
        QFETCH(int, bet);
        QFETCH(QString, file);
        const PayTable standard = PayTable::standard(*findGame(kGameDeucesWild));
        const auto* payTable = control<PictureBox>("picPayTable");
        const auto shown = [payTable] {
            return payTable->picture().toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QImage filed = picture(file.toStdString()).convertToFormat(QImage::Format_RGB32);

        m_window->showCustomPayTable(standard, int16_t(bet));
        QCOMPARE(shown(), filed);
        QCOMPARE(payTable->geometry(), QRect(616, 24, 201, filed.height()));

        PayTableDraft own = standard.draft();
        own.name = "Corner bar";
        m_window->showCustomPayTable(PayTable(standard.info(), own), int16_t(bet));
        QVERIFY(shown() != filed);
        QCOMPARE(payTable->geometry(), QRect(616, 24, 201, filed.height()));
    }

    // In play a pay table that cannot be loaded is not reported, so the box must not go on
    // showing the amounts of another bet or game.
    void payTableThatCannotBeLoadedLeavesOnlyTheBoxBackground() {
        QCOMPARE(m_window->showPayTable("PayTables/DeucesWildPays/3pay.gif"), MissingFile());
        auto* payTable = control<PictureBox>("picPayTable");
        const QSize size = payTable->size();

        QCOMPARE(m_window->showPayTable("PayTables/DeucesWildPays/4pay.gif.missing"),
                 MissingFile("PayTables/DeucesWildPays/4pay.gif.missing"));

        QCOMPARE(payTable->size(), size);
        const QImage shown = payTable->grab().toImage();
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixelColor(x, y) != QColor(0, 76, 7))
                    QFAIL(qPrintable(QString("not the felt at %1,%2").arg(x).arg(y)));
            }
        }
    }

    void captionsAndEnabledStates() {
        const std::pair<Caption, const char*> captions[] = {
            {Caption::lblCredits, "lblCredits"},   {Caption::lblLastWin, "lblLastWin"},
            {Caption::lblBet, "lblBet"},           {Caption::lblHand1Bet, "lblHand1Bet"},
            {Caption::lblHand2Bet, "lblHand2Bet"}, {Caption::lblHand3Bet, "lblHand3Bet"},
            {Caption::cmdSpeed, "cmdSpeed"}};
        for (const auto& [caption, name] : captions) {
            m_window->setCaption(caption, std::string("-12 ") + name);
            QCOMPARE(control(name)->property("text").toString(), QString("-12 ") + name);
        }
        const std::pair<CommandButton, const char*> buttons[] = {
            {CommandButton::cmdDeal, "cmdDeal"},
            {CommandButton::cmdBetOne, "cmdBetOne"},
            {CommandButton::cmdMaxBet, "cmdMaxBet"},
            {CommandButton::cmdCashOut, "cmdCashOut"}};
        for (const auto& [button, name] : buttons) {
            m_window->setEnabled(button, false);
            QVERIFY(!control(name)->isEnabled());
            m_window->setEnabled(button, true);
            QVERIFY(control(name)->isEnabled());
        }
    }

    void soundList() {
        const std::string_view entries[] = {"0 - Mute", "1 - Little", "2 - A Bit"};
        m_window->fillSoundList(entries);
        m_window->selectSoundLevel(1);
        const auto* list = control<QComboBox>("cboPlaySounds");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->currentText(), QString("1 - Little"));
    }

    void playerActionsReachTheirHandlers_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("call");
        for (const char* button : {"cmdDeal", "cmdBetOne", "cmdMaxBet", "cmdCashOut", "cmdSpeed",
                                   "cmdTest", "cmdReset", "cmdAbout"}) {
            QTest::newRow(button) << button << QString(button) + "_Click";
        }
        QTest::newRow("picJacksOrBetter") << "picJacksOrBetter"
                                          << "picGame_Click 333";
        QTest::newRow("picTensOrBetter") << "picTensOrBetter"
                                         << "picGame_Click 339";
        QTest::newRow("picBonusPoker") << "picBonusPoker"
                                       << "picGame_Click 334";
        QTest::newRow("picDoubleBonusPoker") << "picDoubleBonusPoker"
                                             << "picGame_Click 335";
        QTest::newRow("picJokerPoker") << "picJokerPoker"
                                       << "picGame_Click 336";
        QTest::newRow("picDoubleJokerPoker") << "picDoubleJokerPoker"
                                             << "picGame_Click 337";
        QTest::newRow("picDeucesWild") << "picDeucesWild"
                                       << "picGame_Click 338";
        QTest::newRow("picDeucesAndJoker") << "picDeucesAndJoker"
                                           << "picGame_Click 340";
        for (int i = 0; i < 5; ++i) {
            QTest::addRow("hand1_%d", i)
                << QString("hand1_%1").arg(i) << QString("toggleHold %1").arg(i);
            QTest::addRow("cmdHold_%d", i)
                << QString("cmdHold_%1").arg(i) << QString("toggleHold %1").arg(i);
        }
        QTest::newRow("hand2_1") << "hand2_1"
                                 << "";
        QTest::newRow("hand3_1") << "hand3_1"
                                 << "";
    }

    void playerActionsReachTheirHandlers() {
        QFETCH(QString, control);
        QFETCH(QString, call);
        RecordingHandlers handlers;
        m_window->connectHandlers(handlers);
        m_window->enableHoldButtons();
        QTest::mouseClick(this->control(control), Qt::LeftButton);
        QCOMPARE(handlers.calls, call.isEmpty() ? QStringList() : QStringList{call});
        m_window->close();
        QCOMPARE(handlers.calls.last(), QString("Form_Unload"));
    }

    void choosingASoundLevelReachesItsHandler() {
        RecordingHandlers handlers;
        m_window->connectHandlers(handlers);
        const std::string_view entries[] = {"0 - Mute", "1 - Little", "2 - A Bit"};
        m_window->fillSoundList(entries);
        m_window->selectSoundLevel(1);
        auto* list = control<QComboBox>("cboPlaySounds");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(handlers.calls, QStringList{"cboPlaySounds_Validate 2"});
    }

    void keysReachTheirHandlers_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("dealEnabled");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("calls");
        for (int i = 0; i < 5; ++i) {
            QTest::addRow("%d", i + 1)
                << Qt::Key_1 + i << Qt::KeyboardModifiers() << false << "cmdBetOne"
                << QStringList{QString("toggleHold %1").arg(i)};
        }
        QTest::newRow("keypad 3") << int(Qt::Key_3) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << false << "cmdBetOne" << QStringList{"toggleHold 2"};
        QTest::newRow("4 on the sound list") << int(Qt::Key_4) << Qt::KeyboardModifiers() << false
                                             << "cboPlaySounds" << QStringList{"toggleHold 3"};
        QTest::newRow("6") << int(Qt::Key_6) << Qt::KeyboardModifiers() << true << "cmdBetOne"
                           << QStringList();
        QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true
                               << "cmdBetOne" << QStringList{"cmdDeal_Click"};
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true
            << "cmdMaxBet" << QStringList{"cmdDeal_Click"};
        QTest::newRow("Enter on the sound list")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true << "cboPlaySounds"
            << QStringList{"cmdDeal_Click"};
        QTest::newRow("Enter while Deal is disabled")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false << "cmdBetOne"
            << QStringList();
    }

    void keysReachTheirHandlers() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, dealEnabled);
        QFETCH(QString, focus);
        QFETCH(QStringList, calls);
        RecordingHandlers handlers;
        m_window->connectHandlers(handlers);
        m_window->setEnabled(CommandButton::cmdDeal, dealEnabled);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        control(focus)->setFocus();
        QTest::keyClick(control(focus), static_cast<Qt::Key>(key), modifiers);
        QCOMPARE(handlers.calls, calls);
    }

private:
    template <typename Widget = QWidget>
    Widget* control(const QString& name) const {
        return findControl<Widget>(m_window.get(), name);
    }

    QImage shown(const char* row, int position) const {
        return control<PictureBox>(QString("%1_%2").arg(row).arg(position))->picture().toImage();
    }

    std::unique_ptr<MainWindow> m_window;
};

QTEST_MAIN(MainWindowViewTest)
#include "main_window_view_test.moc"
