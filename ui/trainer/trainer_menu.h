#pragma once

#include <QList>
#include <QObject>
#include <array>

#include "control/trainer_view.h"

class QAction;
class QActionGroup;
class QMenu;
class QPoint;
class QWidget;
class TrainerWindows;

// The trainer's way in on the table: a context menu on a right click (Hint, Analysis, Statistics,
// Strategy, Analyse a hand…, Pay tables…, the Error alert option and its threshold, and Keys) and
// the keys H, A, S, T and Y of its entries, which work while the table or a trainer window is the
// active window and no dialog is open. A, S and T open their window, or close it when it is open;
// Y opens the hand analyser or brings it to the front. User-interface
// thread only.
class TrainerMenu : public QObject {
public:
    // table is the game window. The windows and commands must outlive this object.
    TrainerMenu(QWidget* table, TrainerWindows& windows, ITrainerCommands& commands);

    // The menu, once it has opened; null before.
    QMenu* menu() const { return m_menu; }

private:
    void popUp(const QPoint& position);
    QMenu* makeThresholdMenu();
    // Ticks the threshold in force, shown by an entry of its own when it is none of the choices.
    void showThreshold();

    QWidget* m_table;
    TrainerWindows& m_windows;
    ITrainerCommands& m_commands;
    QList<QAction*> m_entries;  // those with a key: Hint, Analysis, Statistics, Strategy, Analyse
    std::array<QAction*, kTrainerWindowCount> m_windowEntries{};  // null for the hand analyser
    QAction* m_payTables;
    QAction* m_errorAlert;
    QAction* m_keys;
    QMenu* m_menu = nullptr;  // a child of the table
    QActionGroup* m_thresholds = nullptr;
    QAction* m_otherThreshold = nullptr;
};

// What the Keys entry of the menu shows.
extern const char* const kTableKeysText;
