#pragma once

#include <QPixmap>
#include <array>

#include "core/games.h"

// The looks of the picture buttons: each game button's normal and pressed picture (in the order
// of kGames) and the three looks of the HOLD buttons.
struct ButtonPictures {
    std::array<QPixmap, kGames.size()> gameNormal;
    std::array<QPixmap, kGames.size()> gamePressed;
    QPixmap holdUp;
    QPixmap holdDown;
    QPixmap holdDisabled;
};

// Reads the nineteen pictures from the "buttons" folder: the game buttons in the order of their
// picture names, each normal look before its pressed look, then the HOLD looks up, down and
// disabled. Throws PictureLoadError at the first that cannot be read.
ButtonPictures loadButtonPictures();
