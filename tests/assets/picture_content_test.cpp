// What the player must be able to tell apart on the generated pictures.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <map>

#include "asset_tree_files.h"

namespace {

const QRgb kFelt = qRgb(0, 76, 7);

std::vector<std::string> cardFiles() {
    std::vector<std::string> files;
    for (const ExpectedPicture& picture : expectedPictures()) {
        if (picture.size == QSize(93, 136))
            files.push_back(picture.path);
    }
    return files;
}

QByteArray pixelHash(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    return QCryptographicHash::hash(QByteArrayView(rgb.constBits(), rgb.sizeInBytes()),
                                    QCryptographicHash::Sha1);
}

// Fails for every file whose pixels equal an earlier file's.
void expectAllDifferent(const std::vector<std::string>& files) {
    std::map<QByteArray, std::string> seen;
    for (const std::string& file : files) {
        const auto [it, inserted] = seen.emplace(pixelHash(loadPicture(file)), file);
        EXPECT_TRUE(inserted) << file << " looks exactly like " << it->second;
    }
}

int strongRedPixels(const QImage& picture) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qRed(pixel) > 150 && qGreen(pixel) < 60 && qBlue(pixel) < 60)
                ++count;
        }
    }
    return count;
}

TEST(CardPictures, CornersOutsideTheRoundingShowTheCardBoxGreen) {
    for (const std::string& file : cardFiles()) {
        SCOPED_TRACE(file);
        const QImage card = loadPicture(file);
        for (const QPoint corner : {QPoint(0, 0), QPoint(92, 0), QPoint(0, 135), QPoint(92, 135)}) {
            EXPECT_EQ(card.pixel(corner), kFelt) << corner.x() << "," << corner.y();
        }
    }
}

TEST(CardPictures, HeartsAndDiamondsAreRedSpadesAndClubsAreNot) {
    for (const std::string& suit : kSuitLetters) {
        const bool red = suit == "h" || suit == "d";
        for (int value : {1, 2, 7, 10, 11, 12, 13, 16}) {
            const std::string file = "Cards/" + std::to_string(value) + suit + ".gif";
            SCOPED_TRACE(file);
            const int redPixels = strongRedPixels(loadPicture(file));
            if (red) {
                EXPECT_GT(redPixels, 40);
            } else {
                EXPECT_EQ(redPixels, 0);
            }
        }
    }
}

TEST(CardPictures, EveryCardLooksDifferent) {
    expectAllDifferent(cardFiles());
}

TEST(BannerPictures, EveryHandHasItsOwnBanner) {
    std::vector<std::string> files;
    for (const std::string& hand : kWinningHands)
        files.push_back("Cards/" + hand + ".gif");
    expectAllDifferent(files);
}

TEST(ButtonPictures, EveryButtonAndEveryLookDiffers) {
    std::vector<std::string> files;
    for (const std::string& button : kGameButtonNames) {
        files.push_back("buttons/" + button + ".gif");
        files.push_back("buttons/" + button + "-down.gif");
    }
    for (const char* look : {"up", "down", "disabled"}) {
        files.push_back(std::string("buttons/holdbutton-") + look + ".gif");
    }
    expectAllDifferent(files);
}

TEST(PayTablePictures, EachGameAndBetHasItsOwnTable) {
    std::vector<std::string> files;
    for (const std::string& folder : kPayTableFolders) {
        for (int bet = 1; bet <= 5; ++bet) {
            files.push_back("PayTables/" + folder + "/" + std::to_string(bet) + "pay.gif");
        }
    }
    expectAllDifferent(files);
}

TEST(InterfacePictures, SpadeIconIsBlackOnTransparent) {
    const QImage icon = loadPicture("Interface/spade-icon.png");
    ASSERT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(47, 0)), 0);
    EXPECT_EQ(icon.pixel(24, 24), qRgba(0, 0, 0, 255));
}

TEST(InterfacePictures, HoldMarkerIsBlackHoldOnYellowInsideABlackBorder) {
    const QImage marker = loadPicture("Interface/holdmarker.gif");
    EXPECT_EQ(marker.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(marker.pixel(80, 29), qRgb(0, 0, 0)) << "the border must survive the clipped column";
    const QRgb inside = marker.pixel(4, 15);
    EXPECT_GT(qRed(inside), 200);
    EXPECT_GT(qGreen(inside), 180);
    EXPECT_LT(qBlue(inside), 80);
}

}  // namespace
