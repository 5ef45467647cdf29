// The left-handed view through the real window: Settings → Left-Handed
// mirrors the neck and the three chord diagrams, everything works the same
// in it, and turning it off again gives back the very same window.

#include "FretlarkTesting.h"
#include "Music.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace {

// Marker tops by string, low E first.
constexpr std::array<int, 6> stringTops = { 149, 136, 123, 110, 97, 84 };

// Diagram marker tops by string row (high E first): the square's, then the dots'.
constexpr std::array<int, 6> squareTops = { 12, 26, 39, 52, 65, 78 };
constexpr std::array<int, 6> dotTops = { 13, 26, 39, 52, 66, 78 };

void setLeftHanded(TfrmGuitar &window, bool on)
{
    QAction *item = window.controls().LeftHanded1;
    if (item->isChecked() != on)
        item->trigger();
    QCOMPARE(item->isChecked(), on);
}

// The neck marker the user finds at a point of the scale area.
TMusic *markerAt(const TfrmGuitar &window, QPoint point)
{
    return qobject_cast<TMusic *>(window.controls().PanelScale->childAt(point));
}

// Double-clicks the scale area at a point, on whatever is shown there.
void doubleClickAt(TfrmGuitar &window, QPoint point)
{
    QWidget *panel = window.controls().PanelScale;
    QWidget *target = panel->childAt(point);
    QVERIFY(target);
    QTest::mouseDClick(target, Qt::LeftButton, {}, target->mapFrom(panel, point));
}

// Every control of the window with its place, in creation order.
QStringList geometries(const TfrmGuitar &window)
{
    QStringList places;
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        const QRect r = control->geometry();
        places << QStringLiteral("%1 %2,%3 %4x%5")
                      .arg(control->objectName())
                      .arg(r.x())
                      .arg(r.y())
                      .arg(r.width())
                      .arg(r.height());
    }
    return places;
}

QImage grab(QWidget *widget, const QRect &region = QRect(QPoint(0, 0), QSize(-1, -1)))
{
    return widget->grab(region).toImage().convertToFormat(QImage::Format_RGB32);
}

void showScaleAndChord(TfrmGuitar &window)
{
    choose(window.controls().cmbScales, QStringLiteral("Major (Ionian mode)"));
    doubleClick(window.neck().markers()[0][8]);
    choose(window.controls().cmbChordKey, QStringLiteral("A"));
    choose(window.controls().cmbChordType, QStringLiteral("major"));
    QTest::mouseClick(window.controls().btnShowChord, Qt::LeftButton);
}

// Where the neck picture is, less the two pixels at each end that the
// string letters' boxes reach into and the rows of the "Scale Interval:"
// line; symmetric about the neck's centre line.
const QRect neckRegion(14, 70, 611, 100);

} // namespace

class TestLeftHanded : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offAtStart();
    void altTThenLTurnsItOnAndOff();
    void neckMarkersMirrored_data();
    void neckMarkersMirrored();
    void neckPartsMirrored_data();
    void neckPartsMirrored();
    void diagramMarksMirrored_data();
    void diagramMarksMirrored();
    void controlsAroundStayInPlace();
    void scaleDisplayInTheMirroredView();
    void chordDisplayInTheMirroredView();
    void offAgainGivesTheSameWindow();
};

void TestLeftHanded::offAtStart()
{
    Forms forms;
    const auto &ui = forms.guitar().controls();
    QVERIFY(ui.LeftHanded1->isCheckable());
    QVERIFY(!ui.LeftHanded1->isChecked());
    QVERIFY(!forms.guitar().neck().isMirrored());
    QVERIFY(!forms.guitar().chordDiagrams().isMirrored());
}

// The keys open Settings and choose the item by its underlined letter.
void TestLeftHanded::altTThenLTurnsItOnAndOff()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto pressAltTThenL = [&] {
        QTest::keyClick(&window, Qt::Key_T, Qt::AltModifier);
        QMenu *settings = window.controls().Settings1;
        QVERIFY(QTest::qWaitFor([&] { return settings->isVisible(); }));
        QTest::keyClick(settings, Qt::Key_L);
        QVERIFY(QTest::qWaitFor([&] { return !settings->isVisible(); }));
    };

    pressAltTThenL();
    QVERIFY(window.controls().LeftHanded1->isChecked());
    QVERIFY(window.neck().isMirrored());
    QVERIFY(window.chordDiagrams().isMirrored());
    pressAltTThenL();
    QVERIFY(!window.controls().LeftHanded1->isChecked());
    QVERIFY(!window.neck().isMirrored());
    QVERIFY(!window.chordDiagrams().isMirrored());
}

void TestLeftHanded::neckMarkersMirrored_data()
{
    QTest::addColumn<int>("fret");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("mirroredLeft"); // 639 - left - width
    QTest::newRow("open") << 0 << 16 << 25 << 598;
    QTest::newRow("fret 1") << 1 << 52 << 37 << 550;
    QTest::newRow("fret 2") << 2 << 95 << 33 << 511;
    QTest::newRow("fret 3") << 3 << 132 << 33 << 474;
    QTest::newRow("fret 4") << 4 << 173 << 29 << 437;
    QTest::newRow("fret 5") << 5 << 212 << 29 << 398;
    QTest::newRow("fret 6") << 6 << 248 << 25 << 366;
    QTest::newRow("fret 7") << 7 << 282 << 25 << 332;
    QTest::newRow("fret 8") << 8 << 316 << 21 << 302;
    QTest::newRow("fret 9") << 9 << 346 << 21 << 272;
    QTest::newRow("fret 10") << 10 << 373 << 21 << 245;
    QTest::newRow("fret 11") << 11 << 401 << 19 << 219;
    QTest::newRow("fret 12") << 12 << 424 << 21 << 194;
    QTest::newRow("fret 13") << 13 << 448 << 17 << 174;
    QTest::newRow("fret 14") << 14 << 469 << 15 << 155;
    QTest::newRow("fret 15") << 15 << 488 << 15 << 136;
    QTest::newRow("fret 16") << 16 << 504 << 15 << 120;
    QTest::newRow("fret 17") << 17 << 521 << 15 << 103;
    QTest::newRow("fret 18") << 18 << 538 << 13 << 88;
    QTest::newRow("fret 19") << 19 << 554 << 11 << 74;
    QTest::newRow("fret 20") << 20 << 569 << 11 << 59;
    QTest::newRow("fret 21") << 21 << 584 << 9 << 46;
    QTest::newRow("fret 22") << 22 << 598 << 9 << 32;
}

// Each fret's six markers, on all strings, go to the mirrored place and back.
void TestLeftHanded::neckMarkersMirrored()
{
    QFETCH(int, fret);
    QFETCH(int, left);
    QFETCH(int, width);
    QFETCH(int, mirroredLeft);

    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const auto &markers = window.neck().markers();
    for (int string = 0; string < 6; ++string)
        QCOMPARE(markers[string][fret]->geometry(), QRect(left, stringTops[string], width, 9));

    setLeftHanded(window, true);
    for (int string = 0; string < 6; ++string) {
        const QRect mirrored(mirroredLeft, stringTops[string], width, 9);
        QCOMPARE(markers[string][fret]->geometry(), mirrored);
        // The user finds it there.
        QCOMPARE(markerAt(window, mirrored.center()), markers[string][fret]);
    }

    setLeftHanded(window, false);
    for (int string = 0; string < 6; ++string)
        QCOMPARE(markers[string][fret]->geometry(), QRect(left, stringTops[string], width, 9));
}

void TestLeftHanded::neckPartsMirrored_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("designed");
    QTest::addColumn<QRect>("mirrored");
    QTest::newRow("picture") << "imgGuitar" << QRect(12, 70, 615, 111) << QRect(12, 70, 615, 111);
    QTest::newRow("low E bar") << "EString" << QRect(10, 152, 605, 4) << QRect(24, 152, 605, 4);
    QTest::newRow("A bar") << "AString" << QRect(10, 140, 605, 3) << QRect(24, 140, 605, 3);
    QTest::newRow("D bar") << "DString" << QRect(10, 126, 605, 3) << QRect(24, 126, 605, 3);
    QTest::newRow("G bar") << "GString" << QRect(10, 113, 605, 3) << QRect(24, 113, 605, 3);
    QTest::newRow("B bar") << "BString" << QRect(10, 101, 605, 2) << QRect(24, 101, 605, 2);
    QTest::newRow("high E bar") << "EStringHigh" << QRect(10, 88, 605, 2) << QRect(24, 88, 605, 2);
    QTest::newRow("low E letter") << "LabelE" << QRect(2, 148, 11, 16) << QRect(626, 148, 11, 16);
    QTest::newRow("A letter") << "LabelA" << QRect(2, 134, 11, 16) << QRect(626, 134, 11, 16);
    QTest::newRow("D letter") << "LabelD" << QRect(2, 120, 12, 16) << QRect(625, 120, 12, 16);
    QTest::newRow("G letter") << "LabelG" << QRect(2, 106, 12, 16) << QRect(625, 106, 12, 16);
    QTest::newRow("B letter") << "LabelB" << QRect(2, 92, 11, 16) << QRect(626, 92, 11, 16);
    QTest::newRow("high E letter") << "LabelE2" << QRect(2, 78, 11, 16) << QRect(626, 78, 11, 16);
}

void TestLeftHanded::neckPartsMirrored()
{
    QFETCH(QString, name);
    QFETCH(QRect, designed);
    QFETCH(QRect, mirrored);

    Forms forms;
    TfrmGuitar &window = forms.guitar();
    auto *control = window.controls().PanelScale->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), designed);
    setLeftHanded(window, true);
    QCOMPARE(control->geometry(), mirrored);
    setLeftHanded(window, false);
    QCOMPARE(control->geometry(), designed);
}

void TestLeftHanded::diagramMarksMirrored_data()
{
    QTest::addColumn<int>("column"); // 0 = the open/muted square, 1 to 4 the fret dots
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("mirroredLeft"); // 101 - left - 13
    QTest::newRow("square") << 0 << 2 << 86;
    QTest::newRow("fret 1") << 1 << 21 << 67;
    QTest::newRow("fret 2") << 2 << 40 << 48;
    QTest::newRow("fret 3") << 3 << 59 << 29;
    QTest::newRow("fret 4") << 4 << 78 << 10;
}

// Each column's marks in all three diagrams and on every string row, and
// the column's fret number box.
void TestLeftHanded::diagramMarksMirrored()
{
    QFETCH(int, column);
    QFETCH(int, left);
    QFETCH(int, mirroredLeft);

    // The fret boxes under columns 1 to 4, 20 wide: left and mirrored left (101 - left - 20).
    const std::array<std::pair<int, int>, 5> boxLefts { { { 0, 0 }, { 17, 64 }, { 36, 45 },
        { 56, 25 }, { 76, 5 } } };

    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const ChordDiagrams &diagrams = window.chordDiagrams();
    const auto check = [&](int markLeft, int boxLeft) {
        for (int position = 0; position < 3; ++position) {
            for (int row = 0; row < 6; ++row) {
                const int top = column == 0 ? squareTops[row] : dotTops[row];
                QCOMPARE(diagrams.markers()[position][row][column]->geometry(),
                    QRect(markLeft, top, 13, 9));
            }
            if (column > 0)
                QCOMPARE(diagrams.fretBoxes()[position][column - 1]->geometry(),
                    QRect(boxLeft, 96, 20, 21));
        }
    };

    check(left, boxLefts[column].first);
    setLeftHanded(window, true);
    check(mirroredLeft, boxLefts[column].second);
    setLeftHanded(window, false);
    check(left, boxLefts[column].first);
}

// The panels keep their order and places; the grid pictures move within
// them; the scale and chord controls, legends and texts stay where they are.
void TestLeftHanded::controlsAroundStayInPlace()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const auto &ui = window.controls();
    const QList<QWidget *> grids { ui.Image4, ui.Image3, ui.Image1 };
    QStringList before = geometries(window);

    setLeftHanded(window, true);
    for (QWidget *grid : grids)
        QCOMPARE(grid->geometry(), QRect(4, 4, 81, 93));
    QCOMPARE(ui.Panel2->geometry(), QRect(304, 28, 101, 121));
    QCOMPARE(ui.Panel5->geometry(), QRect(404, 28, 101, 121));
    QCOMPARE(ui.Panel3->geometry(), QRect(504, 28, 101, 121));

    // All that moved: the neck's picture, bars, letters and markers, and the
    // diagrams' grids, marks and fret boxes.
    QSet<const QWidget *> mirrored;
    mirrored << ui.imgGuitar << ui.EString << ui.AString << ui.DString << ui.GString << ui.BString
             << ui.EStringHigh << ui.LabelE << ui.LabelA << ui.LabelD << ui.LabelG << ui.LabelB
             << ui.LabelE2;
    for (const auto &string : window.neck().markers())
        for (const TMusic *marker : string)
            mirrored << marker;
    for (int position = 0; position < 3; ++position) {
        mirrored << grids[position];
        for (const auto &row : window.chordDiagrams().markers()[position])
            for (const TNote *marker : row)
                mirrored << marker;
        for (const QLineEdit *box : window.chordDiagrams().fretBoxes()[position])
            mirrored << box;
    }
    QCOMPARE(mirrored.size(), 13 + 138 + 3 * (1 + 30 + 4));
    const QStringList after = geometries(window);
    const QList<QWidget *> controls = window.findChildren<QWidget *>();
    for (int i = 0; i < controls.size(); ++i) {
        if (mirrored.contains(controls[i]))
            continue;
        QCOMPARE(after[i], before[i]);
    }
}

// Double-clicking where a position is now shown lights the same scale, and
// the neck shows exactly the mirror image of the right-handed one.
void TestLeftHanded::scaleDisplayInTheMirroredView()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    choose(window.controls().cmbScales, QStringLiteral("Major (Ionian mode)"));
    // Fret 8 of the low E string, C: right-handed at 316..336, left-handed at 302..322.
    doubleClickAt(window, QPoint(326, 153));
    QCOMPARE(window.controls().fldKey->text(), QStringLiteral("C"));
    const QStringList rightHandedLooks = neckLooks(window);
    QCOMPARE(rightHandedLooks.filter(QStringLiteral(" navy")).size(), 12);
    const QImage rightHanded = grab(window.controls().PanelScale, neckRegion);

    QTest::mouseClick(window.controls().btnClearFrets, Qt::LeftButton);
    setLeftHanded(window, true);
    doubleClickAt(window, QPoint(312, 153));
    QCOMPARE(window.controls().fldKey->text(), QStringLiteral("C"));
    QCOMPARE(neckLooks(window), rightHandedLooks);
    QCOMPARE(grab(window.controls().PanelScale, neckRegion), rightHanded.mirrored(true, false));

    // The nut and the string letters are at the right end.
    QCOMPARE(markerAt(window, QPoint(610, 153)), window.neck().markers()[0][0]);
    QVERIFY(window.controls().LabelE->x() > window.neck().markers()[0][0]->x());
}

// The same chord lights the same marks; each diagram shows the mirror
// image of its right-handed look, and the fret numbers stay under their columns.
void TestLeftHanded::chordDisplayInTheMirroredView()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const auto &ui = window.controls();
    const QList<QWidget *> panels { ui.Panel2, ui.Panel5, ui.Panel3 };
    // Inside the bevels (lit at the top and left, shaded at the right) and
    // above the fret boxes, whose numbers read the same either way.
    const QRect inside(1, 1, 99, 95);

    choose(ui.cmbChordKey, QStringLiteral("A"));
    choose(ui.cmbChordType, QStringLiteral("major"));
    QTest::mouseClick(ui.btnShowChord, Qt::LeftButton);
    const QStringList rightHandedLooks = diagramLooks(window);
    QList<QImage> rightHanded;
    for (QWidget *panel : panels)
        rightHanded << grab(panel, inside);

    setLeftHanded(window, true);
    QTest::mouseClick(ui.btnClearChords, Qt::LeftButton);
    QTest::mouseClick(ui.btnShowChord, Qt::LeftButton);
    QCOMPARE(diagramLooks(window), rightHandedLooks);
    for (int position = 0; position < 3; ++position)
        QCOMPARE(grab(panels[position], inside), rightHanded[position].mirrored(true, false));

    // Position 1 of A major: the low E string muted, its square now right of the grid.
    const TNote *muted = window.chordDiagrams().markers()[0][5][0];
    QCOMPARE(lookOf(*muted), Look::Black);
    QVERIFY(muted->x() > ui.Image4->geometry().right() - 12);
    QCOMPARE(ui.c1f1->text(), QStringLiteral("1"));
    QVERIFY(ui.c1f1->x() > ui.c1f4->x());
    QCOMPARE(ui.fldChordName->text(), QStringLiteral("A major"));
}

// Off again, the window is pixel for pixel and place for place as before,
// with and without a scale and a chord shown.
void TestLeftHanded::offAgainGivesTheSameWindow()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QWidget *client = window.controls().client;

    const QImage empty = grab(client);
    const QStringList places = geometries(window);
    setLeftHanded(window, true);
    QVERIFY(grab(client) != empty);
    setLeftHanded(window, false);
    QCOMPARE(grab(client), empty);
    QCOMPARE(geometries(window), places);

    showScaleAndChord(window);
    const QImage lit = grab(client);
    setLeftHanded(window, true);
    setLeftHanded(window, false);
    QCOMPARE(grab(client), lit);
    QCOMPARE(geometries(window), places);
}

QTEST_MAIN(TestLeftHanded)
#include "tst_lefthanded.moc"
