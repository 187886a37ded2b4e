// The card image store: one shared picture per code, the deuces' faces following their value,
// errors for codes outside the table and for unreadable files.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <stdexcept>

#include "control/game_globals.h"
#include "core/asset_root.h"
#include "core/games.h"
#include "ui/card_manager.h"
#include "ui/picture_file.h"
#include "ui_test_support.h"

namespace {

QImage cardFile(const char* name) {
    return QImage(QString::fromStdString(assetPath(std::string("Cards/") + name).string()));
}

// A copy of the build's card folder.
void copyCards(const QString& target) {
    const QDir source(QString::fromStdString(assetPath("Cards").string()));
    QDir().mkpath(target + "/Cards");
    for (const QString& name : source.entryList(QDir::Files)) {
        QFile::copy(source.filePath(name), target + "/Cards/" + name);
    }
}

// One file of a card folder copy changed: removed when contents is empty, otherwise overwritten
// with contents.
void alterCard(const QString& target, const QString& file, const QByteArray& contents) {
    QFile::remove(target + "/Cards/" + file);
    if (contents.isEmpty())
        return;
    QFile changed(target + "/Cards/" + file);
    QVERIFY(changed.open(QIODevice::WriteOnly));
    changed.write(contents);
}

void copyCardsAltering(const QString& target, const QString& file, const QByteArray& contents) {
    copyCards(target);
    alterCard(target, file, contents);
}

}  // namespace

class CardManagerTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        useBuildAssets();
        buildCardTable();
        deckMax = 51;
    }

    void everyCodeShowsTheFileOfItsText() {
        cCardManager store;
        store.init(cardTable);
        for (int16_t code = 0; code < kCardCount; ++code) {
            const std::string file = cardTable[code].toString() + ".gif";
            QCOMPARE(store.getImage(code).toImage(), cardFile(file.c_str()));
        }
        QCOMPARE(store.getImage(10).toImage(), cardFile("13s.gif"));
        QCOMPARE(store.getImage(52).toImage(), cardFile("15j.gif"));
        QCOMPARE(store.getImage(53).toImage(), cardFile("16j.gif"));
    }

    void deucesFollowTheirValue() {
        cCardManager store;
        store.init(cardTable);
        QCOMPARE(store.getImage(48).toImage(), cardFile("2s.gif"));

        makeDeucesWild();
        store.reloadDeuces(cardTable);
        QCOMPARE(store.getImage(48).toImage(), cardFile("16s.gif"));
        QCOMPARE(store.getImage(51).toImage(), cardFile("16c.gif"));
        QCOMPARE(store.getImage(53).toImage(), cardFile("16j.gif"));

        restoreDeuces();
        store.reloadDeuces(cardTable);
        QCOMPARE(store.getImage(48).toImage(), cardFile("2s.gif"));
        QCOMPARE(store.getImage(51).toImage(), cardFile("2c.gif"));
    }

    void handsOutOneSharedPicturePerCode() {
        cCardManager store;
        store.init(cardTable);
        QCOMPARE(&store.getImage(49), &store.getImage(49));
        const QPixmap shown = store.getImage(49);
        QCOMPARE(shown.cacheKey(), store.getImage(49).cacheKey());

        makeDeucesWild();
        store.reloadDeuces(cardTable);
        QVERIFY(shown.cacheKey() != store.getImage(49).cacheKey());
        QCOMPARE(shown.toImage(), cardFile("2h.gif"));  // a picture already shown keeps its face
    }

    void codesOutsideTheTableAreErrors() {
        cCardManager store;
        store.init(cardTable);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, store.getImage(54));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, store.getImage(-1));
    }

    void loadingStopsAtTheFirstUnreadableFile_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("GIF89a, but not really");
    }

    void loadingStopsAtTheFirstUnreadableFile() {
        QFETCH(QByteArray, contents);
        QTemporaryDir tree;
        copyCardsAltering(tree.path(), "13s.gif", contents);  // code 10
        setAssetRoot(tree.path().toStdString());

        cCardManager store;
        try {
            store.init(cardTable);
            QFAIL("init read an unreadable file");
        } catch (const PictureLoadError& error) {
            QVERIFY(QString(error.what()).endsWith("Cards/13s.gif"));
        }
        QVERIFY(!store.getImage(9).isNull());
        QVERIFY(store.getImage(10).isNull());
        QVERIFY(store.getImage(11).isNull());
    }

    // A deuce whose new face cannot be read must not go on showing the face of its old value:
    // the faces read before the failure are the new ones, the rest show nothing.
    void deucesWhoseNewFaceCannotBeReadShowNoFace_data() {
        QTest::addColumn<bool>("toWild");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("wild face missing") << true << "16h.gif" << QByteArray();
        QTest::newRow("wild face not a picture") << true << "16h.gif" << QByteArray("GIF89a, no");
        QTest::newRow("natural face missing") << false << "2h.gif" << QByteArray();
    }

    void deucesWhoseNewFaceCannotBeReadShowNoFace() {
        QFETCH(bool, toWild);
        QFETCH(QString, file);
        QFETCH(QByteArray, contents);
        QTemporaryDir tree;
        copyCards(tree.path());
        setAssetRoot(tree.path().toStdString());
        cCardManager store;
        store.init(cardTable);
        if (!toWild) {
            makeDeucesWild();
            store.reloadDeuces(cardTable);
        }
        for (int16_t code = kFirstDeuceCode; code <= kLastDeuceCode; ++code)
            QVERIFY(!store.getImage(code).isNull());  // the faces of the old value, decoded
        alterCard(tree.path(), file, contents);

        if (toWild)
            makeDeucesWild();
        else
            restoreDeuces();
        try {
            store.reloadDeuces(cardTable);
            QFAIL("reloadDeuces read an unreadable file");
        } catch (const PictureLoadError& error) {
            QVERIFY(QString(error.what()).endsWith("Cards/" + file));
        }
        QCOMPARE(store.getImage(48).toImage(), cardFile(toWild ? "16s.gif" : "2s.gif"));
        for (int16_t code = 49; code <= kLastDeuceCode; ++code)
            QVERIFY2(store.getImage(code).isNull(), qPrintable(QString::number(code)));
        QVERIFY(!store.getImage(47).isNull());
    }
};

QTEST_MAIN(CardManagerTest)
#include "card_manager_test.moc"
