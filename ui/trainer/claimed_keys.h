#pragma once

#include <initializer_list>

class QWidget;

// The table's keys act from every window of the game. A widget that gives some of the same keys a
// meaning of its own claims them: while the focus is in the widget or one of its children, those
// keys, pressed without a modifier, reach the widget's own key handling and not the table.
// The claim lives as long as the widget. User-interface thread only.
void claimKeys(QWidget* widget, std::initializer_list<int> keys);
