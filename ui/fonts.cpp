#include "ui/fonts.h"

#include <QString>

namespace {

int pixelsForPoints(int points) {
    return (points * 96 + 36) / 72;
}

QFont makeFont(const QString& family, QFont::StyleHint hint, int points) {
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(pixelsForPoints(points));
    return font;
}

}  // namespace

QFont terminalFont() {
    return makeFont("DejaVu Sans Mono", QFont::Monospace, 9);
}

QFont sansFont(int points) {
    return makeFont("DejaVu Sans", QFont::SansSerif, points);
}

QFont serifFont(int points) {
    return makeFont("DejaVu Serif", QFont::Serif, points);
}
