// The art tests letter their pictures, which needs a QGuiApplication with the typefaces loaded;
// they draw off screen, as the generator does.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "art/art_fonts.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    loadArtFonts();
    return RUN_ALL_TESTS();
}
