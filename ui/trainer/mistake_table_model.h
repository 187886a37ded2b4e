#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "control/trainer_view.h"

// The mistake list of the statistics window, one row per logged mistake in the order given
// (newest first): when it was drawn in local time, the game with the table when it is the
// player's own, the dealt hand, the hold played, the best hold and what the hold cost. The
// card columns give their cards as text for display and the cards kept under heldMaskRole,
// for a delegate that draws them.
class MistakeTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        timeColumn,
        gameColumn,
        dealtColumn,
        heldColumn,
        bestColumn,
        costColumn,
        columnCount_
    };

    // A card column's cards kept, as a mask of the dealt hand's positions (uint8_t as int).
    static constexpr int heldMaskRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    // Shows these mistakes; a list equal to the one shown changes nothing.
    void setMistakes(std::vector<Mistake> mistakes);
    const Mistake& mistake(int row) const { return m_mistakes.at(static_cast<size_t>(row)); }

    // Whether a column shows cards of the dealt hand.
    static bool showsCards(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<Mistake> m_mistakes;
};
