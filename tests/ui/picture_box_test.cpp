// The picture box: picture from the top-left corner clipped to the box, auto-size, and the
// click, mouse-down and mouse-up reports with the box's index.

#include <QSignalSpy>
#include <QtTest>

#include "ui/picture_box.h"

namespace {

QPixmap filled(QSize size, const QColor& colour) {
    QPixmap picture(size);
    picture.fill(colour);
    return picture;
}

}  // namespace

class PictureBoxTest : public QObject {
    Q_OBJECT

private slots:
    void showsPictureFromTopLeftOverItsBackground() {
        QWidget window;
        PictureBox box(&window, 0);
        box.setGeometry(0, 0, 20, 10);
        box.setBackgroundColour(Qt::green);
        box.setPicture(filled({30, 5}, Qt::red));  // wider than the box, half as high
        const QImage shown = box.grab().toImage();
        QCOMPARE(shown.size(), QSize(20, 10));
        QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(19, 4), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(19, 5), QColor(Qt::green));
    }

    void autoSizeFollowsEachNewPicture() {
        QWidget window;
        PictureBox box(&window, 0);
        box.setGeometry(5, 6, 20, 10);
        box.setPicture(filled({30, 5}, Qt::red));
        QCOMPARE(box.size(), QSize(20, 10));
        box.setAutoSize(true);
        box.setPicture(filled({30, 5}, Qt::red));
        QCOMPARE(box.geometry(), QRect(5, 6, 30, 5));
        box.setPicture(filled({8, 9}, Qt::blue));
        QCOMPARE(box.size(), QSize(8, 9));
    }

    void sharesThePictureItIsGiven() {
        QWidget window;
        PictureBox box(&window, 0);
        const QPixmap picture = filled({4, 4}, Qt::red);
        box.setPicture(picture);
        QCOMPARE(box.picture().cacheKey(), picture.cacheKey());
    }

    void mouseReports_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("ups");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left button") << Qt::LeftButton << true << 1 << 1 << 1;
        QTest::newRow("right button") << Qt::RightButton << true << 1 << 1 << 0;
        QTest::newRow("middle button") << Qt::MiddleButton << true << 1 << 1 << 0;
        QTest::newRow("disabled") << Qt::LeftButton << false << 0 << 0 << 0;
    }

    void mouseReports() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, enabled);
        QFETCH(int, downs);
        QFETCH(int, ups);
        QFETCH(int, clicks);
        QWidget window;
        PictureBox box(&window, 3);
        box.setGeometry(0, 0, 20, 10);
        box.setEnabled(enabled);
        window.show();
        QSignalSpy down(&box, &PictureBox::mouseDown);
        QSignalSpy up(&box, &PictureBox::mouseUp);
        QSignalSpy click(&box, &PictureBox::clicked);
        QTest::mouseClick(&box, button);
        QCOMPARE(down.count(), downs);
        QCOMPARE(up.count(), ups);
        QCOMPARE(click.count(), clicks);
        for (const QSignalSpy* spy : {&down, &up, &click}) {
            for (const QList<QVariant>& report : *spy)
                QCOMPARE(report.at(0).toInt(), 3);
        }
    }

    void releaseOutsideTheBoxIsNoClick() {
        QWidget window;
        PictureBox box(&window, 0);
        box.setGeometry(0, 0, 20, 10);
        window.show();
        QSignalSpy up(&box, &PictureBox::mouseUp);
        QSignalSpy click(&box, &PictureBox::clicked);
        QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(40, 5));
        QCOMPARE(up.count(), 1);
        QCOMPARE(click.count(), 0);
    }
};

QTEST_MAIN(PictureBoxTest)
#include "picture_box_test.moc"
