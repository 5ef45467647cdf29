// Note names and scale degrees on the neck through the real window: Settings → Note Labels
// puts them on every lit position, spelled for the key, and the spelled scale in the status
// bar. CTest runs this at scale 1 and 2: the labels stay on their markers and on the neck
// picture, never overlap, are big enough to read, have crisp edges in device pixels and read
// the right way round in the left-handed view; with None the window is as it always was.

#include "FretlarkTesting.h"
#include "Music.h"
#include "NeckLabels.h"
#include "RoundShapes.h"
#include "TStatusBar.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

namespace {

qreal ratio()
{
    return qApp->devicePixelRatio();
}

QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString statusText(const TfrmGuitar &window)
{
    return window.controls().StatusBar1->panelText(0);
}

QAction *labelsItem(const TfrmGuitar &window, const QString &name)
{
    return window.findChild<QAction *>(name);
}

void chooseLabels(TfrmGuitar &window, const QString &item)
{
    labelsItem(window, item)->trigger();
    QVERIFY(labelsItem(window, item)->isChecked());
}

// Chooses the scale and double-clicks the position, as the user does.
void showScale(TfrmGuitar &window, const QString &scale, int string, int fret)
{
    choose(window.controls().cmbScales, scale);
    doubleClick(window.neck().markers()[std::size_t(string)][std::size_t(fret)]);
}

const NeckLabels *labelLayer(const TfrmGuitar &window)
{
    return window.findChild<NeckLabels *>();
}

QPointF centreOf(const TMusic *marker)
{
    return QRectF(marker->geometry()).center();
}

// A lit position's label as drawn, in the scale area's coordinates.
struct Drawn
{
    int string;
    int fret;
    QRect rect;
    int pixelSize;
    QString text;
};

QList<Drawn> drawnLabels(const TfrmGuitar &window)
{
    QList<Drawn> labels;
    const NeckLabels *layer = labelLayer(window);
    if (!layer || !layer->isVisible())
        return labels;
    for (int string = 0; string < 6; ++string) {
        for (int fret = 0; fret < 23; ++fret) {
            const NeckLabels::Placed placed = layer->placed(string, fret);
            if (!placed.rect.isEmpty())
                labels << Drawn { string, fret, placed.rect.translated(layer->pos()),
                    placed.pixelSize, placed.text };
        }
    }
    return labels;
}

QString where(const Drawn &label)
{
    return QStringLiteral("%1 on string %2 fret %3")
        .arg(label.text)
        .arg(label.string)
        .arg(label.fret);
}

// The device pixels of a logical rectangle in a grab.
QRect devicePixels(const QRect &logical)
{
    return QRect(QPoint(qRound(logical.left() * ratio()), qRound(logical.top() * ratio())),
        QSize(qRound(logical.width() * ratio()), qRound(logical.height() * ratio())));
}

// The pill a label is drawn on, without its text, in device pixels.
QImage emptyPill(const QRect &device, const TMusic &marker)
{
    return roundedRectImage(device.size(), device.height() / 2.0, deviceOutlineWidth(ratio()),
        marker.brushColor(), marker.penColor());
}

} // namespace

class TestNoteLabels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void labelsNameOrNumberEveryLitPosition_data();
    void labelsNameOrNumberEveryLitPosition();
    void labelsStayOnTheirMarkersWithoutOverlapping_data();
    void labelsStayOnTheirMarkersWithoutOverlapping();
    void leftHandedLabelsReadTheRightWayRound();
    void withNoneTheWindowIsAsBefore();
    void doubleClicksGoThroughTheLabels();
    void scaleLineComesAndGoesWithTheScale();
};

void TestNoteLabels::labelsNameOrNumberEveryLitPosition_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<int>("string");
    QTest::addColumn<int>("fret");
    QTest::addColumn<QString>("labels"); // by degree, from the key up
    QTest::addColumn<QString>("line");
    const QString major = QStringLiteral("B♭ Major (Ionian mode): B♭ C D E♭ F G A");
    QTest::newRow("A# major, names")
        << "NoteLabelsNames1"
        << "Major (Ionian mode)" << 0 << 6 << "B♭ C D E♭ F G A" << major;
    QTest::newRow("A# major, degrees")
        << "NoteLabelsDegrees1"
        << "Major (Ionian mode)" << 0 << 6 << "1 2 3 4 5 6 7" << major;
    QTest::newRow("G# harmonic minor, names") << "NoteLabelsNames1"
                                              << "Harmonic Minor" << 0 << 4 << "G♯ A♯ B C♯ D♯ E Fx"
                                              << "G♯ Harmonic Minor: G♯ A♯ B C♯ D♯ E Fx";
    QTest::newRow("E blues, degrees") << "NoteLabelsDegrees1"
                                      << "Blues Scale" << 5 << 12 << "1 ♭3 4 ♭5 5 ♭7"
                                      << "E Blues Scale: E G A B♭ B D";
    QTest::newRow("D# diminished, names") << "NoteLabelsNames1"
                                          << "Diminished scale" << 2 << 1 << "E♭ F G♭ A♭ B♭♭ C♭ C D"
                                          << "E♭ Diminished scale: E♭ F G♭ A♭ B♭♭ C♭ C D";
}

// Every lit position, white or navy, carries the label of its pitch's degree.
void TestNoteLabels::labelsNameOrNumberEveryLitPosition()
{
    QFETCH(QString, item);
    QFETCH(QString, scale);
    QFETCH(int, string);
    QFETCH(int, fret);
    QFETCH(QString, labels);
    QFETCH(QString, line);

    Forms forms;
    TfrmGuitar &window = forms.guitar();
    chooseLabels(window, item);
    showScale(window, scale, string, fret);
    const int key = window.neck().markers()[std::size_t(string)][std::size_t(fret)]->Note();

    // The scale's pitches from the key up, as the neck lights them.
    QList<int> pitches;
    for (int step = 0; step < 12; ++step) {
        const int pitch = (key + step) % 12;
        bool lit = false;
        for (const auto &onString : window.neck().markers())
            for (const TMusic *marker : onString)
                lit = lit || (marker->Note() == pitch && lookOf(*marker) != Look::Hidden);
        if (lit)
            pitches << pitch;
    }
    const QStringList expected = labels.split(QLatin1Char(' '));
    QCOMPARE(pitches.size(), expected.size());

    int lit = 0;
    for (const auto &onString : window.neck().markers())
        for (const TMusic *marker : onString)
            lit += lookOf(*marker) != Look::Hidden;
    const QList<Drawn> shown = drawnLabels(window);
    QCOMPARE(shown.size(), lit);
    for (const Drawn &label : shown) {
        const TMusic *marker
            = window.neck().markers()[std::size_t(label.string)][std::size_t(label.fret)];
        QVERIFY2(lookOf(*marker) != Look::Hidden, qPrintable(where(label)));
        QCOMPARE(label.text, expected.at(pitches.indexOf(marker->Note())));
    }
    QCOMPARE(statusText(window), line);
}

void TestNoteLabels::labelsStayOnTheirMarkersWithoutOverlapping_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<int>("string");
    QTest::addColumn<int>("fret");
    QTest::addColumn<bool>("leftHanded");
    // The widest labels: double flats and sharps, and degrees with signs.
    for (const bool leftHanded : { false, true }) {
        const char *view = leftHanded ? ", left-handed" : "";
        QTest::addRow("D# diminished, names%s", view) << "NoteLabelsNames1"
                                                      << "Diminished scale" << 2 << 1 << leftHanded;
        QTest::addRow("B enigmatic, names%s", view) << "NoteLabelsNames1"
                                                    << "Enigmatic scale" << 0 << 7 << leftHanded;
        QTest::addRow("G# harmonic minor, names%s", view)
            << "NoteLabelsNames1"
            << "Harmonic Minor" << 0 << 4 << leftHanded;
        QTest::addRow("C# locrian, degrees%s", view) << "NoteLabelsDegrees1"
                                                     << "Locrian mode" << 1 << 4 << leftHanded;
    }
}

// Each label is centred on its marker, inside the neck picture, clear of every other label,
// and it is the only thing the labels change on screen; its text is at least 7 pixels high
// (6 toward the body, from fret 17), and its edges fall on whole device pixels.
void TestNoteLabels::labelsStayOnTheirMarkersWithoutOverlapping()
{
    QFETCH(QString, item);
    QFETCH(QString, scale);
    QFETCH(int, string);
    QFETCH(int, fret);
    QFETCH(bool, leftHanded);

    Forms forms;
    TfrmGuitar &window = forms.guitar();
    if (leftHanded)
        window.controls().LeftHanded1->trigger();
    showScale(window, scale, string, fret);
    QWidget *panel = window.controls().PanelScale;
    const QImage bare = grabbed(panel);
    chooseLabels(window, item);
    const QImage labelled = grabbed(panel);

    const QList<Drawn> labels = drawnLabels(window);
    QVERIFY(labels.size() > 40);
    const QRect picture = window.controls().imgGuitar->geometry();
    for (const Drawn &label : labels) {
        const TMusic *marker
            = window.neck().markers()[std::size_t(label.string)][std::size_t(label.fret)];
        QVERIFY2(picture.contains(label.rect), qPrintable(where(label)));
        QCOMPARE(QRectF(label.rect).center(), centreOf(marker));
        QVERIFY2(label.pixelSize >= (label.fret >= 17 ? 6 : 7), qPrintable(where(label)));
        for (const Drawn &other : labels) {
            if (&other != &label)
                QVERIFY2(!label.rect.intersects(other.rect),
                    qPrintable(where(label) + QStringLiteral(" and ") + where(other)));
        }
    }

    // Nothing outside the labels changes.
    for (int y = 0; y < labelled.height(); ++y) {
        for (int x = 0; x < labelled.width(); ++x) {
            if (labelled.pixel(x, y) == bare.pixel(x, y))
                continue;
            const QPointF logical = QPointF(x + 0.5, y + 0.5) / ratio();
            const bool inLabel = std::any_of(labels.begin(), labels.end(),
                [&](const Drawn &label) { return QRectF(label.rect).contains(logical); });
            QVERIFY2(inLabel, qPrintable(QStringLiteral("changed at %1, %2").arg(x).arg(y)));
        }
    }

    for (const Drawn &label : labels) {
        const TMusic &marker
            = *window.neck().markers()[std::size_t(label.string)][std::size_t(label.fret)];
        const QRect device = devicePixels(label.rect);
        const QImage pill = emptyPill(device, marker);
        // The pill as drawn: every pixel the empty pill paints is the pill's own colour
        // unless the text is on it, and the text keeps inside the outline.
        int inkTop = device.bottom();
        int inkBottom = device.top();
        for (int y = 0; y < pill.height(); ++y) {
            for (int x = 0; x < pill.width(); ++x) {
                const QRgb drawn = labelled.pixel(device.topLeft() + QPoint(x, y));
                const QRgb empty = pill.pixel(x, y);
                if (qAlpha(empty) == 0) {
                    QVERIFY2(drawn == bare.pixel(device.topLeft() + QPoint(x, y)),
                        qPrintable(where(label)));
                } else if (QColor(empty) == marker.penColor()) {
                    QVERIFY2(drawn == empty, qPrintable(where(label)));
                } else if (drawn != empty) {
                    inkTop = qMin(inkTop, device.top() + y);
                    inkBottom = qMax(inkBottom, device.top() + y);
                }
            }
        }
        const int inkRows = inkBottom - inkTop + 1;
        // Capitals of a 7-pixel text are 5 pixels high, of a 6-pixel one 4.
        QVERIFY2(inkRows >= qRound((label.fret >= 17 ? 4 : 5) * ratio()),
            qPrintable(where(label) + QStringLiteral(": %1 rows").arg(inkRows)));
    }
}

// The left-handed view moves the labels with their markers but writes them as before.
void TestNoteLabels::leftHandedLabelsReadTheRightWayRound()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    chooseLabels(window, QStringLiteral("NoteLabelsNames1"));
    showScale(window, QStringLiteral("Harmonic Minor"), 0, 4);
    QWidget *panel = window.controls().PanelScale;
    const QImage rightHanded = grabbed(panel);
    const QList<Drawn> before = drawnLabels(window);
    window.controls().LeftHanded1->trigger();
    const QImage leftHanded = grabbed(panel);
    const QList<Drawn> after = drawnLabels(window);
    QCOMPARE(after.size(), before.size());

    int moved = 0;
    for (qsizetype i = 0; i < before.size(); ++i) {
        QCOMPARE(after[i].text, before[i].text);
        QCOMPARE(after[i].rect.size(), before[i].rect.size());
        moved += after[i].rect != before[i].rect;
        const TMusic &marker
            = *window.neck().markers()[std::size_t(before[i].string)][std::size_t(before[i].fret)];
        const QRect from = devicePixels(before[i].rect);
        const QRect to = devicePixels(after[i].rect);
        const QImage pill = emptyPill(from, marker);
        // Inside the pill the same pixels, not their mirror image.
        for (int y = 0; y < pill.height(); ++y) {
            for (int x = 0; x < pill.width(); ++x) {
                if (qAlpha(pill.pixel(x, y)) != 0)
                    QVERIFY2(rightHanded.pixel(from.topLeft() + QPoint(x, y))
                            == leftHanded.pixel(to.topLeft() + QPoint(x, y)),
                        qPrintable(where(before[i])));
            }
        }
    }
    QVERIFY(moved > before.size() / 2);
}

// Labels turned on and off again leave the window pixel for pixel as it was before labels
// existed.
void TestNoteLabels::withNoneTheWindowIsAsBefore()
{
    if (ratio() != 1.0)
        QSKIP("the reference is a grab at scale 1");
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    chooseLabels(window, QStringLiteral("NoteLabelsNames1"));
    chooseLabels(window, QStringLiteral("NoteLabelsDegrees1"));
    showScale(window, QStringLiteral("Major (Ionian mode)"), 0, 8);
    QVERIFY(!drawnLabels(window).isEmpty());
    chooseLabels(window, QStringLiteral("NoteLabelsNone1"));
    choose(window.controls().cmbChordKey, QStringLiteral("G"));
    choose(window.controls().cmbChordType, QStringLiteral("major"));
    QTest::mouseClick(window.controls().btnShowChord, Qt::LeftButton);

    const QImage image = grabbed(&window);
    const QImage reference = QImage(QStringLiteral(":/references/scale_and_chord.png"))
                                 .convertToFormat(QImage::Format_RGB32);
    if (image != reference) {
        const QString path = QDir::temp().filePath(QStringLiteral("tst_notelabels_none.png"));
        image.save(path);
        QFAIL(qPrintable(QStringLiteral("differs from the reference; the grab is in ") + path));
    }
}

// A double-click on a label reaches its marker, as the window system delivers it; the key
// field keeps its names.
void TestNoteLabels::doubleClicksGoThroughTheLabels()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    chooseLabels(window, QStringLiteral("NoteLabelsNames1"));
    showScale(window, QStringLiteral("Major (Ionian mode)"), 0, 1); // F, with B♭ in it
    const TMusic *aSharp = window.neck().markers()[0][6];
    QCOMPARE(labelLayer(window)->placed(0, 6).text, QStringLiteral("B♭"));
    const QPoint at = aSharp->mapTo(&window, aSharp->rect().center());
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, at);
    QTRY_COMPARE(window.controls().fldKey->text(), QStringLiteral("A#/Bb"));
    QCOMPARE(statusText(window), QStringLiteral("B♭ Major (Ionian mode): B♭ C D E♭ F G A"));
}

// The spelled scale is written when a scale is shown or the labels change, emptied with the
// neck, and left out while labels are off; other texts of the status bar stay then.
void TestNoteLabels::scaleLineComesAndGoesWithTheScale()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const QString cMajor = QStringLiteral("C Major (Ionian mode): C D E F G A B");

    showScale(window, QStringLiteral("Major (Ionian mode)"), 0, 8);
    QCOMPARE(statusText(window), QString());
    chooseLabels(window, QStringLiteral("NoteLabelsNames1"));
    QCOMPARE(statusText(window), cMajor);
    chooseLabels(window, QStringLiteral("NoteLabelsDegrees1"));
    QCOMPARE(statusText(window), cMajor);
    chooseLabels(window, QStringLiteral("NoteLabelsNone1"));
    QCOMPARE(statusText(window), QString());
    chooseLabels(window, QStringLiteral("NoteLabelsNames1"));
    QCOMPARE(statusText(window), cMajor);

    // A retune leaves the scale lit, and its line.
    QTest::mouseClick(window.controls().Button2, Qt::LeftButton);
    QCOMPARE(statusText(window), cMajor);
    QTest::mouseClick(window.controls().btnClearChords, Qt::LeftButton);
    QCOMPARE(statusText(window), cMajor);

    QTest::mouseClick(window.controls().btnClearFrets, Qt::LeftButton);
    QCOMPARE(statusText(window), QString());
    QVERIFY(drawnLabels(window).isEmpty());
    chooseLabels(window, QStringLiteral("NoteLabelsDegrees1"));
    QCOMPARE(statusText(window), QString());

    showScale(window, QStringLiteral("Natural Minor (Aeolian mode)"), 4, 8);
    QCOMPARE(statusText(window), QStringLiteral("G Natural Minor (Aeolian mode): G A B♭ C D E♭ F"));

    // With labels off, what a print command left in the status bar stays.
    chooseLabels(window, QStringLiteral("NoteLabelsNone1"));
    const QString paused
        = QStringLiteral("Printer \"Office\" is paused; the page waits in its queue.");
    window.setStatusText(paused);
    showScale(window, QStringLiteral("Major (Ionian mode)"), 0, 8);
    QTest::mouseClick(window.controls().btnClearFrets, Qt::LeftButton);
    QCOMPARE(statusText(window), paused);
    // With labels on, the next scale shown takes its place.
    chooseLabels(window, QStringLiteral("NoteLabelsNames1"));
    QCOMPARE(statusText(window), paused);
    showScale(window, QStringLiteral("Major (Ionian mode)"), 0, 8);
    QCOMPARE(statusText(window), cMajor);
}

QTEST_MAIN(TestNoteLabels)
#include "tst_notelabels.moc"
