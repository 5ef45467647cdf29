// The notes that sound: a place on the neck in a tuning, every chord diagram position, and the
// scale run, each against figures worked out by hand or read straight off the shape code.

#include "ChordNotes.h"
#include "NeckPitch.h"
#include "ScaleRun.h"
#include "flCapo.h"
#include "flChordInf.h"
#include "flScaleInf.h"

#include <QtTest>

#include <vector>

using Notes = std::vector<int>;
using Frets = std::array<int, soundStringCount>;

// Frets and OpenPitchClasses are one type, std::array<int, 6>.
Q_DECLARE_METATYPE(OpenPitchClasses)
Q_DECLARE_METATYPE(Notes)

namespace {

// Pitch classes, A = 0.
constexpr int A = 0, As = 1, B = 2, C = 3, Cs = 4, D = 5, Ds = 6, E = 7, F = 8, G = 10, Gs = 11;
// The six open strings as pitch classes, lowest string first, so index lowE is 0 and highE is 5,
// as the string constants below count them.
constexpr OpenPitchClasses standard { E, A, D, G, B, E };
constexpr OpenPitchClasses dropD { D, A, D, G, B, E };
constexpr OpenPitchClasses dadgad { D, A, D, G, A, D };
constexpr OpenPitchClasses openG { D, G, D, G, B, D };
constexpr OpenPitchClasses gStringToA { E, A, D, A, B, E };
// Every string six semitones from its standard pitch, where both octaves are as near.
constexpr OpenPitchClasses halfOctaveAway { As, Ds, Gs, Cs, F, As };

// In expected fret rows, x marks a string that is not played, so each Frets literal reads like the
// diagram text in its row name.
constexpr int x = mutedString;
constexpr int lowE = 0, aString = 1, dString = 2, gString = 3, bString = 4, highE = 5;

// These are only the scale and chord-type indices that rows here name; the exhaustive tests loop
// over every index by count instead.
constexpr int majorScale = 0, bluesScale = 2, pentatonicMinor = 6, diminishedScale = 13;
constexpr int major = 0, minor = 1, major7th = 3, diminished = 13, thirteenth = 16;

// Shows the position 1-based, so position 0 is labelled "position 1", as the row names read.
// keyNames and chordTypeNames are indexed directly, so callers keep key below pitchClassCount and
// chordType below chordTypeCount, as the loops do.
QString chordName(int key, int chordType, int position)
{
    return QStringLiteral("%1 %2, position %3")
        .arg(QString::fromUtf8(keyNames[key]), QString::fromUtf8(chordTypeNames[chordType]))
        .arg(position + 1);
}

// QCOMPARE prints strings it finds unequal, so comparing note lists as text shows both lists on a
// failure; for example, {45, 52, 57} gives "45 52 57" and an empty list gives an empty string.
QString notesText(const Notes &notes)
{
    QStringList words;
    for (const int note : notes)
        words << QString::number(note);
    return words.join(QLatin1Char(' '));
}

} // namespace

class TestSoundNotes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void neckPositionSoundsInItsOctave_data();
    void neckPositionSoundsInItsOctave();
    void retunedStringStaysNearestItsStandardPitch();
    void chordPositionSoundsWhatItsDiagramShows_data();
    void chordPositionSoundsWhatItsDiagramShows();
    void everyChordPositionSoundsItsShapeCode_data();
    void everyChordPositionSoundsItsShapeCode();
    void withACapoEveryChordSoundsInItsKey();
    void scaleRunGoesUpAnOctaveAndBack_data();
    void scaleRunGoesUpAnOctaveAndBack();
    void scaleRunLeavesTheShownScaleAlone();
};

// Each row gives the MIDI number worked by hand. In standard tuning the low E is E2 = 40, and each
// fret adds a semitone, so fret 8 is 40 + 8 = 48 (C3), the same note as the A string 45 at fret 3.
void TestSoundNotes::neckPositionSoundsInItsOctave_data()
{
    QTest::addColumn<OpenPitchClasses>("tuning");
    QTest::addColumn<int>("string");
    QTest::addColumn<int>("fret");
    QTest::addColumn<int>("midi");

    QTest::newRow("standard, low E open: E2") << standard << lowE << 0 << 40;
    QTest::newRow("standard, A open: A2") << standard << aString << 0 << 45;
    QTest::newRow("standard, D open: D3") << standard << dString << 0 << 50;
    QTest::newRow("standard, G open: G3") << standard << gString << 0 << 55;
    QTest::newRow("standard, B open: B3") << standard << bString << 0 << 59;
    QTest::newRow("standard, high E open: E4") << standard << highE << 0 << 64;
    QTest::newRow("standard, low E fret 8: C3") << standard << lowE << 8 << 48;
    QTest::newRow("standard, A fret 3: C3") << standard << aString << 3 << 48;
    QTest::newRow("standard, B fret 1: C4") << standard << bString << 1 << 60;
    QTest::newRow("standard, high E fret 5: A4") << standard << highE << 5 << 69;
    // Fret 22 is the last on the neck: 40 + 22 = 62 (D4) and 64 + 22 = 86 (D6); fret 23 below
    // gives -1.
    QTest::newRow("standard, low E fret 22: D4") << standard << lowE << 22 << 62;
    QTest::newRow("standard, high E fret 22: D6") << standard << highE << 22 << 86;
    // Drop D takes the low string two semitones down from E2 40 to D2 38, rather than ten up; fret
    // 2 brings it back to 40.
    QTest::newRow("drop D, low string open: D2") << dropD << lowE << 0 << 38;
    QTest::newRow("drop D, low string fret 2: E2") << dropD << lowE << 2 << 40;
    // 45 + 7 = 52: a retuned low string leaves the other strings' octaves as they were.
    QTest::newRow("drop D, A string unchanged") << dropD << aString << 7 << 52;
    // G3 55 up two semitones to A3 57 is nearer than down ten to A2 45; fret 3 then gives 57 + 3 =
    // 60.
    QTest::newRow("G string to A: A3") << gStringToA << gString << 0 << 57;
    QTest::newRow("G string to A, fret 3: C4") << gStringToA << gString << 3 << 60;
    QTest::newRow("DADGAD, B string to A: A3") << dadgad << bString << 0 << 57;
    QTest::newRow("DADGAD, high string to D: D4") << dadgad << highE << 0 << 62;
    QTest::newRow("open G, A string to G: G2") << openG << aString << 0 << 43;
    QTest::newRow("open G, low string fret 12: D3") << openG << lowE << 12 << 50;
    // A# is exactly six semitones from E either way, and the tie goes down: 40 - 6 = 34 rather
    // than 46.
    QTest::newRow("half an octave away, low E to A#: down to A#1")
        << halfOctaveAway << lowE << 0 << 34;
    QTest::newRow("half an octave away, A to D#: down to D#2")
        << halfOctaveAway << aString << 0 << 39;
    QTest::newRow("half an octave away, B to F: down to F3")
        << halfOctaveAway << bString << 0 << 53;
    QTest::newRow("half an octave away, high E to A#: down to A#3")
        << halfOctaveAway << highE << 0 << 58;
    // A fret outside 0 to 22, a string outside 0 to 5, or a pitch class outside 0 to 11 gives -1
    // rather than a note.
    QTest::newRow("fret 23 is off the neck") << standard << lowE << 23 << -1;
    QTest::newRow("fret -1 is off the neck") << standard << lowE << -1 << -1;
    QTest::newRow("string 6 is off the neck") << standard << 6 << 0 << -1;
    QTest::newRow("string -1 is off the neck") << standard << -1 << 0 << -1;
    QTest::newRow("pitch class 12 is no note")
        << OpenPitchClasses { 12, A, D, G, B, E } << lowE << 0 << -1;
}

void TestSoundNotes::neckPositionSoundsInItsOctave()
{
    QFETCH(OpenPitchClasses, tuning);
    QFETCH(int, string);
    QFETCH(int, fret);
    QFETCH(int, midi);
    // neckMidiPitch gives the MIDI number heard, or -1 for a place off the neck.
    QCOMPARE(neckMidiPitch(tuning, string, fret), midi);
}

void TestSoundNotes::retunedStringStaysNearestItsStandardPitch()
{
    // Every string to every note: the note asked for, never more than half an octave from
    // the standard pitch, and tuned down when it is exactly half an octave.
    constexpr int midiOfA0 = 21;
    for (int string = 0; string < soundStringCount; ++string) {
        for (int pitch = 0; pitch < pitchClassCount; ++pitch) {
            const int open = openStringMidi(string, pitch);
            const QString where = QStringLiteral("string %1 to %2 gives %3")
                                      .arg(string)
                                      .arg(QString::fromUtf8(sharpNames[pitch]))
                                      .arg(open);
            // MIDI 21 is A0, and pitch classes count from A, so for any note from A0 up (open -
            // 21) % 12 is its pitch class; for example, D3 50 gives 29 % 12 = 5 = D.
            QVERIFY2((open - midiOfA0) % 12 == pitch, qPrintable(where));
            const int distance = open - standardOpenMidi[string];
            // The range from -6 to 5 keeps the tie rule: from E2 40, A# must come out as 34
            // (distance -6), never 46 (distance +6).
            QVERIFY2(distance >= -6 && distance <= 5, qPrintable(where));
        }
    }
}

void TestSoundNotes::chordPositionSoundsWhatItsDiagramShows_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("chordType");
    QTest::addColumn<int>("position");
    QTest::addColumn<Frets>("frets");
    QTest::addColumn<Notes>("midi");

    // Frets low E to high E, read off the diagrams.
    QTest::newRow("A major 1: x 0 2 2 2 0")
        << A << major << 0 << Frets { x, 0, 2, 2, 2, 0 } << Notes { 45, 52, 57, 61, 64 };
    // Worked from the standard open strings: 40+5, 45+7, 50+7, 55+6, 59+5, 64+5 give 45 52 57 61
    // 64 69. With no muted string, all six sound.
    QTest::newRow("A major 2: 5 7 7 6 5 5")
        << A << major << 1 << Frets { 5, 7, 7, 6, 5, 5 } << Notes { 45, 52, 57, 61, 64, 69 };
    // The low E is muted and left out, so five notes: 45+12, 50+11, 55+9, 59+10, 64+9.
    QTest::newRow("A major 3: x 12 11 9 10 9")
        << A << major << 2 << Frets { x, 12, 11, 9, 10, 9 } << Notes { 57, 61, 64, 69, 73 };
    QTest::newRow("E minor 1: 0 2 2 0 0 0, all six")
        << E << minor << 0 << Frets { 0, 2, 2, 0, 0, 0 } << Notes { 40, 47, 52, 55, 59, 64 };
    QTest::newRow("C major 1: x 3 2 0 1 0")
        << C << major << 0 << Frets { x, 3, 2, 0, 1, 0 } << Notes { 48, 52, 55, 60, 64 };
    QTest::newRow("B major 7th 1: x 2 4 3 4 2")
        << B << major7th << 0 << Frets { x, 2, 4, 3, 4, 2 } << Notes { 47, 54, 58, 63, 66 };
    // 40+2, 45+3, 50+1 and 55+2 give 42 48 51 57; the two top strings are muted, which leaves only
    // four notes.
    QTest::newRow("D#/Eb diminished 1, labels from fret 0: 2 3 1 2 x x")
        << Ds << diminished << 0 << Frets { 2, 3, 1, 2, x, x } << Notes { 42, 48, 51, 57 };
    // Open A 45, then 50+11, 55+12, 59+12 and 64+14, so the highest is 78, the high E at fret 14.
    QTest::newRow("A 13th 3, labels B to E: x 0 11 12 12 14")
        << A << thirteenth << 2 << Frets { x, 0, 11, 12, 12, 14 } << Notes { 45, 61, 67, 71, 78 };
    // A key, type or position out of range gives all six strings muted and no notes; position
    // index 3 falls in this case here, as key 12 and type 17 do.
    QTest::newRow("key 12: nothing") << 12 << major << 0 << Frets { x, x, x, x, x, x } << Notes {};
    QTest::newRow("type 17: nothing") << A << 17 << 0 << Frets { x, x, x, x, x, x } << Notes {};
    QTest::newRow("position 4: nothing")
        << A << major << 3 << Frets { x, x, x, x, x, x } << Notes {};
}

void TestSoundNotes::chordPositionSoundsWhatItsDiagramShows()
{
    QFETCH(int, key);
    QFETCH(int, chordType);
    QFETCH(int, position);
    QFETCH(Frets, frets);
    QFETCH(Notes, midi);
    // The frets drawn and the notes sounded are checked separately, so a failure shows which one
    // disagrees.
    QCOMPARE(chordPositionFrets(key, chordType, position), frets);
    QCOMPARE(notesText(chordPositionMidi(key, chordType, position)), notesText(midi));
}

void TestSoundNotes::everyChordPositionSoundsItsShapeCode_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("chordType");
    QTest::addColumn<int>("position");
    // One row for each chord type, key and position, so every diagram the tables hold is checked.
    for (int chordType = 0; chordType < chordTypeCount; ++chordType) {
        for (int key = 0; key < pitchClassCount; ++key) {
            for (int position = 0; position < chordDiagramCount; ++position) {
                QTest::newRow(qPrintable(chordName(key, chordType, position)))
                    << key << chordType << position;
            }
        }
    }
}

void TestSoundNotes::everyChordPositionSoundsItsShapeCode()
{
    QFETCH(int, key);
    QFETCH(int, chordType);
    QFETCH(int, position);

    // The position as the diagram draws it: open, pressed at the fret its column names, or
    // not played.
    const ChordFingering fingering = chordFingering(key, chordType, position);
    // Every valid key, type and position must have a diagram; a position without one fails here,
    // not silently.
    QVERIFY(fingering.shown);
    Frets shown;
    for (int string = 0; string < 6; ++string) {
        const FingeredString &played = fingering.strings[std::size_t(string)];
        // Each of the six strings must be drawn as open, fretted or muted; unshown would leave its
        // fret undefined.
        QVERIFY(played.play != StringPlay::unshown);
        shown[string] = played.play == StringPlay::muted ? x : played.fret;
    }
    // The frets chordPositionFrets returns must match the drawn fingering string for string, muted
    // as x.
    QCOMPARE(chordPositionFrets(key, chordType, position), shown);

    // Strummed from the low E string up, muted strings left out; all on the neck.
    Notes expected;
    for (int string = 0; string < 6; ++string) {
        if (shown[string] != x)
            expected.push_back(standardOpenMidi[string] + shown[string]);
    }
    const Notes sounding = chordPositionMidi(key, chordType, position);
    QCOMPARE(notesText(sounding), notesText(expected));
    // The chord check in the render tests needs several notes; every position here must sound at
    // least four strings.
    QVERIFY2(sounding.size() >= 4, qPrintable(notesText(sounding)));
    for (const int note : sounding)
        QVERIFY2(note >= 40 && note <= 64 + 14, qPrintable(notesText(sounding)));
}

// With the capo on fret N, a chord in key K sounds the shapes of the key N semitones below,
// played N frets up: in K, and for every capo the menu offers, on the neck.
void TestSoundNotes::withACapoEveryChordSoundsInItsKey()
{
    // D major with the capo on 2: position 1 is the C shape x 3 2 0 1 0 played at the capo.
    QCOMPARE(notesText(chordPositionMidi(5, 0, 0, 2)), notesText(Notes { 50, 54, 57, 62, 66 }));
    // Capo 0 is the case checked above, so the loop starts at 1 and goes up to the highest fret
    // the menu offers.
    for (int capo = 1; capo <= highestCapoFret; ++capo) {
        for (int chordType = 0; chordType < chordTypeCount; ++chordType) {
            for (int key = 0; key < pitchClassCount; ++key) {
                for (int position = 0; position < chordDiagramCount; ++position) {
                    const QString where = chordName(key, chordType, position)
                        + QStringLiteral(", capo %1").arg(capo);
                    // capoShapesKey picks the key whose shapes are played: in the D major example,
                    // key 5 with capo 2 gives C (3), whose notes are then raised by the capo's two
                    // semitones.
                    Notes expected
                        = chordPositionMidi(capoShapesKey(key, capo), chordType, position);
                    for (int &note : expected)
                        note += capo;
                    const Notes sounding = chordPositionMidi(key, chordType, position, capo);
                    QVERIFY2(sounding == expected,
                        qPrintable(where + QLatin1Char(' ') + notesText(sounding)));
                    for (const int note : sounding)
                        QVERIFY2(note >= 40 + capo && note <= 64 + highestFret, qPrintable(where));
                }
            }
        }
    }
}

void TestSoundNotes::scaleRunGoesUpAnOctaveAndBack_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("lowestOpen");
    QTest::addColumn<Notes>("run");

    // 48 (C3) is the first C at or above the lowest open string 40; seven steps up reach 60 (C4),
    // then the same steps come back down, 15 notes in all.
    QTest::newRow("C major, standard: C3 to C4 and back")
        << majorScale << C << 40
        << Notes { 48, 50, 52, 53, 55, 57, 59, 60, 59, 57, 55, 53, 52, 50, 48 };
    QTest::newRow("E major, standard: from the open low E itself")
        << majorScale << E << 40
        << Notes { 40, 42, 44, 45, 47, 49, 51, 52, 51, 49, 47, 45, 44, 42, 40 };
    // D#2 is 39, one semitone below the open low E at 40, so the run starts an octave up, at 51.
    QTest::newRow("D# major, standard: D#2 is below, so D#3")
        << majorScale << Ds << 40
        << Notes { 51, 53, 55, 56, 58, 60, 62, 63, 62, 60, 58, 56, 55, 53, 51 };
    // Six blues notes to the octave give seven going up and 13 in all.
    QTest::newRow("A blues, standard: A2 up")
        << bluesScale << A << 40 << Notes { 45, 48, 50, 51, 52, 55, 57, 55, 52, 51, 50, 48, 45 };
    QTest::newRow("D minor pentatonic, drop D: from the open D2")
        << pentatonicMinor << D << 38 << Notes { 38, 41, 43, 45, 48, 50, 48, 45, 43, 41, 38 };
    // Eight notes to the octave give nine going up, counting the octave, and 17 in all.
    QTest::newRow("G# diminished, standard: eight notes up")
        << diminishedScale << Gs << 40
        << Notes { 44, 46, 47, 49, 50, 52, 53, 55, 56, 55, 53, 52, 50, 49, 47, 46, 44 };
    // With the lowest string at 34, the first C at or above it is 36 (C2).
    QTest::newRow("C major, low string at A#1: C2 up")
        << majorScale << C << 34
        << Notes { 36, 38, 40, 41, 43, 45, 47, 48, 47, 45, 43, 41, 40, 38, 36 };
    // A scale or key out of range gives an empty run.
    QTest::newRow("scale 15: nothing") << 15 << C << 40 << Notes {};
    QTest::newRow("scale -1: nothing") << -1 << C << 40 << Notes {};
    QTest::newRow("key 12: nothing") << majorScale << 12 << 40 << Notes {};
}

void TestSoundNotes::scaleRunGoesUpAnOctaveAndBack()
{
    QFETCH(int, scale);
    QFETCH(int, key);
    QFETCH(int, lowestOpen);
    QFETCH(Notes, run);
    QCOMPARE(notesText(scaleRunMidi(scale, key, lowestOpen)), notesText(run));
}

void TestSoundNotes::scaleRunLeavesTheShownScaleAlone()
{
    // scaleMask is shared state built for the shown scale; pentatonic minor is set first, so a run
    // of the major scale that rebuilt the mask would change it.
    buildScaleMask(pentatonicMinor);
    const auto shown = scaleMask;
    // The run must be non-empty, so the mask is compared after a run that was really computed.
    QVERIFY(!scaleRunMidi(majorScale, C, 40).empty());
    QVERIFY(scaleMask == shown);
}

// No application object is created; these tests only call the note functions.
QTEST_APPLESS_MAIN(TestSoundNotes)
#include "tst_soundnotes.moc"
