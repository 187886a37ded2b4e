#pragma once

#include <QStyledItemDelegate>

// Draws a hold table's hold column as the five dealt cards, the kept ones as small faces and the
// others as empty places; other columns as usual.
class HoldCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
