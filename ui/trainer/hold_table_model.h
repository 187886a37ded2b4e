#pragma once

#include <QAbstractTableModel>
#include <array>
#include <vector>

#include "control/trainer_view.h"

// The holds of the analysis window, one row each, best first: rank, the held cards, the hold's
// pattern with its chart line, value per credit, expected win for the current bets and loss
// against the best hold. The player's hold is
// marked by the playerRole and drawn highlighted.
class HoldTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        rankColumn,
        holdColumn,
        patternColumn,
        valueColumn,
        winColumn,
        lossColumn,
        columnCount_
    };

    // Extra data roles: the hold column's heldMask (uint8_t as int), and true on the player's row.
    static constexpr int heldMaskRole = Qt::UserRole;
    static constexpr int playerRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    // Shows the holds of the report (none unless it has them) with its player's hold.
    void setReport(const AnalysisReport& report);

    const std::array<int16_t, 5>& dealt() const { return m_dealt; }
    // The rules of the game the holds belong to.
    const GameInfo& game() const { return *m_game; }
    int playerRow() const { return m_playerRow; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<HoldRow> m_rows;
    std::array<int16_t, 5> m_dealt{};
    const GameInfo* m_game = &kGames.front();
    int m_playerRow = -1;
};
