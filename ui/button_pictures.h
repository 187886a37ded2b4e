#pragma once

#include <array>

#include "core/games.h"
#include "ui/picture_file.h"

// The looks of the picture buttons: each game button's normal and pressed picture (in the order
// of kGames) and the three looks of the HOLD buttons. The looks shown when the window first
// shows (the game buttons' normal looks and the disabled HOLD look) are decoded when they are
// loaded; the others when they are first shown.
struct ButtonPictures {
    std::array<DeferredPicture, kGames.size()> gameNormal;
    std::array<DeferredPicture, kGames.size()> gamePressed;
    DeferredPicture holdUp;
    DeferredPicture holdDown;
    DeferredPicture holdDisabled;
};

// Reads the nineteen pictures from the "buttons" folder: the game buttons in the order of their
// picture names, each normal look before its pressed look, then the HOLD looks up, down and
// disabled. Throws PictureLoadError at the first that cannot be read.
ButtonPictures loadButtonPictures();
