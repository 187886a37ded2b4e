// kelvory-assetgen OUTPUT_DIR: draws and composes every picture and sound of the game into
// OUTPUT_DIR, and the desktop icons into OUTPUT_DIR/icons. Needs no display: it draws off screen.

#include <QGuiApplication>
#include <exception>
#include <filesystem>
#include <iostream>

#include "art/art_fonts.h"
#include "assets/asset_tree.h"
#include "assets/desktop_icon.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: kelvory-assetgen OUTPUT_DIR\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    try {
        loadArtFonts();
        const std::filesystem::path output = argv[1];
        writeAssetTree(output);
        writeDesktopIcons(output / "icons");
    } catch (const std::exception& error) {
        std::cerr << "kelvory-assetgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
