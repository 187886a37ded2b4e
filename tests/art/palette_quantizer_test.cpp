#include "art/palette_quantizer.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cstdlib>

namespace {

const QRgb kFelt = qRgb(0, 76, 7);

QImage samePictureAsRgb(const QImage& indexed) {
    return indexed.convertToFormat(QImage::Format_RGB32);
}

// Felt on the left half; on the right a smooth ramp of 1024 different colours.
QImage feltBesideARamp() {
    QImage picture(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const int i = y * 32 + (x - 32);
            picture.setPixel(x, y, x < 32 ? kFelt : qRgb(i % 256, (i / 4) % 256, 255 - i / 8));
        }
    }
    return picture;
}

TEST(PaletteQuantizer, KeepsEveryColourOfAPictureWithFewColours) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(kFelt);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(5, 5, 30, 20));
    painter.end();

    const QImage indexed = toIndexed256(picture);
    EXPECT_EQ(indexed.format(), QImage::Format_Indexed8);
    EXPECT_EQ(samePictureAsRgb(indexed), picture);
}

TEST(PaletteQuantizer, RichPictureGetsAtMost256ColoursAndFlatAreasStayExact) {
    const QImage picture = feltBesideARamp();
    const QImage indexed = toIndexed256(picture);
    ASSERT_EQ(indexed.format(), QImage::Format_Indexed8);
    EXPECT_LE(indexed.colorCount(), 256);
    const QImage result = samePictureAsRgb(indexed);
    EXPECT_EQ(result.pixel(0, 0), kFelt);
    EXPECT_EQ(result.pixel(31, 63), kFelt);
}

TEST(PaletteQuantizer, RichPictureStaysCloseToTheOriginal) {
    const QImage picture = feltBesideARamp();
    const QImage result = samePictureAsRgb(toIndexed256(picture));
    int worst = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb a = picture.pixel(x, y);
            const QRgb b = result.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    }
    EXPECT_LE(worst, 24);
}

}  // namespace
