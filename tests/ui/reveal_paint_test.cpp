// The paints that the card reveals rely on, counted as they happen. The reveal pauses block the
// user-interface thread, so whatever is on screen at a pause must have been painted at once
// before it: the cleared table before the first card, the hidden banners as they are hidden,
// and each card before its own pause.

#include <QPaintEvent>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "control/game_controller.h"
#include "core/constants.h"
#include "tests/control/fake_settings_store.h"
#include "tests/control/fake_sound_manager.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

namespace {

using std::chrono::milliseconds;

// Every paint of the window and of its card places, and every pause of a reveal, in order.
class PaintLog : public QObject {
public:
    struct Entry {
        enum Kind { kWindow, kCard, kPause } kind;
        QRegion region;    // kWindow: the part of the window painted
        QString card;      // kCard: the card place painted
        qint64 picture{};  // kCard: the picture it showed
        milliseconds pause{};
    };

    void watch(QWidget* widget) { widget->installEventFilter(this); }
    void pause(milliseconds length) { entries.push_back({Entry::kPause, {}, {}, {}, length}); }

    // The positions of the pauses in entries.
    std::vector<size_t> pauses() const {
        std::vector<size_t> found;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].kind == Entry::kPause)
                found.push_back(i);
        }
        return found;
    }

    // Whether the card place was painted between entries from and to, and its last paint there
    // showed the picture.
    bool lastPainted(const QString& card, qint64 picture, size_t from, size_t to) const {
        for (size_t i = to; i-- > from;) {
            if (entries[i].kind == Entry::kCard && entries[i].card == card)
                return entries[i].picture == picture;
        }
        return false;
    }

    // The first paint of the window before entry to that covers the whole of area; to when none.
    size_t firstWindowPaintCovering(const QRect& area, size_t to) const {
        return firstWindowPaint(to, [&area](const QRegion& painted) {
            return QRegion(area).subtracted(painted).isEmpty();
        });
    }

    // The first paint of the whole window before entry to; to when none. The window's own paint
    // leaves out the controls that paint all of themselves (the numeric displays), so the whole
    // window is painted when the painted part reaches from corner to corner.
    size_t firstWholeWindowPaint(const QRect& window, size_t to) const {
        return firstWindowPaint(
            to, [&window](const QRegion& painted) { return painted.boundingRect() == window; });
    }

    std::vector<Entry> entries;

protected:
    size_t firstWindowPaint(size_t to, const std::function<bool(const QRegion&)>& wanted) const {
        for (size_t i = 0; i < to; ++i) {
            if (entries[i].kind == Entry::kWindow && wanted(entries[i].region))
                return i;
        }
        return to;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        if (auto* card = qobject_cast<PictureBox*>(watched)) {
            entries.push_back(
                {Entry::kCard, {}, card->objectName(), card->picture().cacheKey(), {}});
        } else {
            entries.push_back(
                {Entry::kWindow, static_cast<QPaintEvent*>(event)->region(), {}, {}, {}});
        }
        return false;
    }
};

const char* const kRows[] = {"hand1", "hand2", "hand3"};

QString cardPlace(int hand, int position) {
    return QString("%1_%2").arg(kRows[hand]).arg(position);
}

}  // namespace

class RevealPaintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useBuildAssets(); }

    void init() {
        m_log.emplace();
        m_window =
            std::make_unique<MainWindow>([this](milliseconds pause) { m_log->pause(pause); });
        m_controller = std::make_unique<cGameController>(
            *m_window, m_store, [this] { return std::make_unique<FakeSoundManager>(m_sounds); });
        QVERIFY(m_controller->Form_Load());
        m_window->connectHandlers(*m_controller);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_backPicture = card(0, 0)->picture().cacheKey();
        m_log->watch(m_window.get());
        for (int hand = 0; hand < 3; ++hand) {
            for (int position = 0; position < kHandSize; ++position)
                m_log->watch(card(hand, position));
        }
        playAWinningGameAtFullSpeed();
        m_controller->cmdSpeed_Click();     // 200 ms after each card
        QCoreApplication::processEvents();  // the finished game is on screen
        m_log->entries.clear();
    }

    void cleanup() {
        m_window->close();
        m_controller.reset();
        m_window.reset();
        m_log.reset();
    }

    void dealPaintsTheClearedTableThenEachCardBeforeItsPause() {
        m_controller->cmdMaxBet_Click();

        const std::vector<size_t> pauses = m_log->pauses();
        QCOMPARE(pauses.size(), size_t{5});
        for (size_t pause : pauses)
            QCOMPARE(m_log->entries[pause].pause, milliseconds(200));
        const size_t wholeWindow = m_log->firstWholeWindowPaint(m_window->rect(), pauses[0]);
        QVERIFY2(wholeWindow < pauses[0], "the window is not repainted before the first card");
        for (const char* banner : {"hand1Results", "hand2Results", "hand3Results"}) {
            const QRect area = findControl<QWidget>(m_window.get(), banner)->geometry();
            QVERIFY2(m_log->firstWindowPaintCovering(area, wholeWindow) < wholeWindow,
                     qPrintable(
                         QString("%1 stays on screen until the window is repainted").arg(banner)));
        }
        for (int position = 0; position < kHandSize; ++position) {
            const size_t from = position == 0 ? wholeWindow : pauses[position - 1];
            const size_t to = pauses[position];
            QVERIFY2(m_log->lastPainted(cardPlace(0, position), face(0, position), from, to),
                     qPrintable(QString("card %1 is not on screen at its pause").arg(position)));
            for (int hand = 0; hand < 3; ++hand) {
                for (int later = hand == 0 ? position + 1 : 0; later < kHandSize; ++later) {
                    QVERIFY2(m_log->lastPainted(cardPlace(hand, later), m_backPicture, 0, to),
                             qPrintable(cardPlace(hand, later) + " shows no card back"));
                }
            }
        }
    }

    void drawPaintsEachNewCardBeforeItsPause() {
        m_controller->cmdMaxBet_Click();
        m_log->entries.clear();

        m_controller->cmdDeal_Click();  // nothing held: fifteen new cards, hand 1 first

        const std::vector<size_t> pauses = m_log->pauses();
        QCOMPARE(pauses.size(), size_t{15});
        for (int hand = 0; hand < 3; ++hand) {
            for (int position = 0; position < kHandSize; ++position) {
                const size_t reveal = static_cast<size_t>(hand * kHandSize + position);
                const size_t from = reveal == 0 ? 0 : pauses[reveal - 1];
                QVERIFY2(m_log->lastPainted(cardPlace(hand, position), face(hand, position), from,
                                            pauses[reveal]),
                         qPrintable(cardPlace(hand, position) + " is not on screen at its pause"));
            }
        }
    }

private:
    PictureBox* card(int hand, int position) const {
        return findControl<PictureBox>(m_window.get(), cardPlace(hand, position));
    }

    // The picture the card place shows now.
    qint64 face(int hand, int position) const { return card(hand, position)->picture().cacheKey(); }

    // The Test button's hand, held and drawn, wins in all three hands: their banners are up.
    void playAWinningGameAtFullSpeed() {
        m_controller->cmdTest_Click();
        for (int position = 0; position < kHandSize; ++position)
            m_controller->toggleHold(position);
        m_controller->cmdDeal_Click();
        for (const char* banner : {"hand1Results", "hand2Results", "hand3Results"})
            QVERIFY(findControl<QWidget>(m_window.get(), banner)->isVisible());
    }

    std::optional<PaintLog> m_log;
    FakeSettingsStore m_store;
    SoundLog m_sounds;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<cGameController> m_controller;
    qint64 m_backPicture{};
};

QTEST_MAIN(RevealPaintTest)
#include "reveal_paint_test.moc"
