#pragma once

// The typefaces of the generated pictures. They are read from the DejaVu font files by path, so
// every machine draws the same letters whatever other fonts it has.

#include <QFont>

enum class Typeface { SansBold, SerifBold };

// Registers the font files with Qt. Throws std::runtime_error when a file is missing or
// unreadable. Needs a QGuiApplication.
void loadArtFonts();

// The typeface at a pixel size, upright and of normal width, unhinted so that letters keep their
// outlines when drawn scaled.
QFont artFont(Typeface typeface, int pixelSize);
