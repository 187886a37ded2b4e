#include "ui/trainer/trainer_windows.h"

#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <optional>
#include <vector>

#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/trainer/analysis_window.h"
#include "ui/trainer/drill_panel.h"
#include "ui/trainer/error_alert_dialog.h"
#include "ui/trainer/hand_analyser_window.h"
#include "ui/trainer/move_watcher.h"
#include "ui/trainer/shown_watcher.h"
#include "ui/trainer/statistics_window.h"
#include "ui/trainer/strategy_window.h"
#include "ui/trainer/window_placement.h"

namespace {

size_t indexOf(TrainerWindow window) {
    return static_cast<size_t>(window);
}

}  // namespace

TrainerWindows::TrainerWindows(MainWindow& table)
    : m_table(table), m_hint(table.hand1Cards(), table.holdMarkers()) {}

// The windows show this object's figures, so they go first. A window that goes reports a move
// of the player's not yet reported, and the commands may have gone before this object.
TrainerWindows::~TrainerWindows() {
    m_commands = nullptr;
    delete m_analysisWindow;
    delete m_statisticsWindow;
    delete m_strategyWindow;
    delete m_handAnalyser;
    delete m_payTableDialog;
}

void TrainerWindows::connectPayTables(PayTableEditing editing) {
    m_payTableEditing.emplace(std::move(editing));
}

void TrainerWindows::openPayTables() {
    if (!m_payTableEditing)
        return;
    if (!m_payTableDialog) {
        m_payTableDialog = new PayTableDialog(&m_table, *m_payTableEditing);
        QWidget* dialog = m_payTableDialog;
        new QShortcut(QKeySequence(Qt::Key_Escape), dialog, dialog, &QWidget::close);
    }
    m_payTableDialog->openOn(m_analysis.game ? *m_analysis.game : kGames.front());
    if (!m_payTableDialog->isVisible()) {
        m_payTableDialog->adjustSize();
        m_payTableDialog->move(placeInSight(m_payTableDialog));
        m_payTableDialog->show();
    }
    m_payTableDialog->raise();
    m_payTableDialog->activateWindow();
}

void TrainerWindows::connectHandAnalyser(HandAnalysing analysing) {
    m_handAnalysing.emplace(std::move(analysing));
}

void TrainerWindows::openHandAnalyser() {
    if (!m_handAnalysing)
        return;
    made(TrainerWindow::handAnalyser);
    if (!isOpen(TrainerWindow::handAnalyser) && m_analysis.game)
        m_handAnalyser->analyser().chooseGame(*m_analysis.game);
    bringToFront(TrainerWindow::handAnalyser);
}

void TrainerWindows::analyseHand(const StudyHand& hand) {
    if (!m_handAnalysing)
        return;
    made(TrainerWindow::handAnalyser);
    m_handAnalyser->analyser().study(hand);
    m_handAnalyser->showAnalysePage();
    bringToFront(TrainerWindow::handAnalyser);
}

void TrainerWindows::addDrill(HandAnalyserWindow& analyser) {
    auto* drill = new DrillPanel(
        &analyser, [this] { return m_commands ? m_commands->mistakes() : std::vector<Mistake>{}; },
        m_handAnalysing->random);
    analyser.addPage(drill, "Drill");
    analyser.followChoice([drill](const StudyChoice& choice) {
        if (choice.table)
            drill->setGame(*choice.table, choice.bets, choice.tables);
    });
}

void TrainerWindows::bringToFront(TrainerWindow window) {
    if (!isOpen(window))
        open(window);
    if (!existing(window))
        return;
    existing(window)->raise();
    existing(window)->activateWindow();
}

void TrainerWindows::connectCommands(ITrainerCommands& commands) {
    m_commands = &commands;
}

void TrainerWindows::toggle(TrainerWindow window) {
    if (isOpen(window)) {
        existing(window)->close();
        return;
    }
    open(window);
}

bool TrainerWindows::isOpen(TrainerWindow window) const {
    const QWidget* shown = existing(window);
    return shown && shown->isVisible();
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
    followMistakes();
}

void TrainerWindows::followMistakes() {
    if (m_commands && isOpen(TrainerWindow::statistics))
        m_mistakes.setMistakes(m_commands->mistakes());
}

void TrainerWindows::strategyChanged(const StrategyReport& report) {
    m_strategy = report;
    if (m_strategyWindow)
        m_strategyWindow->setReport(m_strategy);
}

bool TrainerWindows::askDrawAnyway(const ErrorAlert& alert) {
    ErrorAlertDialog dialog(&m_table, alert);
    return dialog.exec() == QDialog::Accepted;
}

void TrainerWindows::showMessage(std::string_view text) {
    showMessageBox(&m_table, QString::fromUtf8(text));
}

QWidget* TrainerWindows::existing(TrainerWindow window) const {
    switch (window) {
        case TrainerWindow::analysis:
            return m_analysisWindow;
        case TrainerWindow::statistics:
            return m_statisticsWindow;
        case TrainerWindow::strategy:
            return m_strategyWindow;
        case TrainerWindow::handAnalyser:
            return m_handAnalyser;
    }
    return nullptr;
}

QWidget* TrainerWindows::made(TrainerWindow window) {
    if (window == TrainerWindow::analysis) {
        if (!m_analysisWindow) {
            m_analysisWindow = new AnalysisWindow(&m_table);
            m_analysisWindow->setReport(m_analysis);
            prepare(m_analysisWindow, window);
        }
        return m_analysisWindow;
    }
    if (window == TrainerWindow::handAnalyser) {
        if (!m_handAnalyser && m_handAnalysing) {
            m_handAnalyser = new HandAnalyserWindow(
                &m_table, *m_handAnalysing, m_analysis.game ? *m_analysis.game : kGames.front());
            addDrill(*m_handAnalyser);
            prepare(m_handAnalyser, window);
        }
        return m_handAnalyser;
    }
    if (window == TrainerWindow::strategy) {
        if (!m_strategyWindow) {
            m_strategyWindow = new StrategyWindow(&m_table);
            m_strategyWindow->setReport(m_strategy);
            prepare(m_strategyWindow, window);
        }
        return m_strategyWindow;
    }
    if (!m_statisticsWindow) {
        // Mistakes open in the hand analyser, when there is one.
        StatisticsWindow::OpenMistake openMistake;
        if (m_handAnalysing)
            openMistake = [this](const Mistake& mistake) { analyseHand(mistake.hand); };
        m_statisticsWindow = new StatisticsWindow(
            &m_table, m_statistics, m_mistakes,
            [this] {
                if (m_commands)
                    m_commands->resetStatistics();
            },
            std::move(openMistake));
        prepare(m_statisticsWindow, window);
    }
    return m_statisticsWindow;
}

void TrainerWindows::prepare(QWidget* window, TrainerWindow which) {
    new QShortcut(QKeySequence(Qt::Key_Escape), window, window, &QWidget::close);
    m_moves[indexOf(which)] = new MoveWatcher(window, [this, which](QPoint position) {
        if (!m_commands)
            return;
        const QPoint offset = position - m_table.frameGeometry().topLeft();
        m_commands->setWindowPlace(which, WindowPlace{offset.x(), offset.y()});
    });
    new ShownWatcher(window, [this, which](bool shown) { tellShown(which, shown); });
}

void TrainerWindows::tellShown(TrainerWindow which, bool shown) {
    if (!m_commands)
        return;
    switch (which) {
        case TrainerWindow::analysis:
            shown ? m_commands->analysisOpened() : m_commands->analysisClosed();
            break;
        case TrainerWindow::statistics:
            followMistakes();
            shown ? m_commands->statisticsOpened() : m_commands->statisticsClosed();
            break;
        case TrainerWindow::strategy:
            shown ? m_commands->strategyOpened() : m_commands->strategyClosed();
            break;
        case TrainerWindow::handAnalyser:  // its analysis is its own
            break;
    }
}

void TrainerWindows::open(TrainerWindow which) {
    QWidget* window = made(which);
    if (!window)
        return;
    window->adjustSize();  // to the size its layout asks for, before it is placed
    const QSize size = window->size() + m_table.frameGeometry().size() - m_table.size();
    const QRect screen = m_table.screen()->availableGeometry();
    const QRect table = m_table.frameGeometry();
    const std::optional<WindowPlace> place =
        m_commands ? m_commands->windowPlace(which) : std::nullopt;
    const QPoint position =
        place ? keptOnScreen(table.topLeft() + QPoint(place->left, place->top), size, screen)
              : placeInSight(window);
    m_moves[indexOf(which)]->placedAt(position);
    window->show();
    window->raise();
}

// A window's frame is known once it has been shown; until then it is taken to be as thick as
// the table's.
QPoint TrainerWindows::placeInSight(QWidget* window) const {
    const QSize size = window->size() + m_table.frameGeometry().size() - m_table.size();
    std::vector<QRect> parts = m_table.partsInSight();
    for (QRect& part : parts)
        part.moveTopLeft(m_table.mapToGlobal(part.topLeft()));
    return placeWindow(m_table.screen()->availableGeometry(), m_table.frameGeometry(), parts, size);
}
