#include "ui/trainer/hold_cell_delegate.h"

#include <QApplication>
#include <QPainter>

#include "ui/trainer/card_symbols.h"
#include "ui/trainer/hold_table_model.h"

void HoldCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const auto* model = qobject_cast<const HoldTableModel*>(index.model());
    if (!model || index.column() != HoldTableModel::holdColumn) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const auto mask = static_cast<uint8_t>(index.data(HoldTableModel::heldMaskRole).toInt());
    paintHoldCell(painter, option, index, model->dealt(), mask, model->game());
}

void HoldCellDelegate::paintHoldCell(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index, const std::array<int16_t, 5>& dealt,
                                     uint8_t heldMask, const GameInfo& game) const {
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);
    paintHold(*painter, QRectF(option.rect).adjusted(4, 2, -4, -2), dealt, heldMask, game,
              DiscardLook::emptyPlace);
}
