#include "ui/button_pictures.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "core/picture_catalog.h"
#include "ui/picture_file.h"

namespace {

using picture_catalog::GameButtonLook;
using picture_catalog::HoldButtonLook;

std::string gameButton(size_t game, GameButtonLook look) {
    return picture_catalog::gameButtonPicture(kGames[game], look);
}

// The games in the order of their picture names ("2sAndJokers" first, "TensOrBetter" last).
std::array<size_t, kGames.size()> gamesByPictureName() {
    std::array<size_t, kGames.size()> games{};
    std::iota(games.begin(), games.end(), 0);
    std::ranges::sort(games, {},
                      [](size_t game) { return gameButton(game, GameButtonLook::normal); });
    return games;
}

}  // namespace

ButtonPictures loadButtonPictures() {
    ButtonPictures pictures;
    for (size_t game : gamesByPictureName()) {
        pictures.gameNormal[game] = DeferredPicture(gameButton(game, GameButtonLook::normal));
        pictures.gameNormal[game].get();
        pictures.gamePressed[game] = DeferredPicture(gameButton(game, GameButtonLook::pressed));
    }
    pictures.holdUp = DeferredPicture(picture_catalog::holdButtonPicture(HoldButtonLook::up));
    pictures.holdDown = DeferredPicture(picture_catalog::holdButtonPicture(HoldButtonLook::down));
    pictures.holdDisabled =
        DeferredPicture(picture_catalog::holdButtonPicture(HoldButtonLook::disabled));
    pictures.holdDisabled.get();
    return pictures;
}
