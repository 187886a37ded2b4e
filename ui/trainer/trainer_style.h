#pragma once

// The look of the trainer's windows, taken from the table: navy panels framed in gold like the pay
// table, yellow headings, white text, on the table's DejaVu fonts.

#include <QColor>
#include <QFont>
#include <QString>

#include <initializer_list>

#include "ui/table_colours.h"

class QLabel;
class QString;
class QTableView;
class QWidget;

namespace trainer_style {

inline const QColor kFelt = table_colours::kFelt.as<QColor>();
inline const QColor kPanel = table_colours::kPanel.as<QColor>();
inline const QColor kStripe = table_colours::kStripe.as<QColor>();
inline const QColor kGold = table_colours::kGold.as<QColor>();
inline const QColor kYellow = table_colours::kYellow.as<QColor>();
inline const QColor kWhite = table_colours::kWhite.as<QColor>();
inline const QColor kMuted{170, 180, 215};  // secondary text on the panel
inline const QColor kLoss{255, 128, 110};   // credits lost against the best hold
inline const QColor kSuitRed = table_colours::kSuitRed.as<QColor>();
inline const QColor kWildCard{255, 236, 150};  // the face of a wild card

// The width of the panel's vertical scroll bars.
inline constexpr int kScrollBarWidth = 12;

// DejaVu Sans at a pixel size, bold or not.
QFont font(int pixelSize, bool bold = false);

// Gives a trainer window the navy panel colours for its own and its children's text, bases and
// buttons, and the style sheet of its tables and buttons.
void applyPanelLook(QWidget* window);

// Makes the widget a trainer window of its own: a title bar with the title and a close box
// only, and the panel's look. A window that does not take the focus when shown leaves the
// table's keys working while it opens.
enum class Focus { taken, left };
void makeTrainerWindow(QWidget* window, const char* objectName, const QString& title, Focus focus);

// Gives a menu the panel's colours, with the entry under the mouse in gold.
void applyMenuLook(QWidget* menu);

// Sets a table up the trainer's way: read-only, striped rows of rowHeight pixels with no grid and
// no row numbers, columns of fixed widths under a bold header, no horizontal scroll bar.
void setUpTable(QTableView* table, int rowHeight);

// Gives the table's columns these widths, from the first; returns their sum with the table's frame.
int setColumnWidths(QTableView* table, std::initializer_list<int> widths);

// A label on the panel in that font and colour.
QLabel* makeLabel(QWidget* parent, const char* name, const QFont& font, const QColor& colour,
                  const QString& text);

// A thin gold line across the panel, under a heading.
QWidget* makeGoldRule(QWidget* parent);

}  // namespace trainer_style
