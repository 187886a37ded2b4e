#include "ui/trainer_menu.h"

#include <QMenu>
#include <QWidget>

#include "control/trainer_view.h"
#include "ui/message_box.h"
#include "ui/trainer_style.h"
#include "ui/trainer_windows.h"

const char* const kTableKeysText =
    "Keys on the table:\r\n"
    "1 to 5 - hold or release card 1 to 5 of the bottom row\r\n"
    "Enter - Deal\r\n"
    "H - hint: a gold frame round each card of the best hold\r\n"
    "A - the analysis window\r\n"
    "S - the statistics window";

TrainerMenu::TrainerMenu(QWidget* table, TrainerWindows& windows, ITrainerCommands& commands)
    : QObject(table), m_table(table), m_commands(commands), m_menu(new QMenu(table)) {
    m_menu->setObjectName("trainerMenu");
    trainer_style::applyMenuLook(m_menu);
    auto addEntry = [this](const char* name, const QString& text, const QKeySequence& key,
                           auto action) {
        QAction* entry = m_menu->addAction(text, this, action);
        entry->setObjectName(name);
        entry->setShortcut(key);
        // The key works on the table and in the trainer's windows, unless a dialog is open.
        entry->setShortcutContext(Qt::ApplicationShortcut);
        m_table->addAction(entry);
        return entry;
    };
    addEntry("actHint", "Hint", Qt::Key_H, [this] { m_commands.hint(); });
    addEntry("actAnalysis", "Analysis", Qt::Key_A, [&windows] { windows.openAnalysis(); });
    addEntry("actStatistics", "Statistics", Qt::Key_S, [&windows] { windows.openStatistics(); });
    m_menu->addSeparator();
    m_errorAlert = m_menu->addAction("Error alert");
    m_errorAlert->setObjectName("actErrorAlert");
    m_errorAlert->setCheckable(true);
    connect(m_errorAlert, &QAction::triggered, this,
            [this](bool on) { m_commands.setErrorAlert(on); });
    m_menu->addSeparator();
    QAction* keys =
        m_menu->addAction("Keys", this, [this] { showMessageBox(m_table, kTableKeysText); });
    keys->setObjectName("actKeys");

    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { popUp(position); });
}

void TrainerMenu::popUp(const QPoint& position) {
    m_errorAlert->setChecked(m_commands.errorAlert());
    m_menu->popup(m_table->mapToGlobal(position));
}
