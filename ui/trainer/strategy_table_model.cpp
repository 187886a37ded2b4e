/*
 * Holds a copy of a strategy report's lines and the row of the line that decides the dealt hand,
 * and serves them to a table view. It gives the text of each column, the whole pattern as a
 * tooltip, the alignment, and gold, dark text and bold for the deal row. setReport compares the
 * new lines with those held, field by field. When they are equal it moves only the highlight, by
 * signalling dataChanged for the old and the new row, so the view keeps its scroll position. Other
 * lines reset the model.
 */
#include "ui/trainer/strategy_table_model.h"

#include <QBrush>
#include <QFont>
#include <algorithm>
#include <utility>

#include "ui/trainer/trainer_numbers.h"
#include "ui/trainer/trainer_style.h"

namespace {

// std::equal with four iterators is false for lists of different lengths. Two empty lists are the
// same.
bool sameLines(const std::vector<StrategyReport::Line>& a,
               const std::vector<StrategyReport::Line>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const StrategyReport::Line& x, const StrategyReport::Line& y) {
                          return x.number == y.number && x.text == y.text &&
                                 x.frequency == y.frequency && x.minValue == y.minValue &&
                                 x.maxValue == y.maxValue;
                      });
}

}  // namespace

void StrategyTableModel::setReport(const StrategyReport& report) {
    // A deal line outside the lines is dropped, so data never highlights a missing row. With 30
    // lines, a dealLine of 30 or -1 gives no highlight.
    std::optional<int> dealRow = report.dealLine;
    if (dealRow && (*dealRow < 0 || *dealRow >= static_cast<int>(report.lines.size())))
        dealRow.reset();
    if (sameLines(report.lines, m_lines)) {
        // The old row loses the highlight and the new one gains it. When both are the same row it
        // is signalled twice; when both are empty nothing is signalled.
        const std::optional<int> before = std::exchange(m_dealRow, dealRow);
        for (const std::optional<int>& row : {before, dealRow}) {
            if (row)
                emit dataChanged(index(*row, 0), index(*row, columnCount_ - 1));
        }
        return;
    }
    // Different lines, or a different count of them, replace the whole table, and views drop their
    // current index and scroll position.
    beginResetModel();
    m_lines = report.lines;
    m_dealRow = dealRow;
    endResetModel();
}

int StrategyTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

int StrategyTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QVariant StrategyTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const StrategyReport::Line& line = m_lines[index.row()];
    // The comparison is false when m_dealRow is empty, so then no row is dealt.
    const bool dealt = index.row() == m_dealRow;
    switch (role) {
        case Qt::DisplayRole:
            switch (index.column()) {
                case lineColumn:
                    return QString::number(line.number);
                case patternColumn:
                    return QString::fromStdString(line.text);
                case frequencyColumn:
                    return shareText(line.frequency);
                case valuesColumn:
                    // The least and the greatest value are joined by an en dash, as "0.95 – 1.20".
                    return perCreditText(line.minValue) + QString::fromUtf8(" – ") +
                           perCreditText(line.maxValue);
            }
            return {};
        case Qt::ToolTipRole:
            return index.column() == patternColumn ? QVariant(QString::fromStdString(line.text))
                                                   : QVariant();
        case Qt::TextAlignmentRole:
            // The pattern column is left-aligned, the line number centred and the figures
            // right-aligned. headerData aligns the number right instead.
            return index.column() == patternColumn
                       ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                       : QVariant(index.column() == lineColumn ? Qt::AlignCenter
                                                               : Qt::AlignRight | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            return dealt ? QVariant(QBrush(trainer_style::kGold)) : QVariant();
        case Qt::ForegroundRole:
            return dealt ? QVariant(QBrush(trainer_style::kPanel)) : QVariant();
        case Qt::FontRole:
            return dealt ? QVariant(trainer_style::font(13, true)) : QVariant();
    }
    return {};
}

QVariant StrategyTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    // Both lists are in Column order, and their index is the section.
    static const char* const titles[columnCount_] = {"Line", "Hold", "Deals", "Per credit"};
    static const char* const tips[columnCount_] = {
        "The chart's line, highest first: play the first line your hand holds", "The cards to keep",
        "The share of all deals the line decides",
        "The least and the greatest value per credit of the holds the line plays"};
    if (role == Qt::DisplayRole)
        return titles[section];
    if (role == Qt::ToolTipRole)
        return tips[section];
    if (role == Qt::TextAlignmentRole)
        return section == patternColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                        : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}
