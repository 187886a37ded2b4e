#include "ui/trainer/hold_table_model.h"

#include <QBrush>
#include <QFont>
#include <algorithm>
#include <utility>

#include "control/trainer/hold_words.h"
#include "ui/trainer/card_symbols.h"
#include "ui/trainer/trainer_numbers.h"
#include "ui/trainer/trainer_style.h"

namespace {

bool sameHolds(const std::vector<HoldRow>& a, const std::vector<HoldRow>& b) {
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(), [](const HoldRow& x, const HoldRow& y) {
            return x.heldMask == y.heldMask && x.valuePerCredit == y.valuePerCredit &&
                   x.expectedWin == y.expectedWin && x.lossAgainstBest == y.lossAgainstBest &&
                   x.pattern == y.pattern && x.chartLine == y.chartLine;
        });
}

bool hasHolds(const AnalysisReport& report) {
    return report.stage == AnalysisReport::Stage::holding ||
           report.stage == AnalysisReport::Stage::drawn;
}

}  // namespace

void HoldTableModel::setReport(const AnalysisReport& report) {
    const std::vector<HoldRow> noRows;
    const std::vector<HoldRow>& rows = hasHolds(report) ? report.holds : noRows;
    const int playerRow =
        report.playerHold >= 0 && report.playerHold < static_cast<int>(rows.size())
            ? report.playerHold
            : -1;
    if (report.dealt == m_dealt && report.game == m_game && sameHolds(rows, m_rows)) {
        // A new hold of the same deal: only the highlight moves.
        const int before = std::exchange(m_playerRow, playerRow);
        for (int row : {before, playerRow}) {
            if (row >= 0)
                emit dataChanged(index(row, 0), index(row, columnCount_ - 1));
        }
        return;
    }
    beginResetModel();
    m_rows = rows;
    m_dealt = report.dealt;
    if (report.game)
        m_game = report.game;
    m_playerRow = playerRow;
    endResetModel();
}

int HoldTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int HoldTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QVariant HoldTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const HoldRow& hold = m_rows[index.row()];
    const bool player = index.row() == m_playerRow;
    switch (role) {
        case Qt::DisplayRole:
            switch (index.column()) {
                case rankColumn:
                    return QString::number(index.row() + 1);
                case holdColumn:
                    return heldCardsText(m_dealt, hold.heldMask, *m_game);
                case patternColumn:
                    return QString::fromStdString(holdWords(hold));
                case valueColumn:
                    return perCreditText(hold.valuePerCredit);
                case winColumn:
                    return creditsText(hold.expectedWin);
                case lossColumn:
                    return hold.lossAgainstBest == 0 ? QString("-")
                                                     : briefCostText(hold.lossAgainstBest);
            }
            return {};
        case heldMaskRole:
            return static_cast<int>(hold.heldMask);
        case playerRole:
            return player;
        case Qt::ToolTipRole:
            return index.column() == patternColumn
                       ? QVariant(QString::fromStdString(holdWords(hold)))
                       : QVariant();
        case Qt::TextAlignmentRole:
            return index.column() == holdColumn || index.column() == patternColumn
                       ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                       : QVariant(index.column() == rankColumn ? Qt::AlignCenter
                                                               : Qt::AlignRight | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            return player ? QVariant(QBrush(trainer_style::kGold)) : QVariant();
        case Qt::ForegroundRole:
            if (player)
                return QBrush(trainer_style::kPanel);
            if (index.column() == lossColumn && hold.lossAgainstBest != 0)
                return QBrush(trainer_style::kLoss);
            return {};
        case Qt::FontRole:
            return player ? QVariant(trainer_style::font(13, true)) : QVariant();
    }
    return {};
}

QVariant HoldTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    static const char* const titles[columnCount_] = {"#",          "Hold",     "Pattern",
                                                     "Per credit", "Exp. win", "Loss"};
    static const char* const tips[columnCount_] = {
        "Rank of the hold, best first",
        "The cards kept",
        "What the hold is called, and the strategy chart's line that names it",
        "Expected payout for one credit bet",
        "Expected win in credits for the current bets",
        "Credits lost on average against the best hold, for the current bets"};
    if (role == Qt::DisplayRole)
        return titles[section];
    if (role == Qt::ToolTipRole)
        return tips[section];
    if (role == Qt::TextAlignmentRole)
        return section == holdColumn || section == patternColumn
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}
