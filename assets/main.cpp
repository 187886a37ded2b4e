// kelvory-assetgen OUTPUT_DIR: draws and composes every picture and sound of the game into
// OUTPUT_DIR. Needs no display: it draws off screen.

#include <QGuiApplication>
#include <exception>
#include <iostream>

#include "assets/art_fonts.h"
#include "assets/asset_tree.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: kelvory-assetgen OUTPUT_DIR\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    try {
        loadArtFonts();
        writeAssetTree(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "kelvory-assetgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
