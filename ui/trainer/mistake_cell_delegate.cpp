#include "ui/trainer/mistake_cell_delegate.h"

#include "ui/trainer/mistake_table_model.h"

void MistakeCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const auto* model = qobject_cast<const MistakeTableModel*>(index.model());
    const GameInfo* game = model ? findGame(model->mistake(index.row()).hand.variant) : nullptr;
    if (!game || !MistakeTableModel::showsCards(index.column())) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const auto mask = static_cast<uint8_t>(index.data(MistakeTableModel::heldMaskRole).toInt());
    paintHoldCell(painter, option, index, model->mistake(index.row()).hand.dealt, mask, *game);
}
