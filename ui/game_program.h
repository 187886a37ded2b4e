#pragma once

#include <filesystem>

#include "control/game_controller.h"
#include "control/settings_store.h"
#include "control/trainer/pay_table_shelf.h"
#include "control/trainer/trainer.h"
#include "ui/main_window.h"
#include "ui/trainer/trainer_windows.h"

// The game put together: the window and the controller that drives it, with the sound manager
// the controller makes at start-up, and the trainer with its windows and menu on the table.
class GameProgram {
public:
    // Throws PictureLoadError when one of the window's own pictures cannot be read. The store
    // must outlive the program and must not run the reports of its saves after the program is
    // gone. The player's pay tables are read from payTablesFolder once, here.
    GameProgram(ISettingsStore& store, SoundManagerFactory makeSoundManager,
                const std::filesystem::path& payTablesFolder);

    // Runs the game's start-up and shows the window; once the window is on screen the trainer
    // begins its analysis. False when a picture was missing: the player has been told which one,
    // and the window stays closed.
    bool start();

    MainWindow& window() { return m_window; }

private:
    PayTableShelf m_payTables;
    MainWindow m_window;
    TrainerWindows m_trainerWindows;
    cTrainer m_trainer;
    cGameController m_controller;
};
