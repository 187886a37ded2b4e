/*
 * Makes the trainer's keys and the context menu of the table. The constructor creates the actions
 * for the hint, the three window switches and the hand analyser. Each has a key and is added to
 * the table, so the keys work before the menu is ever opened. The pay tables, error alert and keys
 * entries have no key. The menu is built on the first right-click. Each time it opens, its ticks
 * for the open windows, the error alert and the alert threshold are read afresh from
 * TrainerWindows and ITrainerCommands, since keys and other windows can change them between
 * openings.
 */
#include "ui/trainer/trainer_menu.h"

#include <QActionGroup>
#include <QLocale>
#include <QMenu>
#include <QWidget>
#include <algorithm>

#include "ui/message_box.h"
#include "ui/trainer/trainer_style.h"
#include "ui/trainer/trainer_windows.h"

// Shown by the Keys entry in a message box. Its lines end in "\r\n".
const char* const kTableKeysText =
    "Keys on the table:\r\n"
    "1 to 5 - hold or release card 1 to 5 of the bottom row\r\n"
    "Enter - Deal\r\n"
    "H - hint: a gold frame round each card of the best hold; H again takes it away\r\n"
    "A - open or close the analysis window\r\n"
    "S - open or close the statistics window\r\n"
    "T - open or close the strategy window\r\n"
    "Y - analyse a hand: open the hand analyser, or bring it to the front\r\n"
    "Escape - close the trainer's window in front";

namespace {

// The thresholds the menu offers, in credits per credit bet.
constexpr std::array<double, 6> kThresholds{0, 0.01, 0.02, 0.05, 0.1, 0.25};

// In cents when that is exact ("0.10"), else in as many digits as it takes.
QString thresholdText(double creditsPerCredit) {
    // A threshold of zero is described as "Any loss" rather than as an amount.
    if (creditsPerCredit == 0)
        return "Any loss";
    QString amount = QString::number(creditsPerCredit, 'f', 2);
    // 0.05 prints as "0.05" and reads back equal, so it stays. 0.125 prints as "0.13", which
    // differs, so it is shown as "0.125".
    if (amount.toDouble() != creditsPerCredit)
        amount = QLocale::c().toString(creditsPerCredit, 'g', QLocale::FloatingPointShortest);
    return amount + " credits per credit bet";
}

}  // namespace

TrainerMenu::TrainerMenu(QWidget* table, TrainerWindows& windows, ITrainerCommands& commands)
    : QObject(table), m_table(table), m_windows(windows), m_commands(commands) {
    // Each entry gets an application-wide key and is added to the table, which makes the key
    // active. Entries are kept in m_entries in the order made, which is the order popUp puts them
    // in the menu.
    auto addEntry = [this](const char* name, const QString& text, const QKeySequence& key,
                           auto action) {
        auto* entry = new QAction(text, this);
        entry->setObjectName(name);
        entry->setShortcut(key);
        // The key works on the table and in the trainer's windows, unless a dialog is open.
        entry->setShortcutContext(Qt::ApplicationShortcut);
        connect(entry, &QAction::triggered, this, action);
        m_table->addAction(entry);
        m_entries.push_back(entry);
        return entry;
    };
    addEntry("actHint", "Hint", Qt::Key_H, [this] { m_commands.hint(); });
    const struct {
        TrainerWindow window;
        const char* name;
        const char* text;
        Qt::Key key;
    } windowEntries[] = {
        {TrainerWindow::analysis, "actAnalysis", "Analysis", Qt::Key_A},
        {TrainerWindow::statistics, "actStatistics", "Statistics", Qt::Key_S},
        {TrainerWindow::strategy, "actStrategy", "Strategy", Qt::Key_T},
    };
    // m_windowEntries is indexed by the TrainerWindow value. A window with no entry here keeps an
    // empty slot, which popUp skips.
    for (const auto& [window, name, text, key] : windowEntries) {
        QAction* entry = addEntry(name, text, key, [this, window] { m_windows.toggle(window); });
        // Ticked while the window is open.
        entry->setCheckable(true);
        m_windowEntries[static_cast<size_t>(window)] = entry;
    }
    addEntry("actAnalyseHand", "Analyse a hand…", Qt::Key_Y,
             [this] { m_windows.openHandAnalyser(); });
    // Pay tables, error alert and keys have no key and are not in m_entries; popUp places them in
    // the menu one by one.
    m_payTables = new QAction("Pay tables…", this);
    m_payTables->setObjectName("actPayTables");
    connect(m_payTables, &QAction::triggered, this, [this] { m_windows.openPayTables(); });
    m_errorAlert = new QAction("Error alert", this);
    m_errorAlert->setObjectName("actErrorAlert");
    m_errorAlert->setCheckable(true);
    // The triggered signal carries the new ticked state, which is passed on as the setting.
    connect(m_errorAlert, &QAction::triggered, this,
            [this](bool on) { m_commands.setErrorAlert(on); });
    m_keys = new QAction("Keys", this);
    m_keys->setObjectName("actKeys");
    connect(m_keys, &QAction::triggered, this, [this] { showMessageBox(m_table, kTableKeysText); });

    // A right-click now emits customContextMenuRequested with a point in the table's coordinates,
    // which popUp maps to the screen.
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { popUp(position); });
}

// The menu is made the first time it opens, so that it costs the game's start-up nothing.
void TrainerMenu::popUp(const QPoint& position) {
    // The submenu is made in the same first opening, with m_menu as its parent, so m_thresholds
    // and m_otherThreshold exist only after the first popUp.
    if (!m_menu) {
        m_menu = new QMenu(m_table);
        m_menu->setObjectName("trainerMenu");
        trainer_style::applyMenuLook(m_menu);
        m_menu->addActions(m_entries);
        m_menu->addAction(m_payTables);
        m_menu->addSeparator();
        m_menu->addAction(m_errorAlert);
        m_menu->addMenu(makeThresholdMenu());
        m_menu->addSeparator();
        m_menu->addAction(m_keys);
    }
    // A window may have been opened or closed by its key or its own close button since the last
    // opening, so every tick is read again.
    for (size_t window = 0; window < m_windowEntries.size(); ++window) {
        if (m_windowEntries[window])  // the hand analyser's entry is no switch
            m_windowEntries[window]->setChecked(
                m_windows.isOpen(static_cast<TrainerWindow>(window)));
    }
    m_errorAlert->setChecked(m_commands.errorAlert());
    showThreshold();
    m_menu->popup(m_table->mapToGlobal(position));
}

QMenu* TrainerMenu::makeThresholdMenu() {
    // One checkable choice for each offered threshold, plus a spare for any other value. All of
    // them are in an action group, which by default keeps one checked.
    auto* menu = new QMenu("Alert threshold", m_menu);
    menu->setObjectName("alertThresholdMenu");
    trainer_style::applyMenuLook(menu);
    m_thresholds = new QActionGroup(menu);
    auto addChoice = [this, menu](double threshold) {
        QAction* choice = menu->addAction(thresholdText(threshold));
        choice->setCheckable(true);
        choice->setData(threshold);
        m_thresholds->addAction(choice);
        return choice;
    };
    for (double threshold : kThresholds)
        addChoice(threshold);
    // The spare starts at zero. showThreshold sets its text, its data and its visibility before
    // each opening.
    m_otherThreshold = addChoice(0);
    // Any choice, the spare included, sends the threshold kept in its data.
    connect(m_thresholds, &QActionGroup::triggered, this,
            [this](QAction* choice) { m_commands.setAlertThreshold(choice->data().toDouble()); });
    return menu;
}

void TrainerMenu::showThreshold() {
    const double threshold = m_commands.alertThreshold();
    const bool offered =
        std::find(kThresholds.begin(), kThresholds.end(), threshold) != kThresholds.end();
    // A threshold of 0.03 is not offered, so the spare shows as "0.03 credits per credit bet" and
    // is checked.
    m_otherThreshold->setVisible(!offered);
    m_otherThreshold->setText(thresholdText(threshold));
    m_otherThreshold->setData(threshold);
    for (QAction* choice : m_thresholds->actions()) {
        // With an offered threshold, such as 0.05, the spare carries the same value but is hidden.
        // The visibility test keeps it from taking the check from the offered choice.
        if (choice->data().toDouble() == threshold && choice->isVisible())
            choice->setChecked(true);
    }
}
