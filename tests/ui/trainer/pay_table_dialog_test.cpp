// The pay-table editor's window wired to its rules, with the real pricing and files: what the
// player types reaches the rules, a refused draft shows why and cannot be saved, the exact return
// arrives without the window waiting, and a saved table lands in the folder.

#include "ui/trainer/pay_table_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <optional>

#include "control/settings/pay_table_file.h"
#include "table_keys.h"

class PayTableDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(m_root.emplace().isValid());
        m_shelf.emplace(LoadedPayTables{});
        m_dialog.emplace(nullptr, PayTableEditing{*m_shelf, folder(), nullptr, exactPricing(1)});
        m_dialog->openOn(*findGame(kGameJacksOrBetter));
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(&*m_dialog));
    }

    void cleanup() {
        m_dialog.reset();
        m_shelf.reset();
        m_root.reset();
    }

    void typedAmountsArePricedAndARefusedDraftShowsWhy() {
        QTRY_COMPARE_WITH_TIMEOUT(label("lblReturn"), QString("99.5439 %"), kPricing);
        QCOMPARE(label("lblStandard"), QString("Standard: 99.5439 % (+0.0000)"));

        // Full House from 9 to 5, below the flush's 6, typed over the old amount.
        type("spnRow3", "5");
        QVERIFY2(label("lblProblem").contains("Full House"), qPrintable(label("lblProblem")));
        type("txtName", "Short");
        QVERIFY(!child<QPushButton>("cmdSave")->isEnabled());

        type("spnRow3", "8");
        QCOMPARE(label("lblProblem"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(label("lblReturn"), QString("98.3927 %"), kPricing);
        QCOMPARE(label("lblStandard"), QString("Standard: 99.5439 % (-1.1512)"));
        QVERIFY(child<QPushButton>("cmdSave")->isEnabled());
    }

    // The table's keys act from every window, but the editor's are its own: Enter in an amount and
    // a hold key on the starting point never play the table.
    void theTablesKeysNeverPlayTheTableFromHere() {
        TableKeys table({Qt::Key_1, Qt::Key_Return});
        m_dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&*m_dialog));
        child<QWidget>("spnRow3")->setFocus();
        QTest::keyClick(m_dialog->windowHandle(), Qt::Key_Return);
        child<QWidget>("cboStart")->setFocus();
        QTest::keyClick(m_dialog->windowHandle(), Qt::Key_1);
        QCOMPARE(table.pressed, 0);
    }

    void aSavedTableLandsInTheFolderAndBecomesAStartingPoint() {
        type("spnRow4", "5");
        type("txtName", "8/5 at home");
        QTest::mouseClick(child<QPushButton>("cmdSave"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(child<QComboBox>("cboStart")->currentText(),
                                  QString("Saved: 8/5 at home"), kPricing);
        const LoadedPayTables saved = loadPayTables(folder());
        QCOMPARE(saved.tables.size(), size_t{1});
        QCOMPARE(saved.tables[0].table.name(), std::string("8/5 at home"));
        QCOMPARE(saved.tables[0].table.perCredit()[4], 5);
        QVERIFY(!child<QPushButton>("cmdSave")->isEnabled());
    }

private:
    static constexpr int kPricing = 120'000;  // ms: a hang guard for a debug build, not a figure

    std::filesystem::path folder() const {
        return std::filesystem::path(m_root->path().toStdString()) / "paytables";
    }

    template <typename Widget>
    Widget* child(const char* name) {
        auto* found = m_dialog->findChild<Widget*>(name);
        if (!found)
            qFatal("no %s in the window", name);
        return found;
    }

    QString label(const char* name) { return child<QLabel>(name)->text(); }

    // Replaces the text of the box as the player does, key by key.
    void type(const char* name, const QString& text) {
        QWidget* box = child<QWidget>(name);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }

    std::optional<QTemporaryDir> m_root;
    std::optional<PayTableShelf> m_shelf;
    std::optional<PayTableDialog> m_dialog;
};

QTEST_MAIN(PayTableDialogTest)
#include "pay_table_dialog_test.moc"
