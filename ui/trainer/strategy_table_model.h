#pragma once

#include <QAbstractTableModel>
#include <optional>
#include <vector>

#include "control/trainer_view.h"

// The lines of the strategy window, highest first: line number, the patterns it names, how often
// it decides a deal and the range of the values of the holds it plays. The line that decides the
// hand on the table is drawn highlighted.
class StrategyTableModel : public QAbstractTableModel {
public:
    enum Column { lineColumn, patternColumn, frequencyColumn, valuesColumn, columnCount_ };

    using QAbstractTableModel::QAbstractTableModel;

    // Shows the report's lines; when they are the lines shown already, only the highlight moves.
    void setReport(const StrategyReport& report);

    // The highlighted row; nothing when no line decides the hand on the table.
    std::optional<int> dealRow() const { return m_dealRow; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<StrategyReport::Line> m_lines;
    std::optional<int> m_dealRow;
};
