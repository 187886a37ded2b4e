#pragma once

#include <filesystem>

#include "control/game_controller.h"
#include "control/pay_table_choice.h"
#include "control/settings/pay_table_folder.h"
#include "control/settings_store.h"
#include "control/trainer/pay_table_shelf.h"
#include "control/trainer/trainer.h"
#include "ui/main_window.h"
#include "ui/trainer/trainer_windows.h"

// The game put together: the window and the controller that drives it, with the sound manager
// the controller makes at start-up, the trainer with its windows and menu on the table, and the
// player's own pay tables.
class GameProgram {
public:
    // Reads the player's pay tables from payTablesFolder (none without a folder). Throws
    // PictureLoadError when one of the window's own pictures cannot be read. The store must
    // outlive the program and must not run the reports of its saves after the program is gone.
    GameProgram(ISettingsStore& store, SoundManagerFactory makeSoundManager,
                const std::filesystem::path& payTablesFolder = {});

    // Tells the player of the pay-table files that were left out, runs the game's start-up and
    // shows the window; once the window is on screen the trainer begins its analysis. False when
    // a picture was missing: the player has been told which one, and the window stays closed.
    bool start();

    MainWindow& window() { return m_window; }
    // The player's pay tables as read at start-up, and which one each game plays by.
    const LoadedPayTables& payTables() const { return m_payTables; }
    IPayTableChoice& payTableChoice() { return m_controller; }

private:
    LoadedPayTables m_payTables;
    // The saved tables as the pay-table editor changes them, for the windows' whole life; the
    // folder's problems are told at start-up.
    PayTableShelf m_payTableShelf;
    MainWindow m_window;
    TrainerWindows m_trainerWindows;
    cTrainer m_trainer;
    cGameController m_controller;
};
