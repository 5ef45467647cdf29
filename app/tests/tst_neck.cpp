// The neck as the window builds it: every marker at its string and fret with
// its standard pitch, the strings and their letters, and standard tuning.

#include "FretlarkTesting.h"
#include "Music.h"
#include "NeckGrid.h"

#include <QEvent>
#include <QLabel>
#include <QMap>
#include <QSet>
#include <QTest>

namespace {

// The neck's layout sheet, kept here on its own so that the window is checked
// against it rather than against the table it was built from.
constexpr int openPitch[6] = { 7, 0, 5, 10, 2, 7 };       // low E first
// Top edge of each string's row of markers, in pixels; the values fall from low E to high E, so
// higher strings sit higher on screen.
constexpr int rowTop[6] = { 149, 136, 123, 110, 97, 84 }; // low E first
// Left edge of each fret's column, frets 0 to 22; every marker in a column shares it, so fret 0 of
// any string starts at x 16.
constexpr int fretLeft[23] = { 16, 52, 95, 132, 173, 212, 248, 282, 316, 346, 373, 401, 424, 448,
    469, 488, 504, 521, 538, 554, 569, 584, 598 };
// Width of each fret's column; markers are all 9 pixels high, so fret 0 on low E is expected at
// QRect(16, 149, 25, 9).
constexpr int fretWidth[23]
    = { 25, 37, 33, 33, 29, 29, 25, 25, 21, 21, 21, 19, 21, 17, 15, 15, 15, 15, 13, 11, 11, 9, 9 };
// Indexed by pitch class with A at 0, so openPitch's 7 is E and its 0 is A; "s" marks a sharp, as
// in the marker names.
const char *const sharpName[12]
    = { "A", "As", "B", "C", "Cs", "D", "Ds", "E", "F", "Fs", "G", "Gs" };

// Names by fret, low E string first.
const char *const names[23][6] = {
    { "noteE", "noteA2", "noteD4", "noteG6", "noteB8", "noteE10" },
    { "noteF", "noteAs2", "noteDs4", "noteGs6", "noteC8", "noteF10" },
    { "noteFs", "noteB2", "noteE4", "noteA6", "noteCs8", "noteFs10" },
    { "noteG", "noteC2", "noteF4", "noteAs6", "noteD8", "noteG10" },
    { "noteGs", "noteCs2", "noteFs4", "noteB6", "noteDs8", "noteGs10" },
    { "noteA", "noteD2", "noteG4", "noteC6", "noteE8", "noteA10" },
    { "noteAs", "noteDs2", "noteGs4", "noteCs6", "noteF8", "noteAs10" },
    { "noteB", "noteE2", "NoteA4", "noteD6", "noteFs8", "noteB10" },
    { "noteC", "noteF2", "noteAs4", "noteDs6", "noteG8", "noteC10" },
    { "noteCs", "noteFs2", "noteB4", "noteE6", "noteGs8", "noteCs10" },
    { "noteD", "noteG2", "noteC4", "noteF6", "noteA8", "noteD10" },
    { "noteDs", "noteGs2", "noteCs4", "noteFs6", "noteAs8", "noteDs10" },
    { "noteE1", "noteA3", "noteD5", "noteG7", "noteB9", "noteE11" },
    { "noteF1", "noteAs3", "noteDs5", "noteGs7", "noteC9", "noteF11" },
    { "noteFs1", "noteB3", "noteE5", "noteA7", "noteCs9", "noteFs11" },
    { "noteG1", "noteC3", "noteF5", "noteAs7", "noteD9", "noteG11" },
    { "noteGs1", "noteCs3", "noteFs5", "noteB7", "noteDs9", "noteGs11" },
    { "noteA1", "noteD3", "noteG5", "noteC7", "noteE9", "noteA11" },
    { "noteAs1", "noteDs3", "noteGs5", "noteCs7", "noteF9", "noteAs11" },
    { "noteB1", "noteE3", "noteA5", "noteD7", "noteFs9", "noteB11" },
    { "noteC1", "noteF3", "noteAs5", "noteDs7", "noteG9", "noteC11" },
    { "noteCs1", "noteFs3", "noteB5", "noteE7", "noteGs9", "noteCs11" },
    { "noteD1", "noteG3", "noteC5", "noteF7", "noteA9", "noteD11" },
};

// Pitch class a string sounds at a fret in standard tuning, with string 0 the low E string.
int standardPitch(int string, int fret)
{
    // Wraps at the octave: string 1 (A, 0) at fret 3 gives 3, "C" in sharpName, matching
    // names[3][1] "noteC2"; low E at fret 5 gives (7+5)%12 = 0, "A".
    return (openPitch[string] + fret) % 12;
}

// Every TMusic under the neck panel, found recursively; the other tests compare this list against
// the whole window's markers.
QList<TMusic *> neckOf(TfrmGuitar &window)
{
    // The list is used only for counting and searching, so nothing depends on its order.
    return window.controls().PanelScale->findChildren<TMusic *>();
}

// Looks a marker up by object name anywhere in the window; yields null when no child has exactly
// that name, since the match is case-sensitive.
TMusic *marker(TfrmGuitar &window, const char *name)
{
    return window.findChild<TMusic *>(QLatin1String(name));
}

} // namespace

// QTest runs each private slot as a test; a slot with a _data partner runs once per row it adds,
// and every test builds its own Forms so no state carries between them.
class TestNeck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void markersSitAtTheirStringAndFret_data();
    void markersSitAtTheirStringAndFret();
    void everyPositionHasOneMarkerNamedForItsPitch();
    void fretColumnsAndStringRowsLineUp();
    void pitchGroupsCoverTheNeckOnce();
    void stringsAndLetters_data();
    void stringsAndLetters();
    void drawingOrder();
    void tuneStandardRestoresEveryPitch_data();
    void tuneStandardRestoresEveryPitch();
    void tuneStandardInStandardTuningRefreshesNothing();
};

void TestNeck::markersSitAtTheirStringAndFret_data()
{
    QTest::addColumn<int>("fret");
    // One row per fret, 0 to 22, so each fret's six markers are checked together.
    for (int fret = 0; fret < 23; ++fret)
        QTest::addRow("fret %d", fret) << fret;
}

void TestNeck::markersSitAtTheirStringAndFret()
{
    QFETCH(int, fret);
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    for (int string = 0; string < 6; ++string) {
        // names is indexed fret first, while the window's markers() grid below is indexed string
        // first.
        const char *name = names[fret][string];
        TMusic *music = marker(window, name);
        QVERIFY2(music, name);
        QCOMPARE(music->parentWidget(), window.controls().PanelScale);
        QCOMPARE(music->geometry(), QRect(fretLeft[fret], rowTop[string], fretWidth[fret], 9));
        QCOMPARE(music->shape(), TShape::stCircle);
        QCOMPARE(music->Note(), standardPitch(string, fret));
        // The window's own grid must hold the very marker found by name, so name lookups and grid
        // lookups agree.
        QCOMPARE(window.neck().markers()[string][fret], music);
        // The window hides every marker as it is created.
        QCOMPARE(music->brushStyle(), TShape::bsClear);
        QCOMPARE(music->penStyle(), TShape::psClear);
    }
}

void TestNeck::everyPositionHasOneMarkerNamedForItsPitch()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const QList<TMusic *> neck = neckOf(window);
    // 138 is 6 strings by 23 frets; the next line confirms no TMusic lives outside the neck panel.
    QCOMPARE(neck.size(), 138);
    QCOMPARE(window.findChildren<TMusic *>().size(), 138);

    QSet<QString> seen;
    int perPitch[12] = {};
    for (TMusic *music : neck) {
        const QString name = music->objectName();
        QVERIFY2(!seen.contains(name), qPrintable(name));
        seen.insert(name);
        // "note" (once "Note"), the sharp name of the pitch with "s" for "#", a running number.
        const QString sharp = QLatin1String(sharpName[music->Note()]);
        QVERIFY2(name.startsWith(QLatin1String("note") + sharp)
                || name.startsWith(QLatin1String("Note") + sharp),
            qPrintable(name));
        // Skips the four letters of "note" or "Note" and the sharp name: "noteCs4" with sharp "Cs"
        // leaves "4", and "noteE" leaves an empty string, which is allowed.
        const QString number = name.mid(4 + sharp.size());
        bool isNumber = true;
        // A marker holding C but named "noteCs4" would pass the prefix check on "noteC" yet leave
        // "s4", which toInt rejects.
        if (!number.isEmpty())
            number.toInt(&isNumber);
        QVERIFY2(isNumber, qPrintable(name));
        ++perPitch[music->Note()];
    }
    // The counts sum to 138; a pitch class gets fewer than 12 where the 23 frets of a string reach
    // some pitches twice and others once.
    QCOMPARE(QList<int>(std::begin(perPitch), std::end(perPitch)),
        QList<int>({ 12, 11, 12, 12, 11, 12, 10, 12, 12, 11, 12, 11 }));
    QCOMPARE(marker(window, "noteCs4")->Note(), 4);
    // The marker at fret 7 of the D string is named "NoteA4" with a capital, so no child matches
    // "noteA4".
    QVERIFY(!marker(window, "noteA4"));
}

void TestNeck::fretColumnsAndStringRowsLineUp()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    for (int fret = 0; fret < 23; ++fret) {
        // The low E marker at this fret is the reference that every other string's marker in the
        // same column must match.
        const TMusic *lowest = window.neck().markers()[0][fret];
        for (int string = 1; string < 6; ++string) {
            const TMusic *music = window.neck().markers()[string][fret];
            QCOMPARE(music->x(), lowest->x());
            QCOMPARE(music->width(), lowest->width());
            QCOMPARE(music->y(), window.neck().markers()[string][0]->y());
            // Higher strings lie higher on screen.
            QVERIFY(music->y() < window.neck().markers()[string - 1][fret]->y());
        }
        // right() is x + width - 1, so fret 0 ends at pixel 40 and fret 1, starting at 52, clears
        // it.
        if (fret > 0) // frets run left to right without overlapping
            QVERIFY(lowest->x() >= window.neck().markers()[0][fret - 1]->geometry().right());
    }
}

void TestNeck::pitchGroupsCoverTheNeckOnce()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QSet<QString> covered;
    for (int pitch = 0; pitch < 12; ++pitch) {
        int previousString = -1;
        int previousFret = -1;
        int size = 0;
        // An empty entry ends a group early, so groups shorter than the array's row length still
        // work.
        for (std::string_view entry : pitchGroupNames[pitch]) {
            if (entry.empty())
                break;
            ++size;
            const QString name = QString::fromLatin1(entry.data(), qsizetype(entry.size()));
            TMusic *music = window.findChild<TMusic *>(name);
            QVERIFY2(music, qPrintable(name));
            QCOMPARE(music->Note(), pitch);
            QVERIFY2(!covered.contains(name), qPrintable(name));
            covered.insert(name);
            // Low E string first, and by fret within a string.
            int string = 0;
            int fret = 0;
            // Reverse lookup of the name in the layout table; a name absent from the table leaves
            // string and fret at 0.
            for (int s = 0; s < 6; ++s)
                for (int f = 0; f < 23; ++f)
                    if (name == QLatin1String(names[f][s])) {
                        string = s;
                        fret = f;
                    }
            // Requires strictly increasing order: a later string, or a later fret on the same
            // string, so a repeated position also fails.
            QVERIFY2(string > previousString || (string == previousString && fret > previousFret),
                qPrintable(name));
            previousString = string;
            previousFret = fret;
        }
        int markersOfPitch = 0;
        for (TMusic *music : neckOf(window))
            markersOfPitch += music->Note() == pitch;
        // Group size must equal the number of markers of that pitch, and with no name covered
        // twice this puts every marker in exactly one group.
        QCOMPARE(size, markersOfPitch);
    }
    QCOMPARE(covered.size(), 138);
}

void TestNeck::stringsAndLetters_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QRect>("barGeometry");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QPoint>("letterPlace");
    QTest::addColumn<QString>("caption");
    // The low E bar is 4 pixels thick, the next three 3, and the top two 2.
    QTest::newRow("low E") << "EString" << QRect(10, 152, 605, 4) << "LabelE" << QPoint(2, 148)
                           << "E";
    QTest::newRow("A") << "AString" << QRect(10, 140, 605, 3) << "LabelA" << QPoint(2, 134) << "A";
    QTest::newRow("D") << "DString" << QRect(10, 126, 605, 3) << "LabelD" << QPoint(2, 120) << "D";
    QTest::newRow("G") << "GString" << QRect(10, 113, 605, 3) << "LabelG" << QPoint(2, 106) << "G";
    QTest::newRow("B") << "BString" << QRect(10, 101, 605, 2) << "LabelB" << QPoint(2, 92) << "B";
    QTest::newRow("high E") << "EStringHigh" << QRect(10, 88, 605, 2) << "LabelE2" << QPoint(2, 78)
                            << "E";
}

void TestNeck::stringsAndLetters()
{
    QFETCH(QString, bar);
    QFETCH(QRect, barGeometry);
    QFETCH(QString, letter);
    QFETCH(QPoint, letterPlace);
    QFETCH(QString, caption);
    Forms forms;
    TfrmGuitar &window = forms.guitar();

    auto *string = window.controls().PanelScale->findChild<TShape *>(bar);
    QVERIFY(string);
    QCOMPARE(string->geometry(), barGeometry);
    QCOMPARE(string->shape(), TShape::stRectangle);
    QCOMPARE(string->brushStyle(), TShape::bsSolid);
    QCOMPARE(string->brushColor(), QColor(192, 192, 192));
    QCOMPARE(string->penStyle(), TShape::psClear);

    auto *label = window.controls().PanelScale->findChild<QLabel *>(letter);
    QVERIFY(label);
    QCOMPARE(label->pos(), letterPlace);
    QCOMPARE(label->height(), 16);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->font().pixelSize(), 13);
    QVERIFY(label->font().bold());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
}

void TestNeck::drawingOrder()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    // Children of a widget are drawn in list order, the last on top.
    const QObjectList layers = window.controls().PanelScale->children();
    // Returns a child's place in the paint list, or -1 when no child has that name.
    auto layer = [&](const char *name) {
        return layers.indexOf(
            window.controls().PanelScale->findChild<QObject *>(QLatin1String(name)));
    };
    const char *const bottomToTop[] = { "imgGuitar", "EString", "AString", "DString", "GString",
        "BString", "EStringHigh", "LabelE", "LabelA", "LabelD", "LabelG", "LabelB", "LabelE2" };
    for (std::size_t i = 1; i < std::size(bottomToTop); ++i)
        QVERIFY2(layer(bottomToTop[i - 1]) < layer(bottomToTop[i]), bottomToTop[i]);

    // Starting outside the list's range means the first marker sets both bounds, leaving the
    // lowest and highest marker layers.
    int lowestMarker = int(layers.size());
    int highestMarker = -1;
    for (TMusic *music : neckOf(window)) {
        lowestMarker = std::min(lowestMarker, int(layers.indexOf(music)));
        highestMarker = std::max(highestMarker, int(layers.indexOf(music)));
    }
    QVERIFY(layer("LabelE2") < lowestMarker);
    // These controls must be painted after, and so above, every marker.
    for (const char *control : { "Label11", "GroupBox1", "GroupBox2", "GroupBox3", "Label7",
             "Edit2", "btnClearFrets", "Shape4", "Label8", "Shape6", "Label10" })
        QVERIFY2(highestMarker < layer(control), control);
}

void TestNeck::tuneStandardRestoresEveryPitch_data()
{
    // Each value goes to one tuneAlt call; "far round" reaches past 12 in both directions.
    QTest::addColumn<QList<int>>("offsets"); // per string, low E first
    QTest::newRow("drop D") << QList<int> { -2, 0, 0, 0, 0, 0 };
    QTest::newRow("open G") << QList<int> { -2, -2, 0, 0, 1, -2 };
    QTest::newRow("all up a fifth") << QList<int> { 7, 7, 7, 7, 7, 7 };
    QTest::newRow("far round") << QList<int> { -13, 25, 11, -11, 6, -6 };
}

void TestNeck::tuneStandardRestoresEveryPitch()
{
    QFETCH(QList<int>, offsets);
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    // Lights a scale first so the test can later show that retuning back leaves those markers as
    // they were.
    choose(window.controls().cmbScales, QStringLiteral("Major (Ionian mode)"));
    doubleClick(marker(window, "noteC"));
    QMap<QString, QColor> shown;
    for (TMusic *music : neckOf(window))
        if (music->brushStyle() == TShape::bsSolid)
            shown.insert(music->objectName(), music->brushColor());
    // 84 is consistent with seven pitch classes of 12 markers each, such as indices 0, 2, 3, 5, 7,
    // 8 and 10 in the counts checked earlier.
    QCOMPARE(shown.size(), 84);

    window.tuneAltE(offsets[0]);
    window.tuneAltA(offsets[1]);
    window.tuneAltD(offsets[2]);
    window.tuneAltG(offsets[3]);
    window.tuneAltB(offsets[4]);
    window.tuneAltE2(offsets[5]);
    const QList<QLabel *> letters
        = { window.controls().LabelE, window.controls().LabelA, window.controls().LabelD,
              window.controls().LabelG, window.controls().LabelB, window.controls().LabelE2 };
    // Overwriting the letters and the tuning field makes the later checks prove tuneStandard
    // writes them, not that they were never touched.
    for (QLabel *letter : letters)
        letter->setText(QStringLiteral("X"));
    window.controls().fldTuning->setText(QStringLiteral("somewhere else"));
    int retuned = 0;
    for (int string = 0; string < 6; ++string)
        for (int fret = 0; fret < 23; ++fret)
            retuned += window.neck().markers()[string][fret]->Note() != standardPitch(string, fret);
    // Without at least one changed pitch, the restore check below would pass even if tuneStandard
    // did nothing.
    QVERIFY(retuned > 0);

    window.tuneStandard();

    for (int string = 0; string < 6; ++string)
        for (int fret = 0; fret < 23; ++fret)
            QCOMPARE(marker(window, names[fret][string])->Note(), standardPitch(string, fret));
    QStringList captions;
    for (QLabel *letter : letters)
        captions << letter->text();
    QCOMPARE(captions, QStringList({ "E", "A", "D", "G", "B", "E" }));
    QCOMPARE(window.controls().fldTuning->text(), QStringLiteral("standard"));
    // The scale still lit stays lit where it was.
    QMap<QString, QColor> stillShown;
    for (TMusic *music : neckOf(window))
        if (music->brushStyle() == TShape::bsSolid)
            stillShown.insert(music->objectName(), music->brushColor());
    // Compares names and colours, so a marker lit in another colour or at another place fails.
    QCOMPARE(stillShown, shown);
}

void TestNeck::tuneStandardInStandardTuningRefreshesNothing()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    // Lets the window's first paints run now so they are not counted against tuneStandard.
    QCoreApplication::processEvents();
    TMusic *watched = marker(window, "noteCs4");
    PaintCounter counter;
    watched->installEventFilter(&counter);

    watched->update(); // a repaint is now pending
    window.tuneStandard();
    // With every pitch already standard, tuneStandard must not flush the pending repaint.
    QCOMPARE(counter.paints, 0);
    QCOMPARE(watched->Note(), 4);

    // Once a pitch has changed, putting it back refreshes the neck at once.
    window.tuneAltD(3);
    QCOMPARE(counter.paints, 0);
    watched->update();
    window.tuneStandard();
    // No events are processed here, so any paint counted must have been forced from within
    // tuneStandard itself.
    QVERIFY(counter.paints > 0);
    QCOMPARE(watched->Note(), 4);
}

// Builds the application object that the window needs and runs the slots in declaration order.
QTEST_MAIN(TestNeck)
#include "tst_neck.moc"
