// The desktop icons: one picture per size of the hicolor theme, each drawn on its own pixel grid.

#include <gtest/gtest.h>

#include <QImageReader>

#include "asset_tree_files.h"

namespace {

// The first pixel that is not fully transparent along a line of pixels.
int firstInkAlpha(const QImage& icon, QPoint from, QPoint step) {
    for (QPoint p = from; icon.rect().contains(p); p += step) {
        if (qAlpha(icon.pixel(p)) != 0)
            return qAlpha(icon.pixel(p));
    }
    return 0;
}

TEST(DesktopIcons, EverySizeIsATransparentPngOfThatSize) {
    for (const ExpectedPicture& expected : expectedDesktopIcons()) {
        SCOPED_TRACE(expected.path);
        QImageReader reader(QString::fromStdString(treeFile(expected.path).string()));
        EXPECT_EQ(reader.format(), QByteArray("png"));
        const QImage icon = reader.read();
        ASSERT_FALSE(icon.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(icon.size(), expected.size);
        ASSERT_TRUE(icon.hasAlphaChannel());
        const int last = icon.width() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last)})
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
    }
}

// A picture scaled from another size smears the card's edges over two pixels; drawn for its
// size, the straight left and top edges of the card seen first go from clear to solid in one
// pixel. The lines probed cross those edges away from the rounded corners.
TEST(DesktopIcons, CardEdgesFallOnWholePixels) {
    for (const ExpectedPicture& expected : expectedDesktopIcons()) {
        SCOPED_TRACE(expected.path);
        const QImage icon = loadPicture(expected.path);
        const int size = icon.width();
        EXPECT_EQ(firstInkAlpha(icon, QPoint(0, size / 2), QPoint(1, 0)), 255) << "left edge";
        EXPECT_EQ(firstInkAlpha(icon, QPoint(size / 4, 0), QPoint(0, 1)), 255) << "top edge";
    }
}

}  // namespace
