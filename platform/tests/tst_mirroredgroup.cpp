// A mirrored group of controls: places mirrored about one line and restored
// exactly, pictures flipped at their own resolution.

#include "MirroredGroup.h"

#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {

// A picture that differs from its mirror image: a dark left half, and thin
// lines across the right half, like fret wires, that a stretch shifts.
QPixmap lopsidedPicture(QSize size, qreal ratio)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width() / 2, size.height(), Qt::darkBlue);
    for (int x = size.width() / 2 + 3; x < size.width(); x += 7)
        painter.fillRect(x, 0, 1, size.height(), Qt::darkGray);
    painter.end();
    QPixmap picture = QPixmap::fromImage(image);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

} // namespace

class TestMirroredGroup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placesMirroredAndRestored();
    void highDensityPictureStaysHighDensity();
    void stretchedPictureShowsItsMirrorImage();
};

void TestMirroredGroup::placesMirroredAndRestored()
{
    QWidget parent;
    parent.resize(200, 50);
    QWidget *left = new QWidget(&parent);
    left->setGeometry(2, 5, 11, 16);
    QWidget *wide = new QWidget(&parent);
    wide->setGeometry(10, 20, 150, 4);
    MirroredGroup group(2 * 12 + 150); // about the centre of 12 to 162

    group.add(left);
    group.add(wide);
    group.setMirrored(true);
    QVERIFY(group.isMirrored());
    QCOMPARE(left->geometry(), QRect(161, 5, 11, 16));
    QCOMPARE(wide->geometry(), QRect(14, 20, 150, 4));
    group.setMirrored(true); // no further change
    QCOMPARE(left->geometry(), QRect(161, 5, 11, 16));
    group.setMirrored(false);
    QCOMPARE(left->geometry(), QRect(2, 5, 11, 16));
    QCOMPARE(wide->geometry(), QRect(10, 20, 150, 4));
}

void TestMirroredGroup::highDensityPictureStaysHighDensity()
{
    QWidget parent;
    QLabel *label = new QLabel(&parent);
    label->setGeometry(16, 4, 81, 93);
    label->setAlignment(Qt::AlignCenter);
    const QPixmap designed = lopsidedPicture(QSize(158, 182), 2);
    label->setPixmap(designed);
    MirroredGroup group(101);
    group.add(label);

    group.setMirrored(true);
    QCOMPARE(label->geometry(), QRect(4, 4, 81, 93));
    QCOMPARE(label->pixmap().devicePixelRatio(), 2.0);
    QCOMPARE(label->pixmap().toImage(), designed.toImage().mirrored(true, false));

    group.setMirrored(false);
    QCOMPARE(label->pixmap().devicePixelRatio(), 2.0);
    QCOMPARE(label->pixmap().toImage(), designed.toImage());
}

// A picture stretched by an odd number of pixels shows, mirrored, exactly
// the mirror image of what it showed.
void TestMirroredGroup::stretchedPictureShowsItsMirrorImage()
{
    QWidget parent;
    QLabel *label = new QLabel(&parent);
    label->setGeometry(12, 0, 615, 111);
    label->setScaledContents(true);
    label->setPixmap(lopsidedPicture(QSize(614, 111), 1));
    const QImage shown = label->grab().toImage();
    MirroredGroup group(2 * 12 + 615);
    group.add(label);

    group.setMirrored(true);
    QCOMPARE(label->grab().toImage(), shown.mirrored(true, false));
    group.setMirrored(false);
    QCOMPARE(label->grab().toImage(), shown);
}

QTEST_MAIN(TestMirroredGroup)
#include "tst_mirroredgroup.moc"
