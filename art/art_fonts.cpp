/*
 * Registers the bundled bold font files with Qt once per process, after the first success, and
 * builds QFonts with fixed bold, width, hinting and antialiasing settings. loadArtFonts must have
 * run before artFont's family names resolve to these files.
 */
#include "art/art_fonts.h"

#include <QFontDatabase>
#include <QString>
#include <stdexcept>
#include <string>

namespace {

constexpr const char* kFontFiles[] = {"DejaVuSans-Bold.ttf", "DejaVuSerif-Bold.ttf"};

}  // namespace

void loadArtFonts() {
    // A throwing initialiser leaves the static uninitialised, so a failed load is tried again.
    [[maybe_unused]] static const bool loaded = [] {
        for (const char* file : kFontFiles) {
            // The folder comes from a build-time macro, and each file name is appended after a
            // slash.
            const QString path = QStringLiteral(KELVORY_FONT_DIR "/") + QString::fromLatin1(file);
            if (QFontDatabase::addApplicationFont(path) < 0) {
                throw std::runtime_error("cannot load font " + path.toStdString());
            }
        }
        return true;
    }();
}

QFont artFont(Typeface typeface, int pixelSize) {
    QFont font(typeface == Typeface::SansBold ? QStringLiteral("DejaVu Sans")
                                              : QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setStretch(QFont::Unstretched);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
