#pragma once

// The files the game loads from its asset tree, listed from the names the game asks for, and the
// way the tests reach the tree that the build generated beside the game.

#include <QImage>
#include <QSize>
#include <filesystem>
#include <string>
#include <vector>

inline std::filesystem::path generatedTree() {
    return KELVORY_ASSET_DIR;
}

inline std::filesystem::path treeFile(const std::string& relative) {
    return generatedTree() / relative;
}

inline QImage loadPicture(const std::string& relative) {
    return QImage(QString::fromStdString(treeFile(relative).string()));
}

struct ExpectedPicture {
    std::string path;
    QSize size;
};

struct SoundFolder {
    std::string folder;
    int first;
    int last;
};

inline const std::vector<std::string> kSuitLetters{"s", "h", "d", "c"};

inline const std::vector<std::string> kWinningHands{
    "Five Wild",
    "Natural Royal Flush",
    "Royal Flush",
    "Four Deuces",
    "Wild Royal Flush",
    "Five of a Kind",
    "Straight Flush",
    "Four Aces",
    "Four of a Kind - 2,3,4",
    "Four of a Kind - 5 to K",
    "Four of a Kind",
    "Full House",
    "Flush",
    "Straight",
    "Three of a Kind",
    "Two Pair",
    "Jacks or Better",
    "Tens or Better",
    "Kings or Better",
};

inline const std::vector<std::string> kPayTableFolders{
    "JacksOrBetterPays",    "BonusPays",        "DoubleBonusPays", "JokerPokerPays",
    "DoubleJokerPokerPays", "TensOrBetterPays", "DeucesWildPays",  "DeucesAndJokerPays",
};

inline const std::vector<std::string> kGameButtonNames{
    "2sAndJokers", "2xBonusPoker",  "2xJokerPoker", "BonusPoker",
    "DeucesWild",  "JacksOrBetter", "JokerPoker",   "TensOrBetter",
};

inline const std::vector<SoundFolder> kSoundFolders{
    {"startup", 1, 35}, {"misc", 2, 7},         {"big win", 1, 35},  {"small win", 1, 50},
    {"nothing", 1, 70}, {"reset creds", 1, 31}, {"quitting", 1, 35},
};

inline std::vector<ExpectedPicture> expectedPictures() {
    const QSize card(93, 136);
    std::vector<ExpectedPicture> pictures;
    for (const std::string& suit : kSuitLetters) {
        for (int value = 1; value <= 13; ++value) {
            pictures.push_back({"Cards/" + std::to_string(value) + suit + ".gif", card});
        }
        pictures.push_back({"Cards/16" + suit + ".gif", card});
    }
    pictures.push_back({"Cards/15j.gif", card});
    pictures.push_back({"Cards/16j.gif", card});
    pictures.push_back({"Cards/back.gif", card});
    for (const std::string& hand : kWinningHands) {
        pictures.push_back({"Cards/" + hand + ".gif", QSize(329, 57)});
    }
    for (const std::string& button : kGameButtonNames) {
        pictures.push_back({"buttons/" + button + ".gif", QSize(65, 48)});
        pictures.push_back({"buttons/" + button + "-down.gif", QSize(65, 48)});
    }
    for (const char* look : {"up", "down", "disabled"}) {
        pictures.push_back({std::string("buttons/holdbutton-") + look + ".gif", QSize(56, 32)});
    }
    for (const std::string& folder : kPayTableFolders) {
        for (int bet = 1; bet <= 5; ++bet) {
            pictures.push_back(
                {"PayTables/" + folder + "/" + std::to_string(bet) + "pay.gif", QSize(187, 360)});
        }
    }
    pictures.push_back({"Interface/background.ppm", QSize(821, 608)});
    pictures.push_back({"Interface/holdmarker.gif", QSize(82, 30)});
    pictures.push_back({"Interface/banner-placeholder.gif", QSize(329, 56)});
    pictures.push_back({"Interface/paytable-placeholder.gif", QSize(187, 360)});
    pictures.push_back({"Interface/spade-icon.png", QSize(48, 48)});
    pictures.push_back({"Interface/about-logo.gif", QSize(181, 195)});
    return pictures;
}

inline std::vector<std::string> expectedSounds() {
    std::vector<std::string> sounds;
    for (const SoundFolder& set : kSoundFolders) {
        for (int number = set.first; number <= set.last; ++number) {
            sounds.push_back("Sounds/" + set.folder + "/" + std::to_string(number) + ".wav");
        }
    }
    return sounds;
}

// The desktop icons the generator writes beside the tree, in the layout of an icon theme.
inline std::vector<ExpectedPicture> expectedDesktopIcons() {
    std::vector<ExpectedPicture> icons;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const std::string dimensions = std::to_string(size) + "x" + std::to_string(size);
        icons.push_back({"icons/hicolor/" + dimensions + "/apps/kelvory-poker.png", {size, size}});
    }
    return icons;
}
