#include "core/picture_catalog.h"

#include <algorithm>
#include <array>

namespace picture_catalog {

namespace {

constexpr std::string_view kButtonFolder = "buttons";
constexpr std::string_view kPayTableFolder = "PayTables";
constexpr std::string_view kInterfaceFolder = "Interface";

// The base names of each game's button pictures and its folder of pay tables.
struct GamePictureNames {
    int32_t variant;
    std::string_view button;
    std::string_view payTables;
};

constexpr std::array<GamePictureNames, kGames.size()> kGamePictures{{
    {kGameJacksOrBetter, "JacksOrBetter", "JacksOrBetterPays"},
    {kGameTensOrBetter, "TensOrBetter", "TensOrBetterPays"},
    {kGameBonusPoker, "BonusPoker", "BonusPays"},
    {kGameDoubleBonusPoker, "2xBonusPoker", "DoubleBonusPays"},
    {kGameJokerPoker, "JokerPoker", "JokerPokerPays"},
    {kGameDoubleJokerPoker, "2xJokerPoker", "DoubleJokerPokerPays"},
    {kGameDeucesWild, "DeucesWild", "DeucesWildPays"},
    {kGameDeucesAndJoker, "2sAndJokers", "DeucesAndJokerPays"},
}};

constexpr bool everyGameNamedInOrder() {
    for (size_t i = 0; i < kGames.size(); ++i) {
        if (kGamePictures[i].variant != kGames[i].variant)
            return false;
    }
    return true;
}
static_assert(everyGameNamedInOrder(), "one entry per game, in the order of kGames");

const GamePictureNames& namesOf(const GameInfo& game) {
    return *std::ranges::find(kGamePictures, game.variant, &GamePictureNames::variant);
}

std::string path(std::string_view folder, std::string_view baseName,
                 std::string_view extension = ".gif") {
    std::string result(folder);
    result += '/';
    result += baseName;
    result += extension;
    return result;
}

}  // namespace

std::string cardPicture(const cCard& card) {
    return path(kCardFolder, card.toString());
}

std::string cardBackPicture() {
    return path(kCardFolder, "back");
}

std::string bannerPicture(std::string_view handName) {
    return path(kCardFolder, handName);
}

std::string gameButtonPicture(const GameInfo& game, GameButtonLook look) {
    const std::string_view button = namesOf(game).button;
    return look == GameButtonLook::normal ? path(kButtonFolder, button)
                                          : path(kButtonFolder, std::string(button) + "-down");
}

std::string holdButtonPicture(HoldButtonLook look) {
    switch (look) {
        case HoldButtonLook::up:
            return path(kButtonFolder, "holdbutton-up");
        case HoldButtonLook::down:
            return path(kButtonFolder, "holdbutton-down");
        case HoldButtonLook::disabled:
            return path(kButtonFolder, "holdbutton-disabled");
    }
    return {};
}

std::string payTableFolder(const GameInfo& game) {
    return path(kPayTableFolder, namesOf(game).payTables, "/");
}

std::string payTablePicture(std::string_view folder, int bet) {
    return std::string(folder) + std::to_string(bet) + "pay.gif";
}

std::string interfacePicture(InterfacePicture picture) {
    switch (picture) {
        case InterfacePicture::tableBackground:
            // The largest picture, needed before the window first shows: kept as plain pixels,
            // which take a third of the time a GIF takes to decode.
            return path(kInterfaceFolder, "background", ".ppm");
        case InterfacePicture::holdMarker:
            return path(kInterfaceFolder, "holdmarker");
        case InterfacePicture::bannerPlaceholder:
            return path(kInterfaceFolder, "banner-placeholder");
        case InterfacePicture::payTablePlaceholder:
            return path(kInterfaceFolder, "paytable-placeholder");
        case InterfacePicture::aboutLogo:
            return path(kInterfaceFolder, "about-logo");
        case InterfacePicture::windowIcon:
            return path(kInterfaceFolder, "spade-icon", ".png");
    }
    return {};
}

}  // namespace picture_catalog
