// Reading the game's pictures: each file as the format its name gives, and the table's background
// painted from its file's mapping with exactly the pixels Qt's PPM reader decodes.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/asset_root.h"
#include "ui/mapped_picture.h"
#include "ui/picture_file.h"
#include "ui_test_support.h"

namespace {

const char* const kBackground = "Interface/background.ppm";

QByteArray buildFile(const char* relativePath) {
    QFile file(QString::fromStdString(assetPath(relativePath).string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A 3 x 2 picture in a binary PPM under the given header: its pixels are 1, 2, 3 .. 18.
QByteArray smallPpm(const QByteArray& header) {
    QByteArray pixels;
    for (char sample = 1; sample <= 18; ++sample)
        pixels.append(sample);
    return header + pixels;
}

void writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

}  // namespace

class PictureFileTest : public QObject {
    Q_OBJECT

private slots:
    void init() { useBuildAssets(); }

    // Guessing would try every image plugin on the file; the name alone decides.
    void aPictureIsReadOnlyAsTheFormatItsNameGives() {
        QTemporaryDir tree;
        const QByteArray gif = buildFile("Cards/back.gif");
        QVERIFY(!gif.isEmpty());
        writeFile(tree.filePath("back.gif"), gif);
        writeFile(tree.filePath("back.png"), gif);
        setAssetRoot(tree.path().toStdString());

        QCOMPARE(checkPicture("back.gif"), QSize(93, 136));
        QVERIFY(!loadPicture("back.gif").isNull());
        QVERIFY_THROWS_EXCEPTION(PictureLoadError, checkPicture("back.png"));
        QVERIFY_THROWS_EXCEPTION(PictureLoadError, loadPicture("back.png"));
    }

    void theBackgroundIsMappedWithThePixelsQtDecodes() {
        const MappedPicture mapped(kBackground);
        const QImage decoded(QString::fromStdString(assetPath(kBackground).string()), "ppm");
        QVERIFY(!decoded.isNull());
        QCOMPARE(mapped.image().size(), QSize(821, 608));
        QCOMPARE(mapped.image().convertToFormat(QImage::Format_RGB32),
                 decoded.convertToFormat(QImage::Format_RGB32));
    }

    void headersWithCommentsAndOtherWhitespace_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("plain") << QByteArray("P6\n3 2\n255\n");
        QTest::newRow("one line") << QByteArray("P6 3 2 255 ");
        QTest::newRow("comments") << QByteArray("P6 # made by hand\n3\t2\r\n#\n255\r");
        QTest::newRow("comment touching a number") << QByteArray("P6\n3# wide\n2 255\n");
    }

    void headersWithCommentsAndOtherWhitespace() {
        QFETCH(QByteArray, header);
        QTemporaryDir tree;
        writeFile(tree.filePath("small.ppm"), smallPpm(header));
        setAssetRoot(tree.path().toStdString());

        const MappedPicture mapped("small.ppm");
        QCOMPARE(mapped.image().size(), QSize(3, 2));
        QCOMPARE(mapped.image().pixel(0, 0), qRgb(1, 2, 3));
        QCOMPARE(mapped.image().pixel(2, 0), qRgb(7, 8, 9));
        QCOMPARE(mapped.image().pixel(0, 1), qRgb(10, 11, 12));
        QCOMPARE(mapped.image().pixel(2, 1), qRgb(16, 17, 18));
    }

    void filesThatAreNotOneBinaryPpmAreRefused_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("plain-text PPM") << smallPpm("P3\n3 2\n255\n");
        QTest::newRow("GIF") << buildFile("Cards/back.gif");
        QTest::newRow("16-bit samples") << smallPpm("P6\n3 2\n65535\n");
        QTest::newRow("samples up to 15") << smallPpm("P6\n3 2\n15\n");
        QTest::newRow("no space after the magic") << smallPpm("P63 2\n255\n");
        QTest::newRow("no space before the pixels") << smallPpm("P6\n3 2\n255");
        QTest::newRow("no width") << smallPpm("P6\n\n255\n");
        QTest::newRow("zero width") << smallPpm("P6\n0 2\n255\n");
        QTest::newRow("huge width") << smallPpm("P6\n99999999999 2\n255\n");
        QTest::newRow("pixels cut short") << smallPpm("P6\n3 2\n255\n").chopped(1);
        QTest::newRow("a second picture after it")
            << smallPpm("P6\n3 2\n255\n") + smallPpm("P6\n3 2\n255\n");
    }

    void filesThatAreNotOneBinaryPpmAreRefused() {
        QFETCH(QByteArray, contents);
        QTemporaryDir tree;
        writeFile(tree.filePath("bad.ppm"), contents);
        setAssetRoot(tree.path().toStdString());
        try {
            MappedPicture mapped("bad.ppm");
            QFAIL("a file that is not one binary PPM was mapped");
        } catch (const PictureLoadError& error) {
            QCOMPARE(error.file(), "bad.ppm");
        }
    }

    void aMissingFileIsRefused() {
        QTemporaryDir tree;
        setAssetRoot(tree.path().toStdString());
        QVERIFY_THROWS_EXCEPTION(PictureLoadError, MappedPicture("Interface/background.ppm"));
    }
};

QTEST_MAIN(PictureFileTest)
#include "picture_file_test.moc"
