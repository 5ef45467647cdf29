// Spelling: every scale in every key against rows worked out by hand, a walk over all 180
// that checks the rules themselves, and the texts of single notes and degrees.

#include "Spelling.h"

#include <QtTest>

#include <algorithm>
#include <cstdlib>

namespace {

// Spelling returns std::string holding sharp and flat signs, and fromStdString reads it as UTF-8,
// so "♯" and "♭" compare equal to the QStringLiteral rows instead of as loose bytes.
QString qtext(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

// QtTest runs each private slot as one test function, and a slot whose name ends in _data supplies
// the rows for the slot of the same name without that suffix.
class TestSpelling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows carry a scale index, a key index and the full expected line, so one table pins both the
    // tonic's name and every note after the colon.
    void spellsEveryScaleInEveryKey_data();
    void spellsEveryScaleInEveryKey();
    // Checks rules rather than fixed text, so it still runs over every scale and key when no
    // hand-written row exists for that pair.
    void everySpellingHasOneLetterPerDegreeOnTheScalesPitches();
    // Rows combine one letter and alteration with one degree number, so the same alteration is
    // checked in both note text and degree text.
    void notesAndDegreesAreWrittenAndSpoken_data();
    void notesAndDegreesAreWrittenAndSpoken();
    // Out-of-range scale or key indices must give an empty result rather than a spelling.
    void nothingIsSpelledOutsideTheLists();
};

// Key indices count pitch classes up from A as 0, so index 3 is C and 11 is G♯. The row name
// always uses the sharp name of the key, while the expected line may start on the flat name, as in
// row A# giving "B♭ Major".
void TestSpelling::spellsEveryScaleInEveryKey_data()
{
    // Scale index into the shared scale lists; the rows below use 0 through 14.
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("key");
    // The whole expected output: tonic, scale name, a colon, then the notes in degree order
    // separated by single spaces.
    QTest::addColumn<QString>("line");
    QTest::newRow("Major (Ionian mode) in A")
        << 0 << 0 << QStringLiteral("A Major (Ionian mode): A B C♯ D E F♯ G♯");
    // Same pitch class as A♯, but the line is spelled from B♭, so the key's letter here is B with
    // alteration -1.
    QTest::newRow("Major (Ionian mode) in A#")
        << 0 << 1 << QStringLiteral("B♭ Major (Ionian mode): B♭ C D E♭ F G A");
    QTest::newRow("Major (Ionian mode) in B")
        << 0 << 2 << QStringLiteral("B Major (Ionian mode): B C♯ D♯ E F♯ G♯ A♯");
    QTest::newRow("Major (Ionian mode) in C")
        << 0 << 3 << QStringLiteral("C Major (Ionian mode): C D E F G A B");
    QTest::newRow("Major (Ionian mode) in C#")
        << 0 << 4 << QStringLiteral("D♭ Major (Ionian mode): D♭ E♭ F G♭ A♭ B♭ C");
    QTest::newRow("Major (Ionian mode) in D")
        << 0 << 5 << QStringLiteral("D Major (Ionian mode): D E F♯ G A B C♯");
    QTest::newRow("Major (Ionian mode) in D#")
        << 0 << 6 << QStringLiteral("E♭ Major (Ionian mode): E♭ F G A♭ B♭ C D");
    QTest::newRow("Major (Ionian mode) in E")
        << 0 << 7 << QStringLiteral("E Major (Ionian mode): E F♯ G♯ A B C♯ D♯");
    QTest::newRow("Major (Ionian mode) in F")
        << 0 << 8 << QStringLiteral("F Major (Ionian mode): F G A B♭ C D E");
    QTest::newRow("Major (Ionian mode) in F#")
        << 0 << 9 << QStringLiteral("F♯ Major (Ionian mode): F♯ G♯ A♯ B C♯ D♯ E♯");
    QTest::newRow("Major (Ionian mode) in G")
        << 0 << 10 << QStringLiteral("G Major (Ionian mode): G A B C D E F♯");
    QTest::newRow("Major (Ionian mode) in G#")
        << 0 << 11 << QStringLiteral("A♭ Major (Ionian mode): A♭ B♭ C D♭ E♭ F G");
    QTest::newRow("Natural Minor (Aeolian mode) in A")
        << 1 << 0 << QStringLiteral("A Natural Minor (Aeolian mode): A B C D E F G");
    QTest::newRow("Natural Minor (Aeolian mode) in A#")
        << 1 << 1 << QStringLiteral("B♭ Natural Minor (Aeolian mode): B♭ C D♭ E♭ F G♭ A♭");
    QTest::newRow("Natural Minor (Aeolian mode) in B")
        << 1 << 2 << QStringLiteral("B Natural Minor (Aeolian mode): B C♯ D E F♯ G A");
    QTest::newRow("Natural Minor (Aeolian mode) in C")
        << 1 << 3 << QStringLiteral("C Natural Minor (Aeolian mode): C D E♭ F G A♭ B♭");
    QTest::newRow("Natural Minor (Aeolian mode) in C#")
        << 1 << 4 << QStringLiteral("C♯ Natural Minor (Aeolian mode): C♯ D♯ E F♯ G♯ A B");
    QTest::newRow("Natural Minor (Aeolian mode) in D")
        << 1 << 5 << QStringLiteral("D Natural Minor (Aeolian mode): D E F G A B♭ C");
    QTest::newRow("Natural Minor (Aeolian mode) in D#")
        << 1 << 6 << QStringLiteral("D♯ Natural Minor (Aeolian mode): D♯ E♯ F♯ G♯ A♯ B C♯");
    QTest::newRow("Natural Minor (Aeolian mode) in E")
        << 1 << 7 << QStringLiteral("E Natural Minor (Aeolian mode): E F♯ G A B C D");
    QTest::newRow("Natural Minor (Aeolian mode) in F")
        << 1 << 8 << QStringLiteral("F Natural Minor (Aeolian mode): F G A♭ B♭ C D♭ E♭");
    QTest::newRow("Natural Minor (Aeolian mode) in F#")
        << 1 << 9 << QStringLiteral("F♯ Natural Minor (Aeolian mode): F♯ G♯ A B C♯ D E");
    QTest::newRow("Natural Minor (Aeolian mode) in G")
        << 1 << 10 << QStringLiteral("G Natural Minor (Aeolian mode): G A B♭ C D E♭ F");
    QTest::newRow("Natural Minor (Aeolian mode) in G#")
        << 1 << 11 << QStringLiteral("G♯ Natural Minor (Aeolian mode): G♯ A♯ B C♯ D♯ E F♯");
    // The blues rows have six notes, and two of them can share a letter: E♭ and E both sit on E,
    // because two degrees carry the same number with different alterations.
    QTest::newRow("Blues Scale in A") << 2 << 0 << QStringLiteral("A Blues Scale: A C D E♭ E G");
    // Unlike Major, this row keeps key 1 as A♯, so the tonic choice between sharp and flat depends
    // on the scale as well as the key.
    QTest::newRow("Blues Scale in A#")
        << 2 << 1 << QStringLiteral("A♯ Blues Scale: A♯ C♯ D♯ E E♯ G♯");
    QTest::newRow("Blues Scale in B") << 2 << 2 << QStringLiteral("B Blues Scale: B D E F F♯ A");
    QTest::newRow("Blues Scale in C") << 2 << 3 << QStringLiteral("C Blues Scale: C E♭ F G♭ G B♭");
    QTest::newRow("Blues Scale in C#")
        << 2 << 4 << QStringLiteral("C♯ Blues Scale: C♯ E F♯ G G♯ B");
    QTest::newRow("Blues Scale in D") << 2 << 5 << QStringLiteral("D Blues Scale: D F G A♭ A C");
    QTest::newRow("Blues Scale in D#")
        << 2 << 6 << QStringLiteral("D♯ Blues Scale: D♯ F♯ G♯ A A♯ C♯");
    QTest::newRow("Blues Scale in E") << 2 << 7 << QStringLiteral("E Blues Scale: E G A B♭ B D");
    // C♭ rather than B: the lowered degree stays on its own letter, even when that yields a flat
    // on a natural note.
    QTest::newRow("Blues Scale in F") << 2 << 8 << QStringLiteral("F Blues Scale: F A♭ B♭ C♭ C E♭");
    QTest::newRow("Blues Scale in F#") << 2 << 9 << QStringLiteral("F♯ Blues Scale: F♯ A B C C♯ E");
    QTest::newRow("Blues Scale in G") << 2 << 10 << QStringLiteral("G Blues Scale: G B♭ C D♭ D F");
    QTest::newRow("Blues Scale in G#")
        << 2 << 11 << QStringLiteral("G♯ Blues Scale: G♯ B C♯ D D♯ F♯");
    QTest::newRow("Harmonic Minor in A")
        << 3 << 0 << QStringLiteral("A Harmonic Minor: A B C D E F G♯");
    QTest::newRow("Harmonic Minor in A#")
        << 3 << 1 << QStringLiteral("B♭ Harmonic Minor: B♭ C D♭ E♭ F G♭ A");
    QTest::newRow("Harmonic Minor in B")
        << 3 << 2 << QStringLiteral("B Harmonic Minor: B C♯ D E F♯ G A♯");
    QTest::newRow("Harmonic Minor in C")
        << 3 << 3 << QStringLiteral("C Harmonic Minor: C D E♭ F G A♭ B");
    QTest::newRow("Harmonic Minor in C#")
        << 3 << 4 << QStringLiteral("C♯ Harmonic Minor: C♯ D♯ E F♯ G♯ A B♯");
    QTest::newRow("Harmonic Minor in D")
        << 3 << 5 << QStringLiteral("D Harmonic Minor: D E F G A B♭ C♯");
    QTest::newRow("Harmonic Minor in D#")
        << 3 << 6 << QStringLiteral("E♭ Harmonic Minor: E♭ F G♭ A♭ B♭ C♭ D");
    QTest::newRow("Harmonic Minor in E")
        << 3 << 7 << QStringLiteral("E Harmonic Minor: E F♯ G A B C D♯");
    QTest::newRow("Harmonic Minor in F")
        << 3 << 8 << QStringLiteral("F Harmonic Minor: F G A♭ B♭ C D♭ E");
    QTest::newRow("Harmonic Minor in F#")
        << 3 << 9 << QStringLiteral("F♯ Harmonic Minor: F♯ G♯ A B C♯ D E♯");
    QTest::newRow("Harmonic Minor in G")
        << 3 << 10 << QStringLiteral("G Harmonic Minor: G A B♭ C D E♭ F♯");
    // The raised seventh on G♯ must stay on letter F, and F plus two semitones reaches G, so it is
    // written Fx, the double sharp form.
    QTest::newRow("Harmonic Minor in G#")
        << 3 << 11 << QStringLiteral("G♯ Harmonic Minor: G♯ A♯ B C♯ D♯ E Fx");
    QTest::newRow("Melodic Minor in A")
        << 4 << 0 << QStringLiteral("A Melodic Minor: A B C D E F♯ G♯");
    QTest::newRow("Melodic Minor in A#")
        << 4 << 1 << QStringLiteral("B♭ Melodic Minor: B♭ C D♭ E♭ F G A");
    QTest::newRow("Melodic Minor in B")
        << 4 << 2 << QStringLiteral("B Melodic Minor: B C♯ D E F♯ G♯ A♯");
    QTest::newRow("Melodic Minor in C")
        << 4 << 3 << QStringLiteral("C Melodic Minor: C D E♭ F G A B");
    QTest::newRow("Melodic Minor in C#")
        << 4 << 4 << QStringLiteral("C♯ Melodic Minor: C♯ D♯ E F♯ G♯ A♯ B♯");
    QTest::newRow("Melodic Minor in D")
        << 4 << 5 << QStringLiteral("D Melodic Minor: D E F G A B C♯");
    QTest::newRow("Melodic Minor in D#")
        << 4 << 6 << QStringLiteral("E♭ Melodic Minor: E♭ F G♭ A♭ B♭ C D");
    QTest::newRow("Melodic Minor in E")
        << 4 << 7 << QStringLiteral("E Melodic Minor: E F♯ G A B C♯ D♯");
    QTest::newRow("Melodic Minor in F")
        << 4 << 8 << QStringLiteral("F Melodic Minor: F G A♭ B♭ C D E");
    QTest::newRow("Melodic Minor in F#")
        << 4 << 9 << QStringLiteral("F♯ Melodic Minor: F♯ G♯ A B C♯ D♯ E♯");
    QTest::newRow("Melodic Minor in G")
        << 4 << 10 << QStringLiteral("G Melodic Minor: G A B♭ C D E F♯");
    QTest::newRow("Melodic Minor in G#")
        << 4 << 11 << QStringLiteral("A♭ Melodic Minor: A♭ B♭ C♭ D♭ E♭ F G");
    QTest::newRow("Pentatonic in A") << 5 << 0 << QStringLiteral("A Pentatonic: A B C♯ E F♯");
    QTest::newRow("Pentatonic in A#") << 5 << 1 << QStringLiteral("B♭ Pentatonic: B♭ C D F G");
    QTest::newRow("Pentatonic in B") << 5 << 2 << QStringLiteral("B Pentatonic: B C♯ D♯ F♯ G♯");
    QTest::newRow("Pentatonic in C") << 5 << 3 << QStringLiteral("C Pentatonic: C D E G A");
    QTest::newRow("Pentatonic in C#") << 5 << 4 << QStringLiteral("D♭ Pentatonic: D♭ E♭ F A♭ B♭");
    QTest::newRow("Pentatonic in D") << 5 << 5 << QStringLiteral("D Pentatonic: D E F♯ A B");
    QTest::newRow("Pentatonic in D#") << 5 << 6 << QStringLiteral("E♭ Pentatonic: E♭ F G B♭ C");
    QTest::newRow("Pentatonic in E") << 5 << 7 << QStringLiteral("E Pentatonic: E F♯ G♯ B C♯");
    QTest::newRow("Pentatonic in F") << 5 << 8 << QStringLiteral("F Pentatonic: F G A C D");
    QTest::newRow("Pentatonic in F#") << 5 << 9 << QStringLiteral("F♯ Pentatonic: F♯ G♯ A♯ C♯ D♯");
    QTest::newRow("Pentatonic in G") << 5 << 10 << QStringLiteral("G Pentatonic: G A B D E");
    QTest::newRow("Pentatonic in G#") << 5 << 11 << QStringLiteral("A♭ Pentatonic: A♭ B♭ C E♭ F");
    QTest::newRow("Pentatonic Minor (rock scale) in A")
        << 6 << 0 << QStringLiteral("A Pentatonic Minor (rock scale): A C D E G");
    QTest::newRow("Pentatonic Minor (rock scale) in A#")
        << 6 << 1 << QStringLiteral("B♭ Pentatonic Minor (rock scale): B♭ D♭ E♭ F A♭");
    QTest::newRow("Pentatonic Minor (rock scale) in B")
        << 6 << 2 << QStringLiteral("B Pentatonic Minor (rock scale): B D E F♯ A");
    QTest::newRow("Pentatonic Minor (rock scale) in C")
        << 6 << 3 << QStringLiteral("C Pentatonic Minor (rock scale): C E♭ F G B♭");
    QTest::newRow("Pentatonic Minor (rock scale) in C#")
        << 6 << 4 << QStringLiteral("C♯ Pentatonic Minor (rock scale): C♯ E F♯ G♯ B");
    QTest::newRow("Pentatonic Minor (rock scale) in D")
        << 6 << 5 << QStringLiteral("D Pentatonic Minor (rock scale): D F G A C");
    QTest::newRow("Pentatonic Minor (rock scale) in D#")
        << 6 << 6 << QStringLiteral("D♯ Pentatonic Minor (rock scale): D♯ F♯ G♯ A♯ C♯");
    QTest::newRow("Pentatonic Minor (rock scale) in E")
        << 6 << 7 << QStringLiteral("E Pentatonic Minor (rock scale): E G A B D");
    QTest::newRow("Pentatonic Minor (rock scale) in F")
        << 6 << 8 << QStringLiteral("F Pentatonic Minor (rock scale): F A♭ B♭ C E♭");
    QTest::newRow("Pentatonic Minor (rock scale) in F#")
        << 6 << 9 << QStringLiteral("F♯ Pentatonic Minor (rock scale): F♯ A B C♯ E");
    QTest::newRow("Pentatonic Minor (rock scale) in G")
        << 6 << 10 << QStringLiteral("G Pentatonic Minor (rock scale): G B♭ C D F");
    QTest::newRow("Pentatonic Minor (rock scale) in G#")
        << 6 << 11 << QStringLiteral("G♯ Pentatonic Minor (rock scale): G♯ B C♯ D♯ F♯");
    QTest::newRow("Hungarian Minor in A")
        << 7 << 0 << QStringLiteral("A Hungarian Minor: A B C D♯ E F G♯");
    QTest::newRow("Hungarian Minor in A#")
        << 7 << 1 << QStringLiteral("B♭ Hungarian Minor: B♭ C D♭ E F G♭ A");
    QTest::newRow("Hungarian Minor in B")
        << 7 << 2 << QStringLiteral("B Hungarian Minor: B C♯ D E♯ F♯ G A♯");
    QTest::newRow("Hungarian Minor in C")
        << 7 << 3 << QStringLiteral("C Hungarian Minor: C D E♭ F♯ G A♭ B");
    // Another double sharp: the raised fourth above C♯ stays on F.
    QTest::newRow("Hungarian Minor in C#")
        << 7 << 4 << QStringLiteral("C♯ Hungarian Minor: C♯ D♯ E Fx G♯ A B♯");
    QTest::newRow("Hungarian Minor in D")
        << 7 << 5 << QStringLiteral("D Hungarian Minor: D E F G♯ A B♭ C♯");
    QTest::newRow("Hungarian Minor in D#")
        << 7 << 6 << QStringLiteral("E♭ Hungarian Minor: E♭ F G♭ A B♭ C♭ D");
    QTest::newRow("Hungarian Minor in E")
        << 7 << 7 << QStringLiteral("E Hungarian Minor: E F♯ G A♯ B C D♯");
    QTest::newRow("Hungarian Minor in F")
        << 7 << 8 << QStringLiteral("F Hungarian Minor: F G A♭ B C D♭ E");
    QTest::newRow("Hungarian Minor in F#")
        << 7 << 9 << QStringLiteral("F♯ Hungarian Minor: F♯ G♯ A B♯ C♯ D E♯");
    QTest::newRow("Hungarian Minor in G")
        << 7 << 10 << QStringLiteral("G Hungarian Minor: G A B♭ C♯ D E♭ F♯");
    QTest::newRow("Hungarian Minor in G#")
        << 7 << 11 << QStringLiteral("A♭ Hungarian Minor: A♭ B♭ C♭ D E♭ F♭ G");
    QTest::newRow("Dorian mode in A") << 8 << 0 << QStringLiteral("A Dorian mode: A B C D E F♯ G");
    QTest::newRow("Dorian mode in A#")
        << 8 << 1 << QStringLiteral("B♭ Dorian mode: B♭ C D♭ E♭ F G A♭");
    QTest::newRow("Dorian mode in B")
        << 8 << 2 << QStringLiteral("B Dorian mode: B C♯ D E F♯ G♯ A");
    QTest::newRow("Dorian mode in C") << 8 << 3 << QStringLiteral("C Dorian mode: C D E♭ F G A B♭");
    QTest::newRow("Dorian mode in C#")
        << 8 << 4 << QStringLiteral("C♯ Dorian mode: C♯ D♯ E F♯ G♯ A♯ B");
    QTest::newRow("Dorian mode in D") << 8 << 5 << QStringLiteral("D Dorian mode: D E F G A B C");
    QTest::newRow("Dorian mode in D#")
        << 8 << 6 << QStringLiteral("E♭ Dorian mode: E♭ F G♭ A♭ B♭ C D♭");
    QTest::newRow("Dorian mode in E") << 8 << 7 << QStringLiteral("E Dorian mode: E F♯ G A B C♯ D");
    QTest::newRow("Dorian mode in F")
        << 8 << 8 << QStringLiteral("F Dorian mode: F G A♭ B♭ C D E♭");
    QTest::newRow("Dorian mode in F#")
        << 8 << 9 << QStringLiteral("F♯ Dorian mode: F♯ G♯ A B C♯ D♯ E");
    QTest::newRow("Dorian mode in G") << 8 << 10 << QStringLiteral("G Dorian mode: G A B♭ C D E F");
    QTest::newRow("Dorian mode in G#")
        << 8 << 11 << QStringLiteral("G♯ Dorian mode: G♯ A♯ B C♯ D♯ E♯ F♯");
    QTest::newRow("Phrygian mode in A")
        << 9 << 0 << QStringLiteral("A Phrygian mode: A B♭ C D E F G");
    // Phrygian in key 1 starts on A♯ and gives E♯ rather than F, since each degree keeps its own
    // letter.
    QTest::newRow("Phrygian mode in A#")
        << 9 << 1 << QStringLiteral("A♯ Phrygian mode: A♯ B C♯ D♯ E♯ F♯ G♯");
    QTest::newRow("Phrygian mode in B")
        << 9 << 2 << QStringLiteral("B Phrygian mode: B C D E F♯ G A");
    QTest::newRow("Phrygian mode in C")
        << 9 << 3 << QStringLiteral("C Phrygian mode: C D♭ E♭ F G A♭ B♭");
    QTest::newRow("Phrygian mode in C#")
        << 9 << 4 << QStringLiteral("C♯ Phrygian mode: C♯ D E F♯ G♯ A B");
    QTest::newRow("Phrygian mode in D")
        << 9 << 5 << QStringLiteral("D Phrygian mode: D E♭ F G A B♭ C");
    QTest::newRow("Phrygian mode in D#")
        << 9 << 6 << QStringLiteral("D♯ Phrygian mode: D♯ E F♯ G♯ A♯ B C♯");
    QTest::newRow("Phrygian mode in E")
        << 9 << 7 << QStringLiteral("E Phrygian mode: E F G A B C D");
    QTest::newRow("Phrygian mode in F")
        << 9 << 8 << QStringLiteral("F Phrygian mode: F G♭ A♭ B♭ C D♭ E♭");
    QTest::newRow("Phrygian mode in F#")
        << 9 << 9 << QStringLiteral("F♯ Phrygian mode: F♯ G A B C♯ D E");
    QTest::newRow("Phrygian mode in G")
        << 9 << 10 << QStringLiteral("G Phrygian mode: G A♭ B♭ C D E♭ F");
    QTest::newRow("Phrygian mode in G#")
        << 9 << 11 << QStringLiteral("G♯ Phrygian mode: G♯ A B C♯ D♯ E F♯");
    QTest::newRow("Lydian mode in A")
        << 10 << 0 << QStringLiteral("A Lydian mode: A B C♯ D♯ E F♯ G♯");
    QTest::newRow("Lydian mode in A#")
        << 10 << 1 << QStringLiteral("B♭ Lydian mode: B♭ C D E F G A");
    QTest::newRow("Lydian mode in B")
        << 10 << 2 << QStringLiteral("B Lydian mode: B C♯ D♯ E♯ F♯ G♯ A♯");
    QTest::newRow("Lydian mode in C") << 10 << 3 << QStringLiteral("C Lydian mode: C D E F♯ G A B");
    QTest::newRow("Lydian mode in C#")
        << 10 << 4 << QStringLiteral("D♭ Lydian mode: D♭ E♭ F G A♭ B♭ C");
    QTest::newRow("Lydian mode in D")
        << 10 << 5 << QStringLiteral("D Lydian mode: D E F♯ G♯ A B C♯");
    QTest::newRow("Lydian mode in D#")
        << 10 << 6 << QStringLiteral("E♭ Lydian mode: E♭ F G A B♭ C D");
    QTest::newRow("Lydian mode in E")
        << 10 << 7 << QStringLiteral("E Lydian mode: E F♯ G♯ A♯ B C♯ D♯");
    QTest::newRow("Lydian mode in F") << 10 << 8 << QStringLiteral("F Lydian mode: F G A B C D E");
    QTest::newRow("Lydian mode in F#")
        << 10 << 9 << QStringLiteral("G♭ Lydian mode: G♭ A♭ B♭ C D♭ E♭ F");
    QTest::newRow("Lydian mode in G")
        << 10 << 10 << QStringLiteral("G Lydian mode: G A B C♯ D E F♯");
    QTest::newRow("Lydian mode in G#")
        << 10 << 11 << QStringLiteral("A♭ Lydian mode: A♭ B♭ C D E♭ F G");
    QTest::newRow("Mixolydian mode in A")
        << 11 << 0 << QStringLiteral("A Mixolydian mode: A B C♯ D E F♯ G");
    QTest::newRow("Mixolydian mode in A#")
        << 11 << 1 << QStringLiteral("B♭ Mixolydian mode: B♭ C D E♭ F G A♭");
    QTest::newRow("Mixolydian mode in B")
        << 11 << 2 << QStringLiteral("B Mixolydian mode: B C♯ D♯ E F♯ G♯ A");
    QTest::newRow("Mixolydian mode in C")
        << 11 << 3 << QStringLiteral("C Mixolydian mode: C D E F G A B♭");
    QTest::newRow("Mixolydian mode in C#")
        << 11 << 4 << QStringLiteral("C♯ Mixolydian mode: C♯ D♯ E♯ F♯ G♯ A♯ B");
    QTest::newRow("Mixolydian mode in D")
        << 11 << 5 << QStringLiteral("D Mixolydian mode: D E F♯ G A B C");
    QTest::newRow("Mixolydian mode in D#")
        << 11 << 6 << QStringLiteral("E♭ Mixolydian mode: E♭ F G A♭ B♭ C D♭");
    QTest::newRow("Mixolydian mode in E")
        << 11 << 7 << QStringLiteral("E Mixolydian mode: E F♯ G♯ A B C♯ D");
    QTest::newRow("Mixolydian mode in F")
        << 11 << 8 << QStringLiteral("F Mixolydian mode: F G A B♭ C D E♭");
    QTest::newRow("Mixolydian mode in F#")
        << 11 << 9 << QStringLiteral("F♯ Mixolydian mode: F♯ G♯ A♯ B C♯ D♯ E");
    QTest::newRow("Mixolydian mode in G")
        << 11 << 10 << QStringLiteral("G Mixolydian mode: G A B C D E F");
    QTest::newRow("Mixolydian mode in G#")
        << 11 << 11 << QStringLiteral("A♭ Mixolydian mode: A♭ B♭ C D♭ E♭ F G♭");
    QTest::newRow("Locrian mode in A")
        << 12 << 0 << QStringLiteral("A Locrian mode: A B♭ C D E♭ F G");
    QTest::newRow("Locrian mode in A#")
        << 12 << 1 << QStringLiteral("A♯ Locrian mode: A♯ B C♯ D♯ E F♯ G♯");
    QTest::newRow("Locrian mode in B")
        << 12 << 2 << QStringLiteral("B Locrian mode: B C D E F G A");
    QTest::newRow("Locrian mode in C")
        << 12 << 3 << QStringLiteral("C Locrian mode: C D♭ E♭ F G♭ A♭ B♭");
    QTest::newRow("Locrian mode in C#")
        << 12 << 4 << QStringLiteral("C♯ Locrian mode: C♯ D E F♯ G A B");
    QTest::newRow("Locrian mode in D")
        << 12 << 5 << QStringLiteral("D Locrian mode: D E♭ F G A♭ B♭ C");
    QTest::newRow("Locrian mode in D#")
        << 12 << 6 << QStringLiteral("D♯ Locrian mode: D♯ E F♯ G♯ A B C♯");
    QTest::newRow("Locrian mode in E")
        << 12 << 7 << QStringLiteral("E Locrian mode: E F G A B♭ C D");
    QTest::newRow("Locrian mode in F")
        << 12 << 8 << QStringLiteral("F Locrian mode: F G♭ A♭ B♭ C♭ D♭ E♭");
    QTest::newRow("Locrian mode in F#")
        << 12 << 9 << QStringLiteral("F♯ Locrian mode: F♯ G A B C D E");
    QTest::newRow("Locrian mode in G")
        << 12 << 10 << QStringLiteral("G Locrian mode: G A♭ B♭ C D♭ E♭ F");
    QTest::newRow("Locrian mode in G#")
        << 12 << 11 << QStringLiteral("G♯ Locrian mode: G♯ A B C♯ D E F♯");
    // Eight notes on seven letters, so one letter is used twice; here F and F♯ both sit on F.
    QTest::newRow("Diminished scale in A")
        << 13 << 0 << QStringLiteral("A Diminished scale: A B C D E♭ F F♯ G♯");
    QTest::newRow("Diminished scale in A#")
        << 13 << 1 << QStringLiteral("B♭ Diminished scale: B♭ C D♭ E♭ F♭ G♭ G A");
    QTest::newRow("Diminished scale in B")
        << 13 << 2 << QStringLiteral("B Diminished scale: B C♯ D E F G G♯ A♯");
    QTest::newRow("Diminished scale in C")
        << 13 << 3 << QStringLiteral("C Diminished scale: C D E♭ F G♭ A♭ A B");
    QTest::newRow("Diminished scale in C#")
        << 13 << 4 << QStringLiteral("C♯ Diminished scale: C♯ D♯ E F♯ G A A♯ B♯");
    QTest::newRow("Diminished scale in D")
        << 13 << 5 << QStringLiteral("D Diminished scale: D E F G A♭ B♭ B C♯");
    // B♭♭ is a double flat written with two flat signs, while double sharps use x; both texts must
    // appear exactly as listed.
    QTest::newRow("Diminished scale in D#")
        << 13 << 6 << QStringLiteral("E♭ Diminished scale: E♭ F G♭ A♭ B♭♭ C♭ C D");
    QTest::newRow("Diminished scale in E")
        << 13 << 7 << QStringLiteral("E Diminished scale: E F♯ G A B♭ C C♯ D♯");
    QTest::newRow("Diminished scale in F")
        << 13 << 8 << QStringLiteral("F Diminished scale: F G A♭ B♭ C♭ D♭ D E");
    QTest::newRow("Diminished scale in F#")
        << 13 << 9 << QStringLiteral("F♯ Diminished scale: F♯ G♯ A B C D D♯ E♯");
    QTest::newRow("Diminished scale in G")
        << 13 << 10 << QStringLiteral("G Diminished scale: G A B♭ C D♭ E♭ E F♯");
    QTest::newRow("Diminished scale in G#")
        << 13 << 11 << QStringLiteral("G♯ Diminished scale: G♯ A♯ B C♯ D E E♯ Fx");
    // Enigmatic rows reach Fx, Gx and Cx as well as double flats, so alterations of ±2 are
    // expected in ordinary output.
    QTest::newRow("Enigmatic scale in A")
        << 14 << 0 << QStringLiteral("A Enigmatic scale: A B♭ C♯ D♯ E♯ Fx G♯");
    QTest::newRow("Enigmatic scale in A#")
        << 14 << 1 << QStringLiteral("B♭ Enigmatic scale: B♭ C♭ D E F♯ G♯ A");
    QTest::newRow("Enigmatic scale in B")
        << 14 << 2 << QStringLiteral("B Enigmatic scale: B C D♯ E♯ Fx Gx A♯");
    QTest::newRow("Enigmatic scale in C")
        << 14 << 3 << QStringLiteral("C Enigmatic scale: C D♭ E F♯ G♯ A♯ B");
    QTest::newRow("Enigmatic scale in C#")
        << 14 << 4 << QStringLiteral("D♭ Enigmatic scale: D♭ E♭♭ F G A B C");
    QTest::newRow("Enigmatic scale in D")
        << 14 << 5 << QStringLiteral("D Enigmatic scale: D E♭ F♯ G♯ A♯ B♯ C♯");
    QTest::newRow("Enigmatic scale in D#")
        << 14 << 6 << QStringLiteral("E♭ Enigmatic scale: E♭ F♭ G A B C♯ D");
    QTest::newRow("Enigmatic scale in E")
        << 14 << 7 << QStringLiteral("E Enigmatic scale: E F G♯ A♯ B♯ Cx D♯");
    QTest::newRow("Enigmatic scale in F")
        << 14 << 8 << QStringLiteral("F Enigmatic scale: F G♭ A B C♯ D♯ E");
    // Key 9 starts on G♭ here, and the second degree becomes A♭♭ because it must sit on letter A.
    QTest::newRow("Enigmatic scale in F#")
        << 14 << 9 << QStringLiteral("G♭ Enigmatic scale: G♭ A♭♭ B♭ C D E F");
    QTest::newRow("Enigmatic scale in G")
        << 14 << 10 << QStringLiteral("G Enigmatic scale: G A♭ B C♯ D♯ E♯ F♯");
    QTest::newRow("Enigmatic scale in G#")
        << 14 << 11 << QStringLiteral("A♭ Enigmatic scale: A♭ B♭♭ C D E F♯ G");
}

// Runs once per row of the table above, calling spelledScaleLine with that row's scale and key.
void TestSpelling::spellsEveryScaleInEveryKey()
{
    QFETCH(int, scale);
    QFETCH(int, key);
    QFETCH(QString, line);
    // The whole line is compared, so any change to a scale's name or to how the tonic is chosen
    // breaks these rows just as a wrong note does.
    QCOMPARE(qtext(spelledScaleLine(scale, key)), line);
}

// Covers every pair of scale index and key index and checks that each spelling is consistent with
// its formula, its pitch classes and the letter rules, using the row text as the failure message.
void TestSpelling::everySpellingHasOneLetterPerDegreeOnTheScalesPitches()
{
    for (int scale = 0; scale < scaleCount; ++scale) {
        for (int key = 0; key < pitchClassCount; ++key) {
            // The row label names the scale from scaleNames and the key from pitchToNote, so a
            // failure message says, for example, which scale in which key broke.
            const QString row = QStringLiteral("%1 in %2")
                                    .arg(QLatin1String(scaleNames[std::size_t(scale)]))
                                    .arg(QString::fromStdString(pitchToNote(key)));
            // spellScale returns the notes and their pitches; scaleFormula returns the degree
            // numbers that decide the letters.
            const SpelledScale spelled = spellScale(scale, key);
            const ScaleFormula formula = scaleFormula(scale);
            // Every valid pair must yield as many notes as its formula has degrees, and at least
            // one; a size of 0 is reserved for input outside the lists.
            QVERIFY2(spelled.size == formula.size && spelled.size > 0, qPrintable(row));

            // The key is named for a natural letter when it has one, and is never B#, Cb,
            // E# or Fb.
            const int keyLetterPitch = naturalPitches[std::size_t(spelled.key.letter)];
            // Adding 12 keeps the sum non-negative before the modulus. For key 11 spelled A♭,
            // letter A has pitch 0 and alteration -1, so (0 - 1 + 12) % 12 gives 11.
            QVERIFY2((keyLetterPitch + spelled.key.alteration + 12) % 12 == key, qPrintable(row));
            // The tonic itself may be sharpened or flattened once at most; only later degrees may
            // use double signs.
            QVERIFY2(std::abs(spelled.key.alteration) <= 1, qPrintable(row));
            // A key is black when no natural letter has its pitch class, as with index 1 (A♯/B♭).
            const bool black = std::find(naturalPitches.begin(), naturalPitches.end(), key)
                == naturalPitches.end();
            // Natural keys must carry no sign and black keys exactly one. Together with the check
            // just above, this keeps C from being named B♯ and E from being named F♭.
            QVERIFY2(black == (spelled.key.alteration != 0), qPrintable(row));

            // The mask holds one entry per pitch class with 1 where the scale sounds. Its count of
            // ones must equal the number of notes, so two degrees can never land on one pitch
            // class.
            const ScaleMask placed = scalePitchClasses(scale, key);
            int inMask = 0;
            for (const int bit : placed)
                inMask += bit;
            QVERIFY2(inMask == spelled.size, qPrintable(row));
            // notes and pitches are parallel arrays indexed by degree position, and both are
            // filled up to size.
            for (int i = 0; i < spelled.size; ++i) {
                const SpelledNote note = spelled.notes[std::size_t(i)];
                const int pitch = spelled.pitches[std::size_t(i)];
                // Degree n on the letter n - 1 steps above the key's.
                QVERIFY2(note.letter
                        == (spelled.key.letter + formula.degrees[std::size_t(i)].number - 1) % 7,
                    qPrintable(row));
                // The written note sounds the degree's pitch, which is in the scale.
                QVERIFY2(
                    (naturalPitches[std::size_t(note.letter)] + note.alteration + 24) % 12 == pitch,
                    qPrintable(row));
                // The sounded pitch must be one the mask marks, so a spelling cannot drift onto a
                // pitch outside the scale.
                QVERIFY2(placed[std::size_t(pitch)] == 1, qPrintable(row));
                // indexOfPitch must lead back to the same position, which also holds only while no
                // two positions share a pitch.
                QVERIFY2(spelled.indexOfPitch(pitch) == i, qPrintable(row));
                // Anything beyond a double sharp or double flat has no written form in the texts
                // tested below.
                QVERIFY2(std::abs(note.alteration) <= 2, qPrintable(row));
            }
        }
    }
}

// Letters count from A as 0, so 1 is B, 2 is C and 5 is F. Alterations run from -2 to +2.
void TestSpelling::notesAndDegreesAreWrittenAndSpoken_data()
{
    QTest::addColumn<int>("letter");
    QTest::addColumn<int>("alteration");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("degree");
    QTest::addColumn<QString>("spokenDegree");
    QTest::newRow("natural") << 2 << 0 << QStringLiteral("C") << QStringLiteral("C") << 3
                             << QStringLiteral("3") << QStringLiteral("3");
    QTest::newRow("flat") << 1 << -1 << QStringLiteral("B♭") << QStringLiteral("B flat") << 2
                          << QStringLiteral("♭2") << QStringLiteral("flat 2");
    QTest::newRow("sharp") << 5 << 1 << QStringLiteral("F♯") << QStringLiteral("F sharp") << 6
                           << QStringLiteral("♯6") << QStringLiteral("sharp 6");
    // In note text the double sharp is written x, but in degree text it is two sharp signs, so
    // "Fx" and "♯♯6" come from the same alteration 2.
    QTest::newRow("double sharp") << 5 << 2 << QStringLiteral("Fx")
                                  << QStringLiteral("F double sharp") << 6 << QStringLiteral("♯♯6")
                                  << QStringLiteral("double sharp 6");
    // Both double flats are written with two flat signs, in note text and degree text alike; the
    // spoken forms spell out "double flat".
    QTest::newRow("double flat") << 1 << -2 << QStringLiteral("B♭♭")
                                 << QStringLiteral("B double flat") << 2 << QStringLiteral("♭♭2")
                                 << QStringLiteral("double flat 2");
}

// QTEST compares each value with the named column of the current row, so the four texts are
// checked one by one.
void TestSpelling::notesAndDegreesAreWrittenAndSpoken()
{
    QFETCH(int, letter);
    QFETCH(int, alteration);
    // Aggregate order is letter then alteration; swapping the fields would still compile, because
    // both are int.
    const SpelledNote note { letter, alteration };
    QFETCH(int, number);
    // The degree borrows the note's alteration, so row "flat" checks both B♭ and ♭2 with
    // alteration -1.
    const ScaleDegree degree { number, alteration };
    QTEST(qtext(noteText(note)), "written");
    QTEST(qtext(spokenNote(note)), "spoken");
    QTEST(qtext(degreeText(degree)), "degree");
    QTEST(qtext(spokenDegree(degree)), "spokenDegree");
}

void TestSpelling::nothingIsSpelledOutsideTheLists()
{
    // scaleCount is the first scale index past the end, so asking for it must yield an empty
    // spelling.
    QCOMPARE(spellScale(scaleCount, 0).size, 0);
    QCOMPARE(spellScale(-1, 0).size, 0);
    // Key 12 is one past the last pitch class, since keys run from 0 to 11.
    QCOMPARE(spellScale(0, 12).size, 0);
    QCOMPARE(spellScale(0, -1).size, 0);
    // The text form of an out-of-range scale is an empty string, not a line holding only a tonic
    // or a colon.
    QVERIFY(spelledScaleLine(scaleCount, 3).empty());
}

// Builds main without creating a QApplication, which is enough here because every test calls plain
// functions. Including the generated .moc is needed because the Q_OBJECT class is declared in this
// .cpp.
QTEST_APPLESS_MAIN(TestSpelling)
#include "tst_spelling.moc"
