#pragma once

#include <QStyledItemDelegate>
#include <array>
#include <cstdint>

#include "core/games.h"

// Draws a hold table's hold column as the five dealt cards, the kept ones as small faces and the
// others as empty places; other columns as usual.
class HoldCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    // Draws the cell's background, then the hold in place of its text.
    void paintHoldCell(QPainter* painter, const QStyleOptionViewItem& option,
                       const QModelIndex& index, const std::array<int16_t, 5>& dealt,
                       uint8_t heldMask, const GameInfo& game) const;
};
