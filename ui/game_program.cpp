#include "ui/game_program.h"

GameProgram::GameProgram(ISettingsStore& store, SoundManagerFactory makeSoundManager)
    : m_controller(m_window, store, std::move(makeSoundManager)) {}

bool GameProgram::start() {
    if (!m_controller.Form_Load())
        return false;
    m_window.connectHandlers(m_controller);
    m_window.show();
    return true;
}
