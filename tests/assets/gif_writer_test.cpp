#include "assets/gif_writer.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>
#include <stdexcept>

namespace {

TEST(GifWriter, PictureReadsBackPixelForPixel) {
    QImage picture(37, 21, QImage::Format_RGB32);
    picture.fill(qRgb(0, 76, 7));
    QPainter painter(&picture);
    painter.fillRect(3, 4, 10, 5, qRgb(255, 222, 0));
    painter.fillRect(20, 2, 15, 17, qRgb(200, 0, 0));
    painter.end();

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path file = folder.filePath("picture.gif").toStdString();
    writeGif(picture, file);

    const QImage read(QString::fromStdString(file.string()));
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), picture);
}

TEST(GifWriter, SingleColourPictureStillGetsAValidPalette) {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(qRgb(1, 2, 3));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path file = folder.filePath("flat.gif").toStdString();
    writeGif(picture, file);
    const QImage read(QString::fromStdString(file.string()));
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.pixel(7, 7), qRgb(1, 2, 3));
}

TEST(GifWriter, UnwritablePathThrows) {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::black);
    EXPECT_THROW(writeGif(picture, "/nonexistent-folder/picture.gif"), std::runtime_error);
}

}  // namespace
