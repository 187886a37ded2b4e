#include "ui/button_pictures.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "ui/game_buttons.h"
#include "ui/picture_file.h"

namespace {

QPixmap loadButton(const std::string& name) {
    return loadPicture("buttons/" + name + ".gif");
}

// The games in the order of their picture names ("2sAndJokers" first, "TensOrBetter" last).
std::array<size_t, kGames.size()> gamesByPictureName() {
    std::array<size_t, kGames.size()> games{};
    std::iota(games.begin(), games.end(), 0);
    std::ranges::sort(games, {}, [](size_t game) { return kGameButtonNames[game].picture; });
    return games;
}

}  // namespace

ButtonPictures loadButtonPictures() {
    ButtonPictures pictures;
    for (size_t game : gamesByPictureName()) {
        const std::string name(kGameButtonNames[game].picture);
        pictures.gameNormal[game] = loadButton(name);
        pictures.gamePressed[game] = loadButton(name + "-down");
    }
    pictures.holdUp = loadButton("holdbutton-up");
    pictures.holdDown = loadButton("holdbutton-down");
    pictures.holdDisabled = loadButton("holdbutton-disabled");
    return pictures;
}
