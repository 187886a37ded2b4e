#pragma once

// The colours shared by several kinds of picture, so that pictures laid side by side on the table
// meet without seams.

#include <QColor>

#include "ui/table_colours.h"

namespace art_colors {

// The felt of the table, which is also the background of the card and pay-table boxes: the
// corners outside a card's rounding and the strip right of a pay table show it.
inline const QColor kFelt = table_colours::kFelt.as<QColor>();

inline const QColor kCardWhite{255, 255, 255};
inline const QColor kCardBorder{96, 96, 96};
inline const QColor kSuitRed = table_colours::kSuitRed.as<QColor>();
inline const QColor kSuitBlack{0, 0, 0};

inline const QColor kGold = table_colours::kGold.as<QColor>();
inline const QColor kYellow = table_colours::kYellow.as<QColor>();
inline const QColor kWhite = table_colours::kWhite.as<QColor>();
inline const QColor kBlack{0, 0, 0};
inline const QColor kTeal{0, 128, 128};

}  // namespace art_colors
