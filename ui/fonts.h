#pragma once

#include <QFont>

// Stand-ins for the fonts the layouts are drawn for, sized in pixels as at 96 dots per inch so the
// text fits its controls whatever the screen's setting.

// A fixed-pitch font of about the size of the 9-point bitmap "Terminal".
QFont terminalFont();

// A common sans font standing in for "MS Sans Serif" at the given point size.
QFont sansFont(int points);

// A common serif font standing in for "MS Serif" at the given point size.
QFont serifFont(int points);
