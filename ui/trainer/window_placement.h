#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <span>

// Where a trainer window of `size` (with its frame) opens on a screen whose free area is
// `screen`, beside the table whose frame is `table`; keepClear are the parts of the table the
// player must see (the cards, the pay table), in screen coordinates. The window goes right of the
// table, else left of it (level with its top, moved up only as far as needed to stay on the
// screen), else below it (level with its left, moved left as needed). When the screen has no room
// there it goes where it covers none of keepClear and the least of the table, and when no place
// leaves keepClear uncovered, where it covers the least of it. Of equal places, the first in that
// order wins.
QPoint placeWindow(const QRect& screen, const QRect& table, std::span<const QRect> keepClear,
                   QSize size);

// The position nearest to `position` at which a window of `size` lies on `screen`; a window
// larger than the screen keeps its top-left corner on it.
QPoint keptOnScreen(QPoint position, QSize size, const QRect& screen);
