#pragma once

#include "control/game_controller.h"
#include "control/settings_store.h"
#include "ui/main_window.h"

// The game put together: the window and the controller that drives it, with the sound manager
// the controller makes at start-up.
class GameProgram {
public:
    // Throws PictureLoadError when one of the window's own pictures cannot be read. The store
    // must outlive the program.
    GameProgram(ISettingsStore& store, SoundManagerFactory makeSoundManager);

    // Runs the game's start-up and shows the window. False when a picture was missing: the
    // player has been told which one, and the window stays closed.
    bool start();

    MainWindow& window() { return m_window; }

private:
    MainWindow m_window;
    cGameController m_controller;
};
