#pragma once

// The picture buttons: the game selector's buttons and the HOLD buttons.

#include <QImage>
#include <QSize>
#include <QStringList>

inline constexpr QSize kGameButtonSize{65, 48};
inline constexpr QSize kHoldButtonSize{56, 32};

enum class ButtonLook { Up, Down, Disabled };

// A grey face with curved corners on the felt, lettered in black capitals, one line per entry.
// Down is darker with the letters shifted, as if pressed in; Disabled is flat with greyed letters.
QImage drawButton(QSize size, const QStringList& lines, ButtonLook look);
