#include "ui/trainer/hold_table_view.h"

#include <QTableView>
#include <QtMath>

#include "ui/trainer/card_symbols.h"
#include "ui/trainer/hold_cell_delegate.h"
#include "ui/trainer/hold_table_model.h"
#include "ui/trainer/trainer_style.h"

namespace {

constexpr int kRowHeight = 22;

}  // namespace

QTableView* makeHoldTable(QWidget* parent, HoldTableModel* model) {
    auto* table = new QTableView(parent);
    table->setObjectName("holdTable");
    table->setModel(model);
    table->setItemDelegate(new HoldCellDelegate(table));
    trainer_style::setUpTable(table, kRowHeight);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int holdWidth = qCeil(naturalHoldWidth(kRowHeight - 4)) + 8;
    const int width = trainer_style::setColumnWidths(table, {30, holdWidth, 220, 84, 78, 64}) +
                      trainer_style::kScrollBarWidth;
    table->setFixedWidth(width);
    return table;
}
