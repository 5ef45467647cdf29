// Showing a scale on the neck through the real window: choosing a scale,
// double-clicking positions, "Clear Fretboard", and the shared clear handler.

#include "FretlarkTesting.h"
#include "Music.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// What the neck shows: every marker's look by name.
using NeckView = QMap<QString, QString>;

// Lights scales on the neck through the real window and checks every marker's look against one
// worked out from its pitch. Each marker's look is gathered into a name-to-look map, and
// expectedView builds the map a scale should give from scaleDegrees and each marker's current
// Note(). Expectations therefore follow whatever tuning the neck holds. A double-click takes the
// marker's pitch as key and lights the chosen scale: navy for the key, white for its other
// degrees, hidden elsewhere. Some tests call the window's handlers directly (altScaleControl,
// tuneAltE, btnClearFretsClick) with arguments the buttons cannot give.
NeckView viewOf(TfrmGuitar &window)
{
    NeckView view;
    for (TMusic *music : window.findChildren<TMusic *>())
        view.insert(music->objectName(), lookName(lookOf(*music)));
    return view;
}

int countOf(const NeckView &view, const QString &look)
{
    // QMap iteration visits values, so std::count compares the look names.
    return int(std::count(view.cbegin(), view.cend(), look));
}

// The chord area as the user sees it.
QStringList chordAreaOf(TfrmGuitar &window)
{
    // Each diagram note's look with its brush colour, plus every line edit in Panel1, so any
    // change in the chord area alters the list.
    QStringList area;
    for (TNote *note : window.findChildren<TNote *>())
        area << note->objectName() + QLatin1Char('=') + lookName(lookOf(*note))
                + note->brushColor().name();
    for (QLineEdit *box : window.controls().Panel1->findChildren<QLineEdit *>())
        area << box->objectName() + QLatin1Char('=') + box->text();
    return area;
}

TMusic *marker(TfrmGuitar &window, const char *name)
{
    return window.findChild<TMusic *>(QLatin1String(name));
}

// The degrees of each scale in list order, semitones above the key.
const QList<QList<int>> scaleDegrees = {
    { 0, 2, 4, 5, 7, 9, 11 },
    { 0, 2, 3, 5, 7, 8, 10 },
    { 0, 3, 5, 6, 7, 10 },
    { 0, 2, 3, 5, 7, 8, 11 },
    { 0, 2, 3, 5, 7, 9, 11 },
    { 0, 2, 4, 7, 9 },
    { 0, 3, 5, 7, 10 },
    { 0, 2, 3, 6, 7, 8, 11 },
    { 0, 2, 3, 5, 7, 9, 10 },
    { 0, 1, 3, 5, 7, 8, 10 },
    { 0, 2, 4, 6, 7, 9, 11 },
    { 0, 2, 4, 5, 7, 9, 10 },
    { 0, 1, 3, 5, 6, 8, 10 },
    { 0, 2, 3, 5, 6, 8, 9, 11 },
    { 0, 1, 4, 6, 8, 10, 11 },
};

// What a scale in a key must look like, worked out from each marker's pitch.
NeckView expectedView(TfrmGuitar &window, int scale, int key)
{
    NeckView view;
    for (TMusic *music : window.findChildren<TMusic *>()) {
        // Adding 12 keeps the difference non-negative. Key C (3) and a marker on A (0) give (0 - 3
        // + 12) % 12 = 9.
        const int above = (music->Note() - key + 12) % 12;
        const bool inScale = scaleDegrees[scale].contains(above);
        // Hidden outside the scale, navy on the key's own pitch, white on its other degrees.
        view.insert(music->objectName(),
            lookName(!inScale              ? Look::Hidden
                    : music->Note() == key ? Look::Navy
                                           : Look::White));
    }
    return view;
}

// The exact text the information box must show when no scale is chosen.
const QString noScale = QStringLiteral("Please select a scale/mode first");

} // namespace

// Scales are addressed either by their list text or by index, and the indices follow the rows of
// scaleDegrees.
class TestScaleDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void doubleClickShowsTheScale_data();
    void doubleClickShowsTheScale();
    void everyScaleInEveryKey_data();
    void everyScaleInEveryKey();
    void withoutAScaleNothingChanges_data();
    void withoutAScaleNothingChanges();
    void secondScaleLeavesOnlyItsOwnDisplay_data();
    void secondScaleLeavesOnlyItsOwnDisplay();
    void litPositionActsLikeBlankOne();
    void clearFretboardKeepsTheSelection();
    void otherTuningLightsTheSameInStandardPitches_data();
    void otherTuningLightsTheSameInStandardPitches();
    void otherTuningFollowsCurrentPitches();
    void clearHandlerBySender_data();
    void clearHandlerBySender();
};

void TestScaleDisplay::doubleClickShowsTheScale_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("lit");
    // Each string covers 23 frets, so a pitch class appears 10 to 12 times across the neck. C#
    // diminished: C# 11, D# 10, E 12, F# 11, G 12, A 12, A# 11, C 12, which is 91 lit with 11
    // navy.
    QTest::addColumn<QString>("rootPrefix"); // the names of the key's markers, without number
    QTest::addColumn<int>("roots");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("steps");
    QTest::newRow("C major") << "Major (Ionian mode)"
                             << "noteC" << 84 << "noteC" << 12 << "C"
                             << "tone tone semitone tone tone tone semitone";
    QTest::newRow("E pentatonic minor") << "Pentatonic Minor (rock scale)"
                                        << "noteE" << 60 << "noteE" << 12 << "E"
                                        << "tone+semitone tone tone tone+semitone tone";
    QTest::newRow("C# diminished from the D string")
        << "Diminished scale"
        << "noteCs4" << 91 << "noteCs" << 11 << "C#/Db"
        << "tone semitone tone semitone tone semitone tone semitone";
    QTest::newRow("A# Hungarian minor from the high E string")
        << "Hungarian Minor"
        << "noteAs11" << 81 << "noteAs" << 11 << "A#/Bb"
        << "tone semitn tone+semitn semitn semitn tone+semitn semitn";
}

void TestScaleDisplay::doubleClickShowsTheScale()
{
    QFETCH(QString, scale);
    QFETCH(QString, position);
    QFETCH(int, lit);
    QFETCH(QString, rootPrefix);
    QFETCH(int, roots);
    QFETCH(QString, key);
    QFETCH(QString, steps);
    Forms forms;
    TfrmGuitar &window = forms.guitar();

    choose(window.controls().cmbScales, scale);
    QCOMPARE(window.controls().cmbScales->currentText(), scale);
    doubleClick(window.findChild<TMusic *>(position));

    const NeckView view = viewOf(window);
    QCOMPARE(view.size(), 138);
    QCOMPARE(countOf(view, QStringLiteral("white")) + countOf(view, QStringLiteral("navy")), lit);
    QCOMPARE(countOf(view, QStringLiteral("hidden")), 138 - lit);
    QCOMPARE(countOf(view, QStringLiteral("navy")), roots);
    // The navy ones are exactly the markers named for the key: the prefix and a number.
    for (auto it = view.cbegin(); it != view.cend(); ++it) {
        // A name without the prefix becomes "x", which never parses as a number. Under prefix
        // noteC, noteCs4 leaves "s4", which does not parse, so sharps never count as C.
        const QString rest = it.key().startsWith(rootPrefix, Qt::CaseInsensitive)
            ? it.key().mid(rootPrefix.size())
            : QStringLiteral("x");
        bool numbered = rest.isEmpty();
        if (!numbered)
            rest.toInt(&numbered);
        QCOMPARE(it.value() == QLatin1String("navy"), numbered);
    }
    QCOMPARE(window.controls().fldKey->text(), key);
    QCOMPARE(window.controls().Edit2->text(), steps);
}

void TestScaleDisplay::everyScaleInEveryKey_data()
{
    QTest::addColumn<int>("scale");
    // Fifteen rows, one per row of scaleDegrees.
    for (int scale = 0; scale < 15; ++scale)
        QTest::addRow("scale %d", scale) << scale;
}

void TestScaleDisplay::everyScaleInEveryKey()
{
    QFETCH(int, scale);
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    choose(window.controls().cmbScales, scale);
    const QStringList keyNames
        = { "A", "A#/Bb", "B", "C", "C#/Db", "D", "D#/Eb", "E", "F", "F#/Gb", "G", "G#/Ab" };
    for (int key = 0; key < 12; ++key) {
        // A position on the A string, whose open pitch is A.
        doubleClick(window.neck().markers()[1][key]);
        QCOMPARE(viewOf(window), expectedView(window, scale, key));
        QCOMPARE(window.controls().fldKey->text(), keyNames[key]);
    }
}

void TestScaleDisplay::withoutAScaleNothingChanges_data()
{
    QTest::addColumn<bool>("scaleShownBefore");
    QTest::newRow("empty neck") << false;
    QTest::newRow("a scale shown, then the list emptied") << true;
}

void TestScaleDisplay::withoutAScaleNothingChanges()
{
    QFETCH(bool, scaleShownBefore);
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    if (scaleShownBefore) {
        choose(window.controls().cmbScales, QStringLiteral("Blues Scale"));
        doubleClick(marker(window, "noteG"));
        // Index -1 leaves no current scale, while the G blues display stays lit.
        choose(window.controls().cmbScales, -1);
    }
    QCOMPARE(window.controls().cmbScales->currentText(), QString());
    const NeckView before = viewOf(window);
    const QString key = window.controls().fldKey->text();
    const QString steps = window.controls().Edit2->text();

    QString text;
    QString caption;
    QList<QAbstractButton *> buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    const bool boxShown = whileModal([&] { doubleClick(marker(window, "noteD")); },
        [&](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            if (box) {
                text = box->text();
                caption = box->windowTitle();
                buttons = box->buttons();
                icon = box->icon();
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            } else {
                dialog->close();
            }
        });
    QVERIFY(boxShown);
    QCOMPARE(text, noScale);
    QCOMPARE(caption, QStringLiteral("Information"));
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(icon, QMessageBox::Information);

    QCOMPARE(viewOf(window), before);
    QCOMPARE(window.controls().fldKey->text(), key);
    QCOMPARE(window.controls().Edit2->text(), steps);
    // G blues lights G 12, A# 11, C 12, C# 11, D 12 and F 12, which is 70 markers.
    QCOMPARE(countOf(before, QStringLiteral("hidden")), scaleShownBefore ? 138 - 70 : 138);
}

void TestScaleDisplay::secondScaleLeavesOnlyItsOwnDisplay_data()
{
    QTest::addColumn<QString>("firstScale");
    QTest::addColumn<QString>("firstPosition");
    QTest::addColumn<int>("secondScale");
    QTest::addColumn<QString>("secondPosition");
    QTest::addColumn<int>("secondKey");
    // A minor holds the notes of C major: the same positions, only the C ones turn white.
    QTest::newRow("C major, then A minor") << "Major (Ionian mode)"
                                           << "noteC" << 1 << "noteA" << 0;
    QTest::newRow("C major, then E pentatonic minor") << "Major (Ionian mode)"
                                                      << "noteC10" << 6 << "noteE7" << 7;
    QTest::newRow("E pentatonic minor, then F# enigmatic") << "Pentatonic Minor (rock scale)"
                                                           << "noteE" << 14 << "noteFs2" << 9;
}

void TestScaleDisplay::secondScaleLeavesOnlyItsOwnDisplay()
{
    QFETCH(QString, firstScale);
    QFETCH(QString, firstPosition);
    QFETCH(int, secondScale);
    QFETCH(QString, secondPosition);
    QFETCH(int, secondKey);
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    choose(window.controls().cmbScales, firstScale);
    doubleClick(window.findChild<TMusic *>(firstPosition));
    const NeckView first = viewOf(window);

    choose(window.controls().cmbScales, secondScale);
    // Choosing alone changes nothing until the next double-click.
    QCOMPARE(viewOf(window), first);
    doubleClick(window.findChild<TMusic *>(secondPosition));
    QCOMPARE(viewOf(window), expectedView(window, secondScale, secondKey));
    // In A minor, C is an ordinary degree, so the C markers that were navy under C major turn
    // white.
    if (secondKey == 0) {
        for (const char *c : { "noteC", "noteC5", "noteC11" })
            QCOMPARE(viewOf(window).value(QLatin1String(c)), QStringLiteral("white"));
    }
}

void TestScaleDisplay::litPositionActsLikeBlankOne()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    choose(window.controls().cmbScales, QStringLiteral("Pentatonic Minor (rock scale)"));
    doubleClick(marker(window, "noteE"));
    QCOMPARE(viewOf(window).value(QStringLiteral("noteA3")), QStringLiteral("white"));

    choose(window.controls().cmbScales, QStringLiteral("Lydian mode"));
    doubleClick(marker(window, "noteA3")); // lit
    const NeckView fromLit = viewOf(window);
    const QString keyFromLit = window.controls().fldKey->text();
    const QString stepsFromLit = window.controls().Edit2->text();

    // Clearing first makes noteA9 start hidden, so the double-click below starts from a blank
    // position.
    QTest::mouseClick(window.controls().btnClearFrets, Qt::LeftButton);
    QCOMPARE(countOf(viewOf(window), QStringLiteral("hidden")), 138);
    doubleClick(marker(window, "noteA9")); // blank, same pitch
    QCOMPARE(viewOf(window), fromLit);
    QCOMPARE(window.controls().fldKey->text(), keyFromLit);
    QCOMPARE(window.controls().Edit2->text(), stepsFromLit);
    // Scale 10 in key A (0), the same result reached from the lit marker.
    QCOMPARE(fromLit, expectedView(window, 10, 0));
}

void TestScaleDisplay::clearFretboardKeepsTheSelection()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    choose(window.controls().cmbScales, QStringLiteral("Major (Ionian mode)"));
    doubleClick(marker(window, "noteC"));
    const NeckView shown = viewOf(window);
    QCOMPARE(countOf(shown, QStringLiteral("hidden")), 138 - 84);

    QTest::mouseClick(window.controls().btnClearFrets, Qt::LeftButton);
    QCOMPARE(countOf(viewOf(window), QStringLiteral("hidden")), 138);
    QCOMPARE(window.controls().fldKey->text(), QString());
    QCOMPARE(window.controls().Edit2->text(), QString());
    QCOMPARE(window.controls().cmbScales->currentText(), QStringLiteral("Major (Ionian mode)"));
    QCOMPARE(window.controls().fldTuning->text(), QStringLiteral("standard"));

    // Any C marker relights the same display, because the scale selection survived the clear.
    doubleClick(marker(window, "noteC6"));
    QCOMPARE(viewOf(window), shown);
    QCOMPARE(window.controls().fldKey->text(), QStringLiteral("C"));
}

void TestScaleDisplay::otherTuningLightsTheSameInStandardPitches_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("position");
    QTest::newRow("C major") << "Major (Ionian mode)"
                             << "noteC";
    QTest::newRow("E pentatonic minor") << "Pentatonic Minor (rock scale)"
                                        << "noteE";
    QTest::newRow("G# Locrian") << "Locrian mode"
                                << "noteGs10";
    QTest::newRow("D# diminished") << "Diminished scale"
                                   << "noteDs9";
}

void TestScaleDisplay::otherTuningLightsTheSameInStandardPitches()
{
    QFETCH(QString, scale);
    QFETCH(QString, position);
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    choose(window.controls().cmbScales, scale);
    doubleClick(window.findChild<TMusic *>(position));
    const NeckView standard = viewOf(window);
    const QString key = window.controls().fldKey->text();
    const QString steps = window.controls().Edit2->text();

    // What a retune with the six standard entries leaves in the tuning field.
    window.controls().fldTuning->setText(QStringLiteral("E A D G B E"));
    // The clear makes the next double-click relight the neck from nothing.
    QTest::mouseClick(window.controls().btnClearFrets, Qt::LeftButton);
    doubleClick(window.findChild<TMusic *>(position));
    QCOMPARE(viewOf(window), standard);
    QCOMPARE(window.controls().fldKey->text(), key);
    QCOMPARE(window.controls().Edit2->text(), steps);

    // Called directly, too, over a display of another key.
    choose(window.controls().cmbScales, QStringLiteral("Blues Scale"));
    doubleClick(marker(window, "noteB"));
    choose(window.controls().cmbScales, scale);
    // altScaleControl takes a pitch rather than a marker. It must replace the whole Blues display
    // with the chosen scale in that key.
    window.altScaleControl(window.findChild<TMusic *>(position)->Note());
    QCOMPARE(viewOf(window), standard);
}

void TestScaleDisplay::otherTuningFollowsCurrentPitches()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    // The low E string tuned down to D, as a retune does.
    window.tuneAltE(-2);
    window.controls().fldTuning->setText(QStringLiteral("D A D G B E"));
    QCOMPARE(marker(window, "noteE")->Note(), 5);

    choose(window.controls().cmbScales, QStringLiteral("Major (Ionian mode)"));
    doubleClick(marker(window, "noteE")); // now D
    QCOMPARE(window.controls().fldKey->text(), QStringLiteral("D"));
    const NeckView view = viewOf(window);
    QCOMPARE(view, expectedView(window, 0, 5));
    QCOMPARE(view.value(QStringLiteral("noteE")), QStringLiteral("navy"));
    // Fret 3 of the low string is F now, outside D major, where its standard G is inside.
    QCOMPARE(view.value(QStringLiteral("noteG")), QStringLiteral("hidden"));
    QCOMPARE(view.value(QStringLiteral("noteFs")), QStringLiteral("white"));
}

void TestScaleDisplay::clearHandlerBySender_data()
{
    QTest::addColumn<QString>("sender"); // a control's name, or empty for none
    QTest::addColumn<bool>("neckCleared");
    QTest::addColumn<bool>("chordsCleared");
    QTest::newRow("Clear Fretboard") << "btnClearFrets" << true << false;
    QTest::newRow("Clear Chords") << "btnClearChords" << false << true;
    // An empty name passes nullptr as the sender.
    QTest::newRow("no sender") << "" << false << false;
    QTest::newRow("another control") << "Button1" << false << false;
}

void TestScaleDisplay::clearHandlerBySender()
{
    QFETCH(QString, sender);
    QFETCH(bool, neckCleared);
    QFETCH(bool, chordsCleared);
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    choose(window.controls().cmbChordKey, QStringLiteral("G"));
    choose(window.controls().cmbChordType, QStringLiteral("major"));
    QTest::mouseClick(window.controls().btnShowChord, Qt::LeftButton);
    choose(window.controls().cmbScales, QStringLiteral("Major (Ionian mode)"));
    doubleClick(marker(window, "noteC"));

    const NeckView neck = viewOf(window);
    const QStringList chords = chordAreaOf(window);
    const QString steps = window.controls().Edit2->text();
    QCOMPARE(window.controls().fldKey->text(), QStringLiteral("C"));
    QVERIFY(!window.controls().fldChordName->text().isEmpty());
    QVERIFY(chords.join(QLatin1Char(' ')).contains(QLatin1String("=white")));

    // Only the two clear buttons as sender clear anything, but the key field is emptied whatever
    // the sender.
    window.btnClearFretsClick(sender.isEmpty() ? nullptr : window.findChild<QObject *>(sender));

    QCOMPARE(window.controls().fldKey->text(), QString());
    if (neckCleared) {
        QCOMPARE(countOf(viewOf(window), QStringLiteral("hidden")), 138);
        QCOMPARE(window.controls().Edit2->text(), QString());
    } else {
        QCOMPARE(viewOf(window), neck);
        QCOMPARE(window.controls().Edit2->text(), steps);
    }
    if (chordsCleared) {
        for (TNote *note : window.findChildren<TNote *>())
            QCOMPARE(lookOf(*note), Look::Hidden);
        QCOMPARE(window.controls().fldChordName->text(), QString());
        // The first diagram's fret boxes must all be emptied.
        for (QLineEdit *box : window.chordDiagrams().fretBoxes()[0])
            QCOMPARE(box->text(), QString());
    } else {
        QCOMPARE(chordAreaOf(window), chords);
    }
    // No sender changes the chosen scale.
    QCOMPARE(window.controls().cmbScales->currentText(), QStringLiteral("Major (Ionian mode)"));
}

QTEST_MAIN(TestScaleDisplay)
#include "tst_scaledisplay.moc"
