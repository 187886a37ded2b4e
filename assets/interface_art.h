#pragma once

// The small pictures of the windows: the HOLD marker, the window icon and the About logo.

#include <QImage>
#include <QSize>

inline constexpr QSize kHoldMarkerSize{82, 30};
inline constexpr QSize kIconSize{48, 48};
inline constexpr QSize kAboutLogoSize{181, 195};

// The about dialog's background, which the logo's picture box shows around the logo.
inline const QColor kAboutBackground{255, 128, 128};

// A yellow box with a black border and the black word HOLD. The box that shows it is one pixel
// narrower, so the right border is two pixels wide and the word is centred on the visible part.
QImage drawHoldMarker();

// A black spade on a transparent ground.
QImage drawSpadeIcon();

// A fan of three cards on the about dialog's pink.
QImage drawAboutLogo();
