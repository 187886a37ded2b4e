#include "ui/game_program.h"

#include <QThread>
#include <QTimer>
#include <algorithm>

#include "ui/post_to.h"
#include "ui/trainer/trainer_menu.h"

namespace {

// The analysis leaves one core to the game.
int analysisThreads() {
    return std::max(1, QThread::idealThreadCount() - 1);
}

}  // namespace

GameProgram::GameProgram(ISettingsStore& store, SoundManagerFactory makeSoundManager,
                         const std::filesystem::path& payTablesFolder)
    : m_payTables(loadPayTables(payTablesFolder)),
      m_trainerWindows(m_window),
      m_trainer(m_trainerWindows, store, postTo(&m_window), exactAnalysis(analysisThreads())),
      m_controller(m_window, store, std::move(makeSoundManager), &m_trainer) {
    m_trainerWindows.connectCommands(m_trainer);
    m_trainerWindows.connectPayTables(
        {m_payTables, payTablesFolder, nullptr, exactPricing(analysisThreads())});
    new TrainerMenu(&m_window, m_trainerWindows, m_trainer);  // owned by the window
}

bool GameProgram::start() {
    if (!m_controller.Form_Load())
        return false;
    m_window.connectHandlers(m_controller);
    m_window.show();
    QTimer::singleShot(0, &m_window, [this] { m_trainer.begin(); });
    return true;
}
