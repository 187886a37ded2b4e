#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of size `size` (with its frame) opens beside the table, whose frame is `table`,
// on a screen whose free area is `screen`: right of the table when it fits there, else left of
// it, else against the screen's right edge over the table; level with the table's top, moved up
// only as far as needed to stay on the screen.
QPoint besideTable(const QRect& table, QSize size, const QRect& screen);
