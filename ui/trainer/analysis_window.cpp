#include "ui/trainer/analysis_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/trainer/card_symbols.h"
#include "ui/trainer/hold_picture.h"
#include "ui/trainer/hold_table_model.h"
#include "ui/trainer/hold_table_view.h"
#include "ui/trainer/trainer_numbers.h"
#include "ui/trainer/trainer_style.h"

using trainer_style::makeGoldRule;
using trainer_style::makeLabel;

namespace {

using Stage = AnalysisReport::Stage;

constexpr int kSummaryFaceHeight = 38;
constexpr int kHeight = 607;  // the table's

QString titleText(const AnalysisReport& report) {
    const QString game = QString::fromUtf8(report.gameName);
    if (!report.bestReturn)
        return game + ": calculating";
    return game + ": " + percentText(*report.bestReturn) + " with best play";
}

QString statusText(const AnalysisReport& report) {
    const QString bets = "Bets: " + creditCountText(report.totalBet) + '.';
    switch (report.stage) {
        case Stage::noHand:
            return "Deal a hand to see every hold valued.";
        case Stage::calculating:
            return "calculating";
        case Stage::unavailable:
            return "The analysis is not available: the game plays on without it.";
        case Stage::holding:
            return "Every hold of this deal, best first. " + bets;
        case Stage::drawn:
            return "The hand is drawn. " + bets;
    }
    return {};
}

QString winText(const HoldRow& hold) {
    return perCreditText(hold.valuePerCredit) + " per credit\n" + creditsText(hold.expectedWin) +
           " credits";
}

QString costSentence(const AnalysisReport& report, const HoldRow& player) {
    const bool drawn = report.stage == Stage::drawn;
    if (player.lossAgainstBest != 0) {
        return QString(drawn ? "The difference cost %1 credits on average."
                             : "Your hold costs %1 credits on average.")
            .arg(costText(player.lossAgainstBest));
    }
    if (drawn)
        return "You played the best hold.";
    return report.playerHold == 0 ? "Your hold is the best."
                                  : "Your hold is worth as much as the best.";
}

bool hasWildCards(const AnalysisReport& report) {
    return std::any_of(report.dealt.begin(), report.dealt.end(),
                       [&report](int16_t code) { return isWild(code, *report.game); });
}

}  // namespace

AnalysisWindow::AnalysisWindow(QWidget* table) : QWidget(table) {
    trainer_style::makeTrainerWindow(this, "frmAnalysis", "Analysis", trainer_style::Focus::left);

    m_title = makeLabel(this, "lblGame", trainer_style::font(17, true), trainer_style::kYellow, {});
    m_status = makeLabel(this, "lblStatus", trainer_style::font(13), trainer_style::kWhite, {});
    m_status->setWordWrap(true);

    m_summary = new QWidget(this);
    m_summary->setObjectName("summary");
    auto* summary = new QGridLayout(m_summary);
    summary->setContentsMargins(0, 4, 0, 4);
    summary->setHorizontalSpacing(12);
    summary->setVerticalSpacing(6);
    m_playerCaption = makeLabel(m_summary, "lblPlayerCaption", trainer_style::font(13, true),
                                trainer_style::kYellow, {});
    QLabel* bestCaption = makeLabel(m_summary, "lblBestCaption", trainer_style::font(13, true),
                                    trainer_style::kYellow, {});
    bestCaption->setText("Best hold");
    m_playerHold = new HoldPicture(m_summary, kSummaryFaceHeight);
    m_playerHold->setObjectName("playerHold");
    m_bestHold = new HoldPicture(m_summary, kSummaryFaceHeight);
    m_bestHold->setObjectName("bestHold");
    m_playerWin =
        makeLabel(m_summary, "lblPlayerWin", trainer_style::font(12), trainer_style::kWhite, {});
    m_bestWin =
        makeLabel(m_summary, "lblBestWin", trainer_style::font(12), trainer_style::kWhite, {});
    m_cost =
        makeLabel(m_summary, "lblCost", trainer_style::font(13, true), trainer_style::kWhite, {});
    summary->addWidget(m_playerCaption, 0, 0);
    summary->addWidget(m_playerHold, 0, 1);
    summary->addWidget(m_playerWin, 0, 2);
    summary->addWidget(bestCaption, 1, 0);
    summary->addWidget(m_bestHold, 1, 1);
    summary->addWidget(m_bestWin, 1, 2);
    summary->addWidget(m_cost, 2, 0, 1, 3);
    m_played =
        makeLabel(m_summary, "lblPlayed", trainer_style::font(13), trainer_style::kWhite, {});
    m_played->setWordWrap(true);
    summary->addWidget(m_played, 3, 0, 1, 3);
    summary->setColumnStretch(2, 1);

    m_model = new HoldTableModel(this);
    m_table = makeHoldTable(this, m_model);
    const int tableWidth = m_table->minimumWidth();

    m_legend = makeLabel(this, "lblLegend", trainer_style::font(12), trainer_style::kMuted, {});
    m_legend->setText("Gold faces are wild cards.");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(6);
    layout->addWidget(m_title);
    layout->addWidget(makeGoldRule(this));
    layout->addWidget(m_status);
    layout->addWidget(m_summary);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_legend);
    m_layout = layout;
    setFixedSize(tableWidth + 24, kHeight);

    setReport(AnalysisReport{});
}

void AnalysisWindow::setReport(const AnalysisReport& report) {
    m_title->setText(report.gameName.empty() ? QString("Analysis") : titleText(report));
    m_status->setText(statusText(report));
    m_model->setReport(report);
    const bool holds = m_model->rowCount() > 0;
    // Without holds to show, the status stands alone in the middle of the window.
    m_status->setFont(trainer_style::font(holds ? 13 : 16, !holds));
    m_status->setAlignment(holds ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter);
    m_layout->setStretchFactor(m_status, holds ? 0 : 1);
    m_table->setVisible(holds);
    m_summary->setVisible(holds && m_model->playerRow() >= 0);
    m_legend->setVisible(holds && hasWildCards(report));
    if (holds && m_model->playerRow() >= 0) {
        showSummary(report);
        m_table->scrollTo(m_model->index(m_model->playerRow(), 0));
    }
}

void AnalysisWindow::showSummary(const AnalysisReport& report) {
    const HoldRow& player = report.holds[report.playerHold];
    const HoldRow& best = report.holds.front();
    m_playerCaption->setText(report.stage == Stage::drawn ? "You held" : "Your hold");
    m_playerHold->setHold(report.dealt, player.heldMask, *report.game);
    m_playerWin->setText(winText(player));
    m_bestHold->setHold(report.dealt, best.heldMask, *report.game);
    m_bestWin->setText(winText(best));
    m_cost->setText(costSentence(report, player));
    QPalette palette = m_cost->palette();
    palette.setColor(QPalette::WindowText,
                     player.lossAgainstBest != 0 ? trainer_style::kLoss : trainer_style::kWhite);
    m_cost->setPalette(palette);
    m_played->setText(QString::fromStdString(report.playedText));
    m_played->setVisible(!report.playedText.empty());
}
