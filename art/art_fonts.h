#pragma once

// The typefaces of the generated pictures and of the pay tables the game draws itself. They are
// read from the DejaVu font files by path, so every machine, and the generator and the game alike,
// draw the same letters whatever other fonts they have.

#include <QFont>

enum class Typeface { SansBold, SerifBold };

// Registers the font files with Qt, once per process: later calls do nothing, unless an earlier
// one failed. Throws std::runtime_error when a file is missing or unreadable. Needs a
// QGuiApplication; user-interface thread only.
void loadArtFonts();

// The typeface at a pixel size, upright and of normal width, unhinted so that letters keep their
// outlines when drawn scaled.
QFont artFont(Typeface typeface, int pixelSize);
