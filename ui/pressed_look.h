#pragma once

#include "ui/picture_box.h"
#include "ui/picture_file.h"

// Makes box show pressed while any mouse button is held down on it and normal once it is
// released, each painted at once. The pictures are read at each press and release, so they may
// be loaded later; they must outlive box. The box gets every right press and release itself, so
// that a context menu of its window never takes the release, and the pressed look, away from it.
void givePressedLook(PictureBox* box, const DeferredPicture& normal,
                     const DeferredPicture& pressed);
