// How the game window looks in the game's own style: the keyboard focus on the command buttons
// and the colours of the sound list, closed and open.

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "control/game_globals.h"
#include "ui/game_style.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

namespace {

int lightness(QRgb pixel) {
    return QColor(pixel).lightness();
}

// The pixels whose lightness differs by more than half the scale between the two pictures.
int starklyChangedPixels(const QImage& before, const QImage& after) {
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            changed += std::abs(lightness(before.pixel(x, y)) - lightness(after.pixel(x, y))) > 128;
        }
    }
    return changed;
}

struct Colours {
    int dark = 0;   // lightness below 40
    int light = 0;  // lightness above 215
};

Colours coloursIn(const QImage& image, const QRect& area) {
    Colours colours;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int value = lightness(image.pixel(x, y));
            colours.dark += value < 40;
            colours.light += value > 215;
        }
    }
    return colours;
}

}  // namespace

class LookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        useBuildAssets();
        useGameStyle();
        buildCardTable();
    }

    void init() {
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

    void keyboardFocusShowsOnCommandButtons_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"cmdMaxBet", "cmdCashOut", "cmdSpeed", "cmdReset"})
            QTest::newRow(name) << name;
    }

    // Tabbing onto a button marks it as plainly as desktop buttons do.
    void keyboardFocusShowsOnCommandButtons() {
        QFETCH(QString, name);
        auto* button = findControl<QPushButton>(m_window.get(), name);
        QImage unfocused;
        for (int presses = 0; presses < 20 && !button->hasFocus(); ++presses) {
            unfocused = button->grab().toImage();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QVERIFY(button->hasFocus());
        const QImage focused = button->grab().toImage();

        // At least half the length of a frame around the caption: a dotted line is drawn.
        const int frameLength = button->width() + button->height() - 16;
        QVERIFY2(
            starklyChangedPixels(unfocused, focused) >= frameLength / 2,
            qPrintable(
                QString("%1 pixels show the focus").arg(starklyChangedPixels(unfocused, focused))));
    }

    // The list shows white text on black, whether it is closed or open.
    void soundListIsWhiteOnBlackClosedAndOpen() {
        const std::string_view entries[] = {"0 - Mute", "1 - Little", "2 - A Bit"};
        m_window->fillSoundList(entries);
        m_window->selectSoundLevel(0);
        auto* list = findControl<QComboBox>(m_window.get(), "cboPlaySounds");

        const QImage closed = list->grab().toImage();
        const QRect closedText(4, 4, list->width() / 2, list->height() - 8);
        const Colours closedColours = coloursIn(closed, closedText);
        QVERIFY(closedColours.dark > closedText.width() * closedText.height() / 2);
        QVERIFY(closedColours.light > 10);

        list->showPopup();
        QAbstractItemView* view = list->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const QImage open = view->viewport()->grab().toImage();
        // An entry that is not the current one, so not drawn in the selection colour.
        const QRect entry = view->visualRect(list->model()->index(2, 0))
                                .intersected(open.rect())
                                .adjusted(2, 2, -2, -2);
        const Colours openColours = coloursIn(open, entry);
        QVERIFY2(openColours.dark > entry.width() * entry.height() / 2,
                 qPrintable(QString("%1 dark pixels").arg(openColours.dark)));
        QVERIFY2(openColours.light > 10,
                 qPrintable(QString("%1 light pixels").arg(openColours.light)));
        list->hidePopup();
    }

private:
    std::unique_ptr<MainWindow> m_window;
};

QTEST_MAIN(LookTest)
#include "look_test.moc"
