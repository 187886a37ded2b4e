#pragma once

class HoldTableModel;
class QTableView;
class QWidget;

// The table of a deal's holds as the trainer's windows show it: the model's rows with the held
// cards drawn as small faces, in columns of fixed widths, nothing selectable, a vertical scroll
// bar always there; the view is as wide as its columns.
QTableView* makeHoldTable(QWidget* parent, HoldTableModel* model);
