#pragma once

// The painted background of the main window.

#include <QImage>
#include <QSize>

inline constexpr QSize kBackgroundSize{821, 608};

// Green felt with the captions that label the controls lying on it: "CHOOSE A GAME" with a double
// chevron over the game buttons and the product title beside it, a bracket and "BET:" at the right
// end of each card row, "BET:", "LAST WIN:" and "BALANCE:" before the three displays on the right
// with a red rule after them, and a black footer with a logo.
QImage drawTableBackground();
