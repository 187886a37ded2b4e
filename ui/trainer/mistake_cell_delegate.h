#pragma once

#include "ui/trainer/hold_cell_delegate.h"

// Draws the card columns of the mistake list as the five dealt cards, the kept ones as small
// faces and the others as empty places; other columns as usual.
class MistakeCellDelegate : public HoldCellDelegate {
public:
    using HoldCellDelegate::HoldCellDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
