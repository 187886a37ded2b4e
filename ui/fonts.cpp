#include "ui/fonts.h"

#include <QString>
#include <QtMath>

namespace {

// DejaVu runs wider than the fonts the layouts were drawn for, so its stand-ins are set smaller
// by these factors, to fit each text in the box drawn for it.
constexpr double kSansScale = 0.9;
constexpr double kSerifScale = 0.85;

QFont makeFont(const QString& family, QFont::StyleHint hint, int points, double scale) {
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(qRound(points * 96 / 72.0 * scale));
    return font;
}

}  // namespace

QFont terminalFont() {
    return makeFont("DejaVu Sans Mono", QFont::Monospace, 9, 1.0);
}

QFont sansFont(int points) {
    return makeFont("DejaVu Sans", QFont::SansSerif, points, kSansScale);
}

QFont serifFont(int points) {
    return makeFont("DejaVu Serif", QFont::Serif, points, kSerifScale);
}
