#include "ui/button_pictures.h"

#include <string>

#include "ui/game_buttons.h"
#include "ui/picture_file.h"

namespace {

QPixmap loadButton(const std::string& name) {
    return loadPicture("buttons/" + name + ".gif");
}

}  // namespace

ButtonPictures loadButtonPictures() {
    ButtonPictures pictures;
    for (size_t game = 0; game < kGames.size(); ++game) {
        const std::string name(kGameButtonNames[game].picture);
        pictures.gameNormal[game] = loadButton(name);
        pictures.gamePressed[game] = loadButton(name + "-down");
    }
    pictures.holdUp = loadButton("holdbutton-up");
    pictures.holdDown = loadButton("holdbutton-down");
    pictures.holdDisabled = loadButton("holdbutton-disabled");
    return pictures;
}
