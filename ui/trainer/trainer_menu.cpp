#include "ui/trainer/trainer_menu.h"

#include <QMenu>
#include <QWidget>

#include "control/trainer_view.h"
#include "ui/message_box.h"
#include "ui/trainer/trainer_style.h"
#include "ui/trainer/trainer_windows.h"

const char* const kTableKeysText =
    "Keys on the table:\r\n"
    "1 to 5 - hold or release card 1 to 5 of the bottom row\r\n"
    "Enter - Deal\r\n"
    "H - hint: a gold frame round each card of the best hold\r\n"
    "A - the analysis window\r\n"
    "S - the statistics window";

TrainerMenu::TrainerMenu(QWidget* table, TrainerWindows& windows, ITrainerCommands& commands)
    : QObject(table), m_table(table), m_commands(commands) {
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
    };
    addEntry("actHint", "Hint", Qt::Key_H, [this] { m_commands.hint(); });
    addEntry("actAnalysis", "Analysis", Qt::Key_A, [&windows] { windows.openAnalysis(); });
    addEntry("actStatistics", "Statistics", Qt::Key_S, [&windows] { windows.openStatistics(); });
    m_errorAlert = new QAction("Error alert", this);
    m_errorAlert->setObjectName("actErrorAlert");
    m_errorAlert->setCheckable(true);
    connect(m_errorAlert, &QAction::triggered, this,
            [this](bool on) { m_commands.setErrorAlert(on); });
    m_keys = new QAction("Keys", this);
    m_keys->setObjectName("actKeys");
    connect(m_keys, &QAction::triggered, this, [this] { showMessageBox(m_table, kTableKeysText); });

    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { popUp(position); });
}

// The menu is made the first time it opens, so that it costs the game's start-up nothing.
void TrainerMenu::popUp(const QPoint& position) {
    if (!m_menu) {
        m_menu = new QMenu(m_table);
        m_menu->setObjectName("trainerMenu");
        trainer_style::applyMenuLook(m_menu);
        m_menu->addActions(m_entries);
        m_menu->addSeparator();
        m_menu->addAction(m_errorAlert);
        m_menu->addSeparator();
        m_menu->addAction(m_keys);
    }
    m_errorAlert->setChecked(m_commands.errorAlert());
    m_menu->popup(m_table->mapToGlobal(position));
}
