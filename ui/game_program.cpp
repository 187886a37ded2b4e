#include "ui/game_program.h"

#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "control/player_messages.h"

#include "ui/post_to.h"
#include "ui/trainer/trainer_menu.h"

namespace {

// The analysis leaves one core to the game.
int analysisThreads() {
    return std::max(1, QThread::idealThreadCount() - 1);
}

// The system clock counts from 1970-01-01 00:00 UTC.
int64_t secondsSince1970() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::vector<PayTable> tablesOf(const LoadedPayTables& loaded) {
    std::vector<PayTable> tables;
    for (const StoredPayTable& stored : loaded.tables)
        tables.push_back(stored.table);
    return tables;
}

// The hand analyser's: the player's tables as the pay-table editor keeps them, the analysis on
// threads of its own beside the trainer's, random deals from a generator seeded once.
HandAnalysing handAnalysing(const PayTableShelf& shelf, QObject* owner) {
    auto random = std::make_shared<std::mt19937_64>(std::random_device{}());
    return {[&shelf](const GameInfo& rules) {
                std::vector<PayTable> tables;
                for (const StoredPayTable& stored : shelf.tablesOf(rules))
                    tables.push_back(stored.table);
                return tables;
            },
            postTo(owner), exactAnalysis(analysisThreads()), exactChart(analysisThreads()),
            [random] { return (*random)(); }};
}

}  // namespace

GameProgram::GameProgram(ISettingsStore& store, SoundManagerFactory makeSoundManager,
                         const std::filesystem::path& payTablesFolder)
    : m_payTables(payTablesFolder.empty() ? LoadedPayTables{} : loadPayTables(payTablesFolder)),
      m_payTableShelf(LoadedPayTables{m_payTables.tables, {}}),
      m_trainerWindows(m_window),
      m_trainer(m_trainerWindows, store, postTo(&m_window), exactAnalysis(analysisThreads()),
                exactChart(analysisThreads()), secondsSince1970),
      m_controller(m_window, store, std::move(makeSoundManager), &m_trainer,
                   tablesOf(m_payTables)) {
    m_trainer.knowOwnTables(tablesOf(m_payTables));
    m_trainerWindows.connectCommands(m_trainer);
    m_trainerWindows.connectHandAnalyser(handAnalysing(m_payTableShelf, &m_window));
    // Without a folder there is nowhere to keep the player's tables, and no editor.
    if (!payTablesFolder.empty()) {
        m_trainerWindows.connectPayTables(
            {m_payTableShelf, payTablesFolder, &m_controller, exactPricing(analysisThreads())});
    }
    new TrainerMenu(&m_window, m_trainerWindows, m_trainer);  // owned by the window
}

bool GameProgram::start() {
    if (!m_payTables.problems.empty()) {
        std::string text(messages::kPayTableFilesLeftOut);
        for (const PayTableFileProblem& problem : m_payTables.problems)
            text += "\r\n" + problem.fileName + ": " + problem.message;
        m_window.showMessage(text);
    }
    if (!m_controller.Form_Load())
        return false;
    m_window.connectHandlers(m_controller);
    m_window.show();
    QTimer::singleShot(0, &m_window, [this] { m_trainer.begin(); });
    return true;
}
