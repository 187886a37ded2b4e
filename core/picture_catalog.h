#pragma once

// The picture files of the game, named by their paths relative to the asset root with '/'
// separators ("Cards/back.gif", "PayTables/BonusPays/3pay.gif"). The asset generator writes
// these files and the game loads them, so both take every name from here.

#include <string>
#include <string_view>

#include "core/card.h"
#include "core/games.h"

namespace picture_catalog {

// The folder of the card faces, the card back and the result banners.
inline constexpr std::string_view kCardFolder = "Cards";

// The face of a card, named by its current text ("13s", "16d" for a wild deuce, "15j").
std::string cardPicture(const cCard& card);
std::string cardBackPicture();
// The banner laid over a hand that wins with this name ("Full House").
std::string bannerPicture(std::string_view handName);

// The looks of a game's button; game is an entry of kGames.
enum class GameButtonLook { normal, pressed };
std::string gameButtonPicture(const GameInfo& game, GameButtonLook look);

enum class HoldButtonLook { up, down, disabled };
std::string holdButtonPicture(HoldButtonLook look);

// The folder of a game's pay tables, ending in '/'; game is an entry of kGames.
std::string payTableFolder(const GameInfo& game);
// The pay table for a bet of 1 to 5 credits per hand, in a folder from payTableFolder.
std::string payTablePicture(std::string_view folder, int bet);

// The window's own pictures.
enum class InterfacePicture {
    tableBackground,
    holdMarker,
    bannerPlaceholder,
    payTablePlaceholder,
    aboutLogo,
    windowIcon,  // the only one that is not a GIF: a PNG, for the desktop's launcher as well
};
std::string interfacePicture(InterfacePicture picture);

}  // namespace picture_catalog
