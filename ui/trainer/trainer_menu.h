#pragma once

#include <QList>
#include <QObject>

class ITrainerCommands;
class QAction;
class QMenu;
class QPoint;
class QWidget;
class TrainerWindows;

// The trainer's way in on the table: a context menu on a right click (Hint, Analysis, Statistics,
// the Error alert option and Keys) and the keys H, A and S of its entries, which work while the
// table or a trainer window is the active window and no dialog is open. User-interface thread
// only.
class TrainerMenu : public QObject {
public:
    // table is the game window. The windows and commands must outlive this object.
    TrainerMenu(QWidget* table, TrainerWindows& windows, ITrainerCommands& commands);

    // The menu, once it has opened; null before.
    QMenu* menu() const { return m_menu; }

private:
    void popUp(const QPoint& position);

    QWidget* m_table;
    ITrainerCommands& m_commands;
    QList<QAction*> m_entries;  // those with a key: Hint, Analysis, Statistics
    QAction* m_errorAlert;
    QAction* m_keys;
    QMenu* m_menu = nullptr;  // a child of the table
};

// What the Keys entry of the menu shows.
extern const char* const kTableKeysText;
