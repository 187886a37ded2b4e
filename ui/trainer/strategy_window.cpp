/*
 * Builds the strategy window: a title, a status line, the table of a StrategyTableModel it owns, a
 * note of the best play and a legend. setReport rewrites all of them from one report. Only at the
 * ready stage are the table and legend shown, with the status as a small line of returns. At every
 * other stage the status is a large centred message that takes the table's space. The dealt hand's
 * line is scrolled into view after each report and each time the window is shown.
 */
#include "ui/trainer/strategy_window.h"

#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/trainer/strategy_table_model.h"
#include "ui/trainer/trainer_numbers.h"
#include "ui/trainer/trainer_style.h"

using trainer_style::makeGoldRule;
using trainer_style::makeLabel;

namespace {

using Stage = StrategyReport::Stage;

constexpr int kRowHeight = 22;
// Used as the whole window's fixed height; the table, with a stretch of one, takes what the labels
// leave.
constexpr int kHeight = 607;  // the table's

QString statusText(const StrategyReport& report) {
    switch (report.stage) {
        case Stage::noGame:
            return "Choose a game to see its strategy chart.";
        case Stage::preparing:
            return QString::fromUtf8("Preparing the chart…");
        case Stage::unavailable:
            return "The strategy chart is not available: the game plays on without it.";
        // The cost is perfect play less the chart. A chart return of 0.990 against perfect play of
        // 0.995 costs 0.005.
        case Stage::ready:
            return QString::fromUtf8("Chart %1 · perfect play %2 · cost %3")
                .arg(preciseReturnText(report.chartReturn), preciseReturnText(report.optimalReturn),
                     preciseReturnText(report.optimalReturn - report.chartReturn));
    }
    // Reached only for a stage not listed above.
    return {};
}

}  // namespace

StrategyWindow::StrategyWindow(QWidget* table) : QWidget(table) {
    trainer_style::makeTrainerWindow(this, "frmStrategy", "Strategy", trainer_style::Focus::left);

    m_title = makeLabel(this, "lblGame", trainer_style::font(17, true), trainer_style::kYellow, {});
    m_status = makeLabel(this, "lblStatus", trainer_style::font(13), trainer_style::kWhite, {});
    m_status->setWordWrap(true);

    m_model = new StrategyTableModel(this);
    m_table = new QTableView(this);
    m_table->setObjectName("lineTable");
    m_table->setModel(m_model);
    trainer_style::setUpTable(m_table, kRowHeight);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_table->setTextElideMode(Qt::ElideRight);
    // The table's width includes the scroll bar, which is always on. The window adds 24 for the
    // layout's 12-pixel margins on each side.
    const int tableWidth = trainer_style::setColumnWidths(m_table, {40, 330, 70, 150}) +
                           trainer_style::kScrollBarWidth;
    m_table->setFixedWidth(tableWidth);

    m_note = makeLabel(this, "lblNote", trainer_style::font(13, true), trainer_style::kLoss, {});
    m_note->setWordWrap(true);
    m_legend = makeLabel(this, "lblLegend", trainer_style::font(12), trainer_style::kMuted,
                         "Hold the highest line your hand holds. Two holds on one line: the one "
                         "with the higher cards. Values per credit at five credits a hand.");
    m_legend->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(6);
    layout->addWidget(m_title);
    layout->addWidget(makeGoldRule(this));
    layout->addWidget(m_status);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_note);
    layout->addWidget(m_legend);
    setFixedSize(tableWidth + 24, kHeight);

    // Shows an empty report, so every label has its text and visibility before the window first
    // opens.
    setReport(StrategyReport{});
}

void StrategyWindow::setReport(const StrategyReport& report) {
    m_title->setText(report.gameName.empty()
                         ? QString("Strategy")
                         : QString::fromStdString(report.gameName) + ": strategy chart");
    m_status->setText(statusText(report));
    m_model->setReport(report);
    const bool ready = report.stage == Stage::ready;
    // Not ready: a 16-point bold message, centred, with a stretch of one so that it fills the room
    // of the hidden table.
    m_status->setFont(trainer_style::font(ready ? 13 : 16, !ready));
    m_status->setAlignment(ready ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter);
    if (auto* layout = qobject_cast<QVBoxLayout*>(this->layout()))
        layout->setStretchFactor(m_status, ready ? 0 : 1);
    m_table->setVisible(ready);
    m_legend->setVisible(ready);
    m_note->setText(QString::fromStdString(report.bestPlayNote));
    // The note is hidden while the chart is not ready, and when the report has no note.
    m_note->setVisible(ready && !report.bestPlayNote.empty());
    scrollToDealLine();
}

void StrategyWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    scrollToDealLine();
}

void StrategyWindow::scrollToDealLine() {
    // Nothing is scrolled when no line decides the hand.
    if (const std::optional<int> row = m_model->dealRow())
        m_table->scrollTo(m_model->index(*row, 0));
}
