// Every file the game loads is in the generated tree and can be decoded the way the game decodes
// it: pictures by Qt at their layout size, sounds by SDL as 16-bit mono PCM.

#include <SDL.h>
#include <gtest/gtest.h>

#include <QImageReader>

#include "asset_tree_files.h"

namespace {

TEST(AssetTree, EveryPictureDecodesAtItsSize) {
    for (const ExpectedPicture& expected : expectedPictures()) {
        SCOPED_TRACE(expected.path);
        QImageReader reader(QString::fromStdString(treeFile(expected.path).string()));
        const QImage picture = reader.read();
        ASSERT_FALSE(picture.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(picture.size(), expected.size);
    }
}

// Each file holds the format its name says: GIF, but for the window's icon (PNG) and the table's
// background (plain pixels, the quickest to decode at start-up).
TEST(AssetTree, PicturesAreGifsExceptTheIconAndTheBackground) {
    for (const ExpectedPicture& expected : expectedPictures()) {
        SCOPED_TRACE(expected.path);
        QImageReader reader(QString::fromStdString(treeFile(expected.path).string()));
        QByteArray format("gif");
        if (expected.path.ends_with(".png"))
            format = "png";
        if (expected.path.ends_with(".ppm"))
            format = "ppm";
        EXPECT_EQ(reader.format(), format);
    }
}

TEST(AssetTree, EverySoundLoadsAsSixteenBitMonoPcm) {
    for (const std::string& sound : expectedSounds()) {
        SCOPED_TRACE(sound);
        SDL_AudioSpec spec{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        ASSERT_NE(SDL_LoadWAV(treeFile(sound).c_str(), &spec, &buffer, &length), nullptr)
            << SDL_GetError();
        EXPECT_EQ(spec.format, AUDIO_S16LSB);
        EXPECT_EQ(spec.channels, 1);
        EXPECT_GT(length, 0u);
        SDL_FreeWAV(buffer);
    }
}

}  // namespace
