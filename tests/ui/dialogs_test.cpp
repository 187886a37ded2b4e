// The About dialog and the balance reset dialog: layout, colours, default buttons, keyboard.

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "control/reset_balance_dialog.h"
#include "ui/about_form.h"
#include "ui/message_box.h"
#include "ui/reset_balance_form.h"
#include "ui_test_support.h"

namespace {

int pixels(int twips) {
    return qRound(twips / 15.0);
}

QRect fromTwips(int left, int top, int width, int height) {
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

void addGeometryColumns() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
}

void checkControl(const QDialog& dialog) {
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    const QWidget* control = findControl(&dialog, QTest::currentDataTag());
    QCOMPARE(control->geometry(), geometry);
    if (!text.isNull())
        QCOMPARE(control->property("text").toString(), text);
}

// A settings store that keeps nothing.
class NoSettings : public ISettingsStore {
public:
    std::string read(std::string_view, std::string_view, std::string_view,
                     std::string_view defaultText) const override {
        return std::string(defaultText);
    }
    void write(std::string_view, std::string_view, std::string_view, std::string_view,
               SaveReport) override {}
    void writeAll(std::string_view, std::string_view, std::span<const SettingText>,
                  SaveReport) override {}
    bool flush() override { return true; }
};

QPixmap logo() {
    QPixmap picture(181, 195);
    picture.fill(Qt::blue);
    return picture;
}

}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void aboutFrame() {
        frmAbout about(nullptr, logo());
        QCOMPARE(about.windowTitle(), QString("About"));
        QCOMPARE(about.size(), QSize(383, 512));
        QCOMPARE(about.minimumSize(), about.maximumSize());
        QCOMPARE(about.palette().color(QPalette::Window), QColor(255, 128, 128));
        QVERIFY(
            !(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(findControl<QPushButton>(&about, "cmdClose")->isDefault());
    }

    void aboutControls_data() {
        addGeometryColumns();
        QTest::newRow("Label7") << "Video Poker" << fromTwips(120, 1200, 2775, 495);
        QTest::newRow("Label2") << QString() << fromTwips(120, 240, 2175, 495);
        QTest::newRow("Label6") << QString() << fromTwips(360, 720, 2415, 495);
        QTest::newRow("Label8") << "v 2.9" << fromTwips(1680, 1680, 975, 375);
        QTest::newRow("Label1") << "March 007" << fromTwips(360, 1920, 975, 255);
        QTest::newRow("Label13") << "Basic Button Functions:" << fromTwips(240, 2520, 2535, 375);
        QTest::newRow("Label9") << "Max Bet - Bet 5 credits on all three hands"
                                << fromTwips(480, 2880, 3135, 255);
        QTest::newRow("Label10") << "Bet One - adds one to the current bet"
                                 << fromTwips(480, 3120, 3135, 255);
        QTest::newRow("Label11") << "To HOLD cards, click on the card or the HOLD button below the "
                                    "card.  The card will be held for all three hands."
                                 << fromTwips(480, 3360, 4335, 375);
        QTest::newRow("Label12") << "Click on the CASH OUT button to save the game and Quit"
                                 << fromTwips(480, 3840, 4335, 255);
        QTest::newRow("Label14") << "See Pay Tables for payouts"
                                 << fromTwips(1125, 4320, 3375, 375);
        QTest::newRow("Picture1") << QString() << fromTwips(3000, 0, 2655, 2895);
        QTest::newRow("cmdClose") << "&OK" << fromTwips(4440, 7200, 1095, 375);
    }

    void aboutControls() {
        frmAbout about(nullptr, logo());
        checkControl(about);
    }

    void aboutTitleSpellsTheProductInGreen() {
        frmAbout about(nullptr, logo());
        auto* first = findControl<QLabel>(&about, "Label2");
        auto* second = findControl<QLabel>(&about, "Label6");
        QString title = first->text() + second->text();
        QCOMPARE(title.remove('-'), QString("Kelvory"));
        for (const QLabel* title : {first, second, findControl<QLabel>(&about, "Label7")}) {
            QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0, 128, 0));
            QVERIFY(title->font().bold());
            QVERIFY(title->font().underline());
        }
    }

    void aboutTextsFitTheirBoxes() {
        frmAbout about(nullptr, logo());
        for (const QLabel* label : about.findChildren<QLabel*>()) {
            const QSize needed = label->wordWrap()
                                     ? QSize(label->width(), label->heightForWidth(label->width()))
                                     : label->sizeHint();
            QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height() + 4,
                     qPrintable(label->objectName()));
        }
    }

    void aboutClosesWithEnterOrAltOButNotEsc_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Alt+O") << int(Qt::Key_O) << int(Qt::AltModifier);
    }

    void aboutClosesWithEnterOrAltOButNotEsc() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        frmAbout about(nullptr, logo());
        bool openAfterEsc = false;
        whenModalOpens([&](QWidget* dialog) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            openAfterEsc = dialog->isVisible();
            QTest::keyClick(dialog, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QVERIFY(
                QTest::qWaitFor([dialog] { return !dialog->isVisible(); }));  // access keys animate
        });
        QCOMPARE(about.exec(), int(QDialog::Accepted));
        QVERIFY(openAfterEsc);
    }

    void messageBoxHasTheTitleAndOnlyAnOkButton() {
        QString title;
        QString text;
        QStringList buttons;
        whenModalOpens([&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            for (const QAbstractButton* button : box->buttons())
                buttons << button->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        showMessageBox(nullptr, "     Think positive!     \r\n\r\nStart with a positive number!");
        QCOMPARE(title, QString("Kelvory Poker 2"));
        QCOMPARE(text, QString("     Think positive!     \n\nStart with a positive number!"));
        QCOMPARE(buttons, QStringList{"OK"});
    }

    void resetFrame() {
        NoSettings settings;
        cResetBalanceDialog rules(settings, {});
        frmResetBalance reset(nullptr, rules);
        QCOMPARE(reset.windowTitle(), QString("Reset Balance"));
        QCOMPARE(reset.size(), QSize(190, 112));
        QCOMPARE(reset.minimumSize(), reset.maximumSize());
        QCOMPARE(reset.palette().color(QPalette::Window), QColor(192, 255, 255));
        QVERIFY(findControl<QPushButton>(&reset, "cmdOK")->isDefault());
        QVERIFY(!findControl<QPushButton>(&reset, "cmdCancel")->isDefault());
        QVERIFY(findControl<QLineEdit>(&reset, "txtCreds")->text().isEmpty());
    }

    void resetControls_data() {
        addGeometryColumns();
        QTest::newRow("Label1") << "Enter your new balance:" << fromTwips(345, 240, 1935, 255);
        QTest::newRow("txtCreds") << "" << fromTwips(1178, 600, 1095, 285);
        QTest::newRow("cmdCancel") << "&Cancel" << fromTwips(120, 1200, 855, 375);
        QTest::newRow("cmdOK") << "&OK" << fromTwips(1800, 1200, 855, 375);
    }

    void resetControls() {
        NoSettings settings;
        cResetBalanceDialog rules(settings, {});
        frmResetBalance reset(nullptr, rules);
        checkControl(reset);
    }

    void resetPromptFitsItsBox() {
        NoSettings settings;
        cResetBalanceDialog rules(settings, {});
        frmResetBalance reset(nullptr, rules);
        const auto* prompt = findControl<QLabel>(&reset, "Label1");
        QVERIFY(prompt->sizeHint().width() <= prompt->width());
    }

    void resetKeyboardOrderStartsAtTheEntry() {
        NoSettings settings;
        cResetBalanceDialog rules(settings, {});
        frmResetBalance reset(nullptr, rules);
        QStringList order;
        whenModalOpens([&](QWidget* dialog) {
            for (int i = 0; i < 3; ++i) {
                order << QApplication::focusWidget()->objectName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            order << QApplication::focusWidget()->objectName();
            dialog->close();
        });
        reset.exec();
        QCOMPARE(order, (QStringList{"txtCreds", "cmdOK", "cmdCancel", "txtCreds"}));
    }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
