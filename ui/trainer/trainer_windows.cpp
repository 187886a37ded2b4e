#include "ui/trainer/trainer_windows.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <functional>

#include "ui/message_box.h"
#include "ui/trainer/analysis_window.h"
#include "ui/trainer/error_alert_dialog.h"
#include "ui/trainer/statistics_window.h"
#include "ui/trainer/window_placement.h"

namespace {

// Tells the trainer each time the window it watches is shown or hidden; a child of that window.
class ShownWatch : public QObject {
public:
    ShownWatch(QWidget* window, std::function<void(bool shown)> changed)
        : QObject(window), m_changed(std::move(changed)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            m_changed(event->type() == QEvent::Show);
        return false;
    }

private:
    std::function<void(bool shown)> m_changed;
};

}  // namespace

TrainerWindows::TrainerWindows(QWidget* table, const std::array<PictureBox*, kHandSize>& hand1,
                               const std::array<PictureBox*, kHandSize>& markers)
    : m_table(table), m_hint(hand1, markers) {}

// The windows show this object's figures, so they go first, and without a word to the trainer,
// which may be gone.
TrainerWindows::~TrainerWindows() {
    m_commands = nullptr;
    delete m_analysisWindow;
    delete m_statisticsWindow;
}

void TrainerWindows::connectCommands(ITrainerCommands& commands) {
    m_commands = &commands;
}

void TrainerWindows::openAnalysis() {
    if (!m_analysisWindow) {
        m_analysisWindow = new AnalysisWindow(m_table);
        m_analysisWindow->setReport(m_analysis);
        tellShown(m_analysisWindow, &ITrainerCommands::analysisOpened,
                  &ITrainerCommands::analysisClosed);
    }
    open(m_analysisWindow);
}

void TrainerWindows::openStatistics() {
    if (!m_statisticsWindow) {
        m_statisticsWindow = new StatisticsWindow(m_table, m_statistics, [this] {
            if (m_commands)
                m_commands->resetStatistics();
        });
        tellShown(m_statisticsWindow, &ITrainerCommands::statisticsOpened,
                  &ITrainerCommands::statisticsClosed);
    }
    open(m_statisticsWindow);
}

void TrainerWindows::tellShown(QWidget* window, void (ITrainerCommands::*opened)(),
                               void (ITrainerCommands::*closed)()) {
    new ShownWatch(window, [this, opened, closed](bool shown) {
        if (m_commands)
            (m_commands->*(shown ? opened : closed))();
    });
}

void TrainerWindows::showHint(uint8_t keepMask) {
    m_hint.show(keepMask);
}

void TrainerWindows::hideHint() {
    m_hint.hide();
}

void TrainerWindows::analysisChanged(const AnalysisReport& report) {
    m_analysis = report;
    m_analysisGame = report.gameName;
    m_analysis.gameName = m_analysisGame;
    if (m_analysisWindow)
        m_analysisWindow->setReport(m_analysis);
}

void TrainerWindows::statisticsChanged(const StatisticsReport& report) {
    m_statistics.setReport(report);
}

bool TrainerWindows::askDrawAnyway(const ErrorAlert& alert) {
    ErrorAlertDialog dialog(m_table, alert);
    return dialog.exec() == QDialog::Accepted;
}

void TrainerWindows::showMessage(std::string_view text) {
    showMessageBox(m_table, QString::fromUtf8(text));
}

// A window's frame is known once it has been shown; until then it is taken to be as thick as
// the table's.
void TrainerWindows::open(QWidget* window) {
    if (!window->isVisible()) {
        window->adjustSize();  // to the size its layout asks for, before it is placed
        const QSize frame = m_table->frameGeometry().size() - m_table->size();
        const QRect screen = m_table->screen()->availableGeometry();
        window->move(besideTable(m_table->frameGeometry(), window->size() + frame, screen));
        window->show();
    }
    window->raise();
}
