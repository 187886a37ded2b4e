#include "ui/trainer/mistake_table_model.h"

#include <QBrush>
#include <QDateTime>
#include <utility>

#include "control/trainer/play_statistics.h"
#include "pay/pay_table.h"
#include "ui/trainer/card_symbols.h"
#include "ui/trainer/trainer_numbers.h"
#include "ui/trainer/trainer_style.h"

namespace {

constexpr uint8_t kWholeHand = 0b11111;

QString gameText(const StudyHand& hand, const GameInfo& game) {
    if (hand.tableName == kStandardPayTableName)
        return QString::fromUtf8(game.name.data(), static_cast<qsizetype>(game.name.size()));
    return QString::fromStdString(ownTableGameName(game.name, hand.tableName));
}

uint8_t maskOfColumn(const Mistake& mistake, int column) {
    switch (column) {
        case MistakeTableModel::heldColumn:
            return mistake.hand.heldMask;
        case MistakeTableModel::bestColumn:
            return mistake.bestMask;
        default:
            return kWholeHand;
    }
}

}  // namespace

void MistakeTableModel::setMistakes(std::vector<Mistake> mistakes) {
    if (mistakes == m_mistakes)
        return;
    beginResetModel();
    m_mistakes = std::move(mistakes);
    endResetModel();
}

bool MistakeTableModel::showsCards(int column) {
    return column == dealtColumn || column == heldColumn || column == bestColumn;
}

int MistakeTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_mistakes.size());
}

int MistakeTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QVariant MistakeTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Mistake& shown = mistake(index.row());
    const GameInfo* game = findGame(shown.hand.variant);
    if (!game)
        return {};
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            switch (column) {
                case timeColumn:
                    return QDateTime::fromSecsSinceEpoch(shown.time).toString("yyyy-MM-dd HH:mm");
                case gameColumn:
                    return gameText(shown.hand, *game);
                case costColumn:
                    return briefCostText(shown.cost);
                default:
                    return heldCardsText(shown.hand.dealt, maskOfColumn(shown, column), *game);
            }
        case heldMaskRole:
            return showsCards(column) ? QVariant(static_cast<int>(maskOfColumn(shown, column)))
                                      : QVariant();
        case Qt::TextAlignmentRole:
            return column == costColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                        : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::ForegroundRole:
            return column == costColumn ? QVariant(QBrush(trainer_style::kLoss)) : QVariant();
    }
    return {};
}

QVariant MistakeTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount_)
        return {};
    static const char* const titles[columnCount_] = {"Drawn",    "Game",      "Dealt",
                                                     "You held", "Best hold", "Cost"};
    static const char* const tips[columnCount_] = {
        "When the hand was drawn",
        "The game, and the pay table when it was one of your own",
        "The five cards dealt",
        "The cards you kept",
        "The cards the best hold keeps",
        "Credits the hold lost on average against the best hold, for the hand's bets"};
    if (role == Qt::DisplayRole)
        return titles[section];
    if (role == Qt::ToolTipRole)
        return tips[section];
    if (role == Qt::TextAlignmentRole)
        return section == costColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                     : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}
