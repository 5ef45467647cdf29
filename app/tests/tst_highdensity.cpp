// The window on screens of every density. CTest runs this at QT_SCALE_FACTOR 1,
// 1.5 and 2: the pictures are the 2x ones above ratio 1; every marker sits on
// its string between the fret wires of its column; marks, string bars, bevels
// and seams come out in whole device pixels with no blended colours; and at
// ratio 1 the window is pixel for pixel what it was before the denser art.

#include "FretlarkTesting.h"
#include "Music.h"
#include "TPanel.h"
#include "flCapo.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <cmath>

namespace {

qreal ratio()
{
    return qApp->devicePixelRatio();
}

bool dense()
{
    return ratio() > 1.0;
}

// The file a picture should come from at this density.
QString pictureFile(const QString &name)
{
    if (!dense())
        return name;
    const auto dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name + QStringLiteral("@2x")
                   : name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

QImage opaque(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage grabbed(QWidget *widget)
{
    return opaque(widget->grab().toImage());
}

// Where a control lies in the device pixels of a grab of one of its ancestors.
QRectF deviceRect(const QWidget *control, const QWidget *ancestor)
{
    const QRectF logical(QPointF(control->mapTo(ancestor, QPoint(0, 0))), QSizeF(control->size()));
    return QRectF(logical.topLeft() * ratio(), logical.size() * ratio());
}

// The device pixels a control may paint, one pixel of slack around it.
QRect searchArea(const QWidget *control, const QWidget *ancestor, const QImage &image)
{
    const QRectF area = deviceRect(control, ancestor);
    return QRect(QPoint(int(std::floor(area.left())) - 1, int(std::floor(area.top())) - 1),
        QPoint(int(std::ceil(area.right())), int(std::ceil(area.bottom()))))
        .intersected(image.rect());
}

// Lights every neck and diagram marker as the window does, alternating the two looks.
void lightEveryMarker(TfrmGuitar &window)
{
    int i = 0;
    for (TMusic *marker : window.findChildren<TMusic *>()) {
        TMarkerMessage show { msgShow, i % 2, 0, 0 };
        marker->Dispatch(show);
        ++i;
    }
    for (TNote *marker : window.findChildren<TNote *>()) {
        TMarkerMessage show { msgShow, i % 2, 0, 0 };
        marker->Dispatch(show);
        ++i;
    }
}

void hideEveryMarker(TfrmGuitar &window)
{
    TMarkerMessage hide { msgHide, 0, 0, 0 };
    for (TMusic *marker : window.findChildren<TMusic *>())
        marker->Dispatch(hide);
    for (TNote *marker : window.findChildren<TNote *>())
        marker->Dispatch(hide);
}

QList<TShape *> stringBars(TfrmGuitar &window)
{
    return { window.controls().EString, window.controls().AString, window.controls().DString, window.controls().GString,
        window.controls().BString, window.controls().EStringHigh };
}

// The pixels inside area that differ between two grabs.
QList<QPoint> changed(const QImage &before, const QImage &after, const QRect &area)
{
    QList<QPoint> points;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                points << QPoint(x, y);
        }
    }
    return points;
}

QRect boundsOf(const QList<QPoint> &points)
{
    QRect bounds;
    for (const QPoint &point : points)
        bounds |= QRect(point, QSize(1, 1));
    return bounds;
}

// A run of wire-coloured pixels along a row: [first, last] in device x.
struct Run
{
    int first;
    int last;
};

// The nut and fret wires where a row crosses the neck picture: the pale,
// grey pixels (the wood is brown and dark, the body's spruce yellow).
QList<Run> wiresAlong(const QImage &image, int y, int fromX, int toX)
{
    auto wireColoured = [&](int x) {
        const QColor c = image.pixelColor(x, y);
        const int low = qMin(c.red(), qMin(c.green(), c.blue()));
        const int high = qMax(c.red(), qMax(c.green(), c.blue()));
        return low > 140 && high - low < 40;
    };
    QList<Run> runs;
    for (int x = fromX; x <= toX; ++x) {
        if (!wireColoured(x))
            continue;
        if (!runs.isEmpty() && runs.last().last == x - 1)
            runs.last().last = x;
        else
            runs << Run { x, x };
    }
    return runs;
}

// The colours met walking from one pixel to another, each once per run.
QList<QRgb> coloursAlong(const QImage &image, QPoint from, QPoint to)
{
    QList<QRgb> colours;
    const QPoint step(
        (to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    for (QPoint p = from;; p += step) {
        const QRgb colour = image.pixel(p);
        if (colours.isEmpty() || colours.last() != colour)
            colours << colour;
        if (p == to)
            break;
    }
    return colours;
}

QString describe(const QList<QRgb> &colours)
{
    QStringList names;
    for (QRgb colour : colours)
        names << QColor(colour).name();
    return names.join(QLatin1Char(' '));
}

QRgb rgbOf(const QWidget *widget, QPalette::ColorRole role)
{
    return widget->palette().color(role).rgb();
}

// The window as it looks with a scale on the neck and a chord in the diagrams,
// reached through the controls.
void showScaleAndChord(TfrmGuitar &window)
{
    choose(window.controls().cmbScales, QStringLiteral("Major (Ionian mode)"));
    doubleClick(window.neck().markers()[0][8]);
    choose(window.controls().cmbChordKey, QStringLiteral("G"));
    choose(window.controls().cmbChordType, QStringLiteral("major"));
    QTest::mouseClick(window.controls().btnShowChord, Qt::LeftButton);
}

// Compares a grab with the committed scale-1 grab; on a difference the grab is
// left in the temporary folder to look at.
bool sameAsReference(const QImage &image, const QString &name, QString &message)
{
    const QImage reference(QStringLiteral(":/references/%1.png").arg(name));
    if (!reference.isNull() && opaque(reference) == image)
        return true;
    const QString path = QDir::temp().filePath(QStringLiteral("tst_highdensity_%1.png").arg(name));
    image.save(path);
    message = QStringLiteral("%1 differs from the reference; the grab is in %2").arg(name, path);
    return false;
}

} // namespace

class TestHighDensity : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void picturesAreTheOnesForTheDensity_data();
    void picturesAreTheOnesForTheDensity();
    void neckPictureIsShownFromItsFile();
    void chordGridIsShownPixelForPixel();
    void iconAndCursorComeForTheDensity();
    void everyMarkerSitsOnItsStringBetweenItsFretWires();
    void marksAreCrispAndSymmetric();
    void stringBarsFillWholeDevicePixelRows();
    void bevelsSeamsAndFramesAreWholeBands();
    void atScaleOneTheWindowIsAsBefore_data();
    void atScaleOneTheWindowIsAsBefore();
};

void TestHighDensity::picturesAreTheOnesForTheDensity_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("file");
    QTest::newRow("neck") << "imgGuitar"
                          << ":/guitar_neck.png";
    QTest::newRow("grid 1") << "Image4"
                            << ":/chord_grid.png";
    QTest::newRow("grid 2") << "Image3"
                            << ":/chord_grid.png";
    QTest::newRow("grid 3") << "Image1"
                            << ":/chord_grid.png";
    QTest::newRow("About box") << "about"
                               << ":/about.png";
}

void TestHighDensity::picturesAreTheOnesForTheDensity()
{
    QFETCH(QString, control);
    QFETCH(QString, file);
    Forms forms;
    const QLabel *label = control == QLatin1String("about")
        ? AboutForm->ui.Image1
        : forms.guitar().findChild<QLabel *>(control);
    QVERIFY(label);
    const QImage expected(pictureFile(file));
    QVERIFY(!expected.isNull());
    QCOMPARE(label->pixmap().devicePixelRatio(), dense() ? 2.0 : 1.0);
    QCOMPARE(label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
        expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // Shown at the same logical size on every screen.
    QCOMPARE(label->pixmap().deviceIndependentSize(), QSizeF(QImage(file).size()));
}

void TestHighDensity::neckPictureIsShownFromItsFile()
{
    Forms forms;
    QLabel *neck = forms.guitar().controls().imgGuitar;
    // The label stretches its picture over its 615 × 111 device-independent pixels.
    const QImage shown = grabbed(neck);
    const QImage expected
        = QImage(pictureFile(QStringLiteral(":/guitar_neck.png")))
              .convertToFormat(QImage::Format_ARGB32_Premultiplied)
              .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Around the neck the picture is transparent and the panel shows through.
    int compared = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            if (qAlpha(want) != 255)
                continue;
            QVERIFY2(
                shown.pixel(x, y) == want, qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
            ++compared;
        }
    }
    QVERIFY(compared > shown.width() * shown.height() / 2);
}

void TestHighDensity::chordGridIsShownPixelForPixel()
{
    if (ratio() != 1.0 && ratio() != 2.0)
        QSKIP("the picture is resampled where its own ratio is not the screen's");
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const QImage grid = opaque(QImage(pictureFile(QStringLiteral(":/chord_grid.png"))));
    for (QLabel *label : { window.controls().Image4, window.controls().Image3, window.controls().Image1 }) {
        const QImage shown = grabbed(label);
        // Centred in its 81 × 93 control: one logical pixel in from the top left.
        const int inset = int(ratio());
        QCOMPARE(shown.copy(QRect(QPoint(inset, inset), grid.size())), grid);
    }
}

void TestHighDensity::iconAndCursorComeForTheDensity()
{
    Forms forms;
    const QImage icon = QImage(pictureFile(QStringLiteral(":/mainicon.png")))
                            .convertToFormat(QImage::Format_ARGB32);
    const QIcon windowIcon = QApplication::windowIcon();
    QCOMPARE(windowIcon.availableSizes().contains(QSize(64, 64)), dense());
    if (ratio() == 1.0 || ratio() == 2.0) {
        const QPixmap shown = windowIcon.pixmap(QSize(32, 32), ratio());
        QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32), icon);
    }

    const QCursor cursor = forms.guitar().controls().PanelScale->cursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.pixmap().devicePixelRatio(), dense() ? 2.0 : 1.0);
    QCOMPARE(cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
        QImage(pictureFile(QStringLiteral(":/cursors/ACOUSTIC1")))
            .convertToFormat(QImage::Format_ARGB32));
    // The tip of the arrow, in device-independent pixels.
    QCOMPARE(cursor.hotSpot(), QPoint(0, 0));
}

void TestHighDensity::everyMarkerSitsOnItsStringBetweenItsFretWires()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QWidget *panel = window.controls().PanelScale;
    const QList<TShape *> bars = stringBars(window);

    // The wires, read off the picture as shown, along a row between the B and
    // high E strings, where no inlay lies, from the headstock to the board's end.
    for (TShape *bar : bars)
        bar->hide();
    const QImage bare = grabbed(panel);
    const int wireRow = int(95.5 * ratio());
    const QList<Run> wires = wiresAlong(bare, wireRow, int(14 * ratio()), int(612 * ratio()));
    QCOMPARE(wires.size(), 1 + 22); // the nut and 22 fret wires

    // The string bars, painted in a colour found nowhere else.
    const QColor marked(255, 0, 255);
    for (TShape *bar : bars) {
        bar->setBrushColor(marked);
        bar->show();
    }
    const QImage strings = grabbed(panel);
    lightEveryMarker(window);
    const QImage lit = grabbed(panel);

    int checked = 0;
    for (int string = 0; string < int(window.neck().markers().size()); ++string) {
        for (int fret = 0; fret < int(window.neck().markers()[string].size()); ++fret) {
            TMusic *marker = window.neck().markers()[string][fret];
            const QString name = marker->objectName();
            const QRect painted = boundsOf(changed(strings, lit, searchArea(marker, panel, lit)));
            QVERIFY2(!painted.isEmpty(), qPrintable(name));
            const qreal centreX = painted.left() + painted.width() / 2.0;
            const qreal centreY = painted.top() + painted.height() / 2.0;

            // On its string: the centre lies within the rows its bar fills there.
            const int column = int(centreX);
            int barTop = -1;
            int barBottom = -1;
            for (int y = 0; y < strings.height(); ++y) {
                if (strings.pixelColor(column, y) != marked)
                    continue;
                const QRect barArea = searchArea(bars[string], panel, strings);
                if (y < barArea.top() || y > barArea.bottom())
                    continue;
                barTop = barTop < 0 ? y : barTop;
                barBottom = y;
            }
            QVERIFY2(barTop >= 0, qPrintable(name));
            QVERIFY2(centreY > barTop && centreY < barBottom + 1,
                qPrintable(QStringLiteral("%1: centre %2, string rows %3..%4")
                               .arg(name)
                               .arg(centreY)
                               .arg(barTop)
                               .arg(barBottom)));

            // Between the wires of its column: left of the nut for the open strings.
            const int leftWire = fret - 1;
            const bool afterLeft = leftWire < 0 || centreX > wires[leftWire].last + 1;
            const bool beforeRight = centreX < wires[fret].first;
            QVERIFY2(afterLeft && beforeRight,
                qPrintable(QStringLiteral("%1: centre %2, wires %3 and %4")
                               .arg(name)
                               .arg(centreX)
                               .arg(leftWire < 0 ? -1 : wires[leftWire].last)
                               .arg(wires[fret].first)));
            ++checked;
        }
    }
    QCOMPARE(checked, 138);
}

void TestHighDensity::marksAreCrispAndSymmetric()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QWidget *client = window.centralWidget();
    QList<TShape *> marks;
    for (TShape *shape : client->findChildren<TShape *>()) {
        if (shape->shape() != TShape::stRectangle)
            marks << shape;
    }
    QCOMPARE(marks.size(), 138 + 3 * 6 * 5 + 5); // neck, diagrams, legends

    lightEveryMarker(window);
    const QImage shown = grabbed(client);
    hideEveryMarker(window);
    for (TShape *mark : std::as_const(marks))
        mark->hide();
    const QImage bare = grabbed(client);

    for (TShape *mark : std::as_const(marks)) {
        const QString name = mark->objectName();
        const QList<QPoint> painted = changed(bare, shown, searchArea(mark, client, shown));
        QVERIFY2(!painted.isEmpty(), qPrintable(name));
        // Only the fill and the outline, never a blend of them with what lies beneath.
        const QSet<QRgb> own { mark->brushColor().rgb(), mark->penColor().rgb() };
        for (const QPoint &point : painted) {
            QVERIFY2(own.contains(shown.pixel(point)),
                qPrintable(QStringLiteral("%1 at %2, %3: %4")
                               .arg(name)
                               .arg(point.x())
                               .arg(point.y())
                               .arg(shown.pixelColor(point).name())));
        }
        // A square mark, the same mirrored left to right and top to bottom.
        const QRect bounds = boundsOf(painted);
        QVERIFY2(bounds.width() == bounds.height(), qPrintable(name));
        for (const QPoint &point : painted) {
            const QPoint mirrored(bounds.left() + bounds.right() - point.x(),
                bounds.top() + bounds.bottom() - point.y());
            QVERIFY2(shown.pixel(point) == shown.pixel(mirrored.x(), point.y())
                    && shown.pixel(point) == shown.pixel(point.x(), mirrored.y()),
                qPrintable(name));
        }
    }
}

void TestHighDensity::stringBarsFillWholeDevicePixelRows()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QWidget *panel = window.controls().PanelScale;
    const QImage shown = grabbed(panel);
    for (TShape *bar : stringBars(window))
        bar->hide();
    const QImage bare = grabbed(panel);

    const int silver = qRgb(192, 192, 192);
    for (TShape *bar : stringBars(window)) {
        const QString name = bar->objectName();
        const QRect area = searchArea(bar, panel, shown);
        // Clear of the bar's ends, which may fall inside a device pixel, and of
        // the string letters, which stand over the left ends.
        const QRectF device = deviceRect(bar, panel);
        const QRectF letters = deviceRect(window.controls().LabelE, panel);
        const int left = int(std::ceil(qMax(device.left(), letters.right()))) + 1;
        const int right = int(std::floor(device.right())) - 2;
        // Every row is silver all along, or left as it was; nothing in between.
        int silverRows = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            int silverPixels = 0;
            int untouched = 0;
            for (int x = left; x <= right; ++x) {
                silverPixels += shown.pixel(x, y) == QRgb(silver);
                untouched += shown.pixel(x, y) == bare.pixel(x, y);
            }
            const int width = right - left + 1;
            QVERIFY2(silverPixels == width || untouched == width,
                qPrintable(QStringLiteral("%1, row %2").arg(name).arg(y)));
            silverRows += silverPixels == width;
        }
        // As thick as the bar on this screen, give or take the rounding of its edges.
        const qreal thickness = bar->height() * ratio();
        QVERIFY2(std::abs(silverRows - thickness) < 1.0,
            qPrintable(QStringLiteral("%1: %2 rows").arg(name).arg(silverRows)));
    }
}

void TestHighDensity::bevelsSeamsAndFramesAreWholeBands()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QWidget *client = window.centralWidget();
    const QImage image = grabbed(client);
    const QRgb teal = qRgb(0, 128, 128);
    const qreal k = ratio();

    // Walking out of a panel across a side: the face, the inner (lowered) ring,
    // the outer (raised) ring, then the teal seam where there is one.
    TPanel *top = window.controls().PanelScale;
    TPanel *bottom = window.controls().Panel1;
    const QRgb light = rgbOf(top, QPalette::Light);
    const QRgb dark = rgbOf(top, QPalette::Dark);
    const QRgb face = rgbOf(top, QPalette::Button);
    const QRect upper = deviceRect(top, client).toAlignedRect();
    const QRect lower = deviceRect(bottom, client).toAlignedRect();
    const int in = int(4 * k);
    // The chord area's last row of device pixels; the status bar lies below it.
    const int lastRow = qRound((bottom->y() + bottom->height()) * k) - 1;
    struct Walk
    {
        const char *what;
        QPoint from;
        QPoint to;
        QList<QRgb> expected;
    };
    const QList<Walk> walks {
        { "top of the scale area", QPoint(upper.center().x(), upper.top() + in),
            QPoint(upper.center().x(), 0), { face, dark, light } },
        { "seam between the areas", QPoint(upper.center().x(), upper.bottom() - in),
            QPoint(upper.center().x(), lower.top() + in),
            { face, light, dark, teal, light, dark, face } },
        { "left of the scale area", QPoint(upper.left() + in, upper.top() + int(30 * k)),
            QPoint(0, upper.top() + int(30 * k)), { face, dark, light, teal } },
        { "right of the scale area", QPoint(upper.right() - in, upper.top() + int(30 * k)),
            QPoint(image.width() - 1, upper.top() + int(30 * k)), { face, light, dark, teal } },
        { "left of the chord area", QPoint(lower.left() + in, lower.top() + int(30 * k)),
            QPoint(0, lower.top() + int(30 * k)), { face, dark, light, teal } },
        { "right of the chord area", QPoint(lower.right() - in, lower.top() + int(30 * k)),
            QPoint(image.width() - 1, lower.top() + int(30 * k)), { face, light, dark, teal } },
        { "bottom of the chord area", QPoint(lower.center().x(), lower.bottom() - in),
            QPoint(lower.center().x(), lastRow), { face, light, dark } },
    };
    for (const Walk &walk : walks) {
        const QList<QRgb> met = coloursAlong(image, walk.from, walk.to);
        QVERIFY2(met == walk.expected,
            qPrintable(QLatin1String(walk.what) + QStringLiteral(": ") + describe(met)));
    }

    // Group boxes: an etched frame, a dark ring with a light one inside and
    // below it, between the panel's face inside and out. The walks run from 3
    // logical pixels inside to the middle of the one-pixel gap outside.
    auto at = [&](QPointF logical) { return QPoint(int(logical.x() * k), int(logical.y() * k)); };
    for (QGroupBox *box : top->findChildren<QGroupBox *>()) {
        QCOMPARE(rgbOf(box, QPalette::Light), light);
        QCOMPARE(rgbOf(box, QPalette::Dark), dark);
        const QRectF frame(QPointF(box->mapTo(client, QPoint(0, 0))), QSizeF(box->size()));
        const qreal y = frame.center().y() + 4;
        const qreal x = frame.left() + frame.width() * 0.9;
        const QList<QRgb> leftSide
            = coloursAlong(image, at({ frame.left() + 3, y }), at({ frame.left() - 0.5, y }));
        const QList<QRgb> rightSide
            = coloursAlong(image, at({ frame.right() - 3, y }), at({ frame.right() + 0.5, y }));
        const QList<QRgb> bottomSide
            = coloursAlong(image, at({ x, frame.bottom() - 3 }), at({ x, frame.bottom() + 0.5 }));
        QVERIFY2(leftSide == QList<QRgb>({ face, light, dark, face }),
            qPrintable(box->objectName() + QStringLiteral(" left: ") + describe(leftSide)));
        QVERIFY2(rightSide == QList<QRgb>({ face, dark, light, face }),
            qPrintable(box->objectName() + QStringLiteral(" right: ") + describe(rightSide)));
        QVERIFY2(bottomSide == QList<QRgb>({ face, dark, light, face }),
            qPrintable(box->objectName() + QStringLiteral(" bottom: ") + describe(bottomSide)));
    }
}

void TestHighDensity::atScaleOneTheWindowIsAsBefore_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("start") << "start";
    QTest::newRow("scale and chord") << "scale_and_chord";
    QTest::newRow("About box") << "about";
    // A capo put on and taken off again leaves nothing behind.
    QTest::newRow("scale and chord, after a capo") << "scale_and_chord";
}

void TestHighDensity::atScaleOneTheWindowIsAsBefore()
{
    QFETCH(QString, state);
    if (dense())
        QSKIP("the references are grabs at scale 1");
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QImage image;
    if (state == QLatin1String("about")) {
        image = grabbed(AboutForm);
    } else {
        if (state == QLatin1String("scale_and_chord"))
            showScaleAndChord(window);
        if (QByteArray(QTest::currentDataTag()).endsWith("after a capo")) {
            QVERIFY(window.setCapo(highestCapoFret));
            QVERIFY(window.setCapo(noCapo));
        }
        image = grabbed(&window);
    }
    QString message;
    QVERIFY2(sameAsReference(image, state, message), qPrintable(message));
}

QTEST_MAIN(TestHighDensity)
#include "tst_highdensity.moc"
