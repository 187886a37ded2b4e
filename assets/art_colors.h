#pragma once

// The colours shared by several kinds of picture, so that pictures laid side by side on the table
// meet without seams.

#include <QColor>

namespace art_colors {

// The felt of the table, which is also the background of the card and pay-table boxes: the
// corners outside a card's rounding and the strip right of a pay table show it.
inline const QColor kFelt{0, 76, 7};

inline const QColor kCardWhite{255, 255, 255};
inline const QColor kCardBorder{96, 96, 96};
inline const QColor kSuitRed{200, 0, 0};
inline const QColor kSuitBlack{0, 0, 0};

inline const QColor kGold{230, 184, 40};
inline const QColor kYellow{255, 222, 0};
inline const QColor kWhite{255, 255, 255};
inline const QColor kBlack{0, 0, 0};
inline const QColor kTeal{0, 128, 128};

}  // namespace art_colors
