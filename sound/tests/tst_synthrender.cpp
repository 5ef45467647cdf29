// The synthesizer rendering offline, with no audio driver: what each play sounds, checked by
// the pitches in the rendered samples.

#include "ChordNotes.h"
#include "PitchCheck.h"
#include "ScaleRun.h"
#include "SoundPlayer.h"
#include "SynthEngine.h"

#include <QtTest>

using Notes = std::vector<int>;

namespace {

constexpr int rate = SynthEngine::sampleRate;
constexpr int A = 0, C = 3, D = 5, Ds = 6, E = 7;
constexpr int major = 0, minor = 1, major7th = 3, diminished = 13, thirteenth = 16;
constexpr int majorScale = 0, bluesScale = 2, pentatonicMinor = 6;

qsizetype frames(int ms)
{
    // Widened before multiplying so that rate * ms cannot overflow int; integer division drops any
    // part of a frame.
    return qsizetype(rate) * ms / 1000;
}

// Energies over the samples from `fromMs` to `toMs`.
std::vector<double> energiesBetween(const std::vector<float> &samples, int fromMs, int toMs)
{
    // The window must lie inside the rendered samples; each test renders at least up to the
    // window's end.
    return noteEnergies(std::span(samples).subspan(frames(fromMs), frames(toMs - fromMs)), rate);
}

} // namespace

class TestSynthRender : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void strummedChordSoundsItsNotes_data();
    void strummedChordSoundsItsNotes();
    void chordCheckRejectsAnotherChord_data();
    void chordCheckRejectsAnotherChord();
    void strumRunsFromTheLowStringUp();
    void scaleRunSoundsEachNoteInTurn_data();
    void scaleRunSoundsEachNoteInTurn();
    void singleNoteSoundsItsPitch_data();
    void singleNoteSoundsItsPitch();
    void newPlayEndsTheOneBefore();

private:
    std::vector<float> strum(const Notes &notes, int ms);

    std::unique_ptr<SynthEngine> m_engine;
};

void TestSynthRender::init()
{
    SynthSetup offline;
    // With no audio drivers the engine renders to samples only, which the check on hasAudioOutput
    // confirms.
    offline.audioDrivers.clear();
    std::string failure;
    m_engine = SynthEngine::create(offline, failure);
    QVERIFY2(m_engine, failure.c_str());
    QVERIFY(!m_engine->hasAudioOutput());
}

void TestSynthRender::cleanup()
{
    m_engine.reset();
}

std::vector<float> TestSynthRender::strum(const Notes &notes, int ms)
{
    // The same note spacing and ring time the player uses for a strum, so the render matches what
    // would be heard.
    m_engine->play(notes, SoundPlayer::strumSpacingMs, SoundPlayer::strumRingMs);
    return m_engine->render(static_cast<int>(frames(ms)));
}

void TestSynthRender::strummedChordSoundsItsNotes_data()
{
    QTest::addColumn<Notes>("notes");
    QTest::newRow("A major 1") << chordPositionMidi(A, major, 0);
    QTest::newRow("A major 2, six strings") << chordPositionMidi(A, major, 1);
    QTest::newRow("E minor 1, six strings with open low E") << chordPositionMidi(E, minor, 0);
    QTest::newRow("C major 1") << chordPositionMidi(C, major, 0);
    // Key 2 is B, counting from A = 0.
    QTest::newRow("B major 7th 1") << chordPositionMidi(2, major7th, 0);
    QTest::newRow("D#/Eb diminished 1") << chordPositionMidi(Ds, diminished, 0);
    QTest::newRow("A 13th 3, up to fret 14") << chordPositionMidi(A, thirteenth, 2);
}

void TestSynthRender::strummedChordSoundsItsNotes()
{
    QFETCH(Notes, notes);
    QVERIFY(notes.size() >= 4);
    const auto samples = strum(notes, 1400);
    // After the last string has come in, while all ring.
    const QString mismatch = chordMismatch(energiesBetween(samples, 300, 1300), notes);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestSynthRender::chordCheckRejectsAnotherChord_data()
{
    QTest::addColumn<Notes>("played");
    QTest::addColumn<Notes>("checked");
    QTest::newRow("A major heard as A minor")
        << chordPositionMidi(A, major, 0) << chordPositionMidi(A, minor, 0);
    QTest::newRow("E minor heard as E major")
        << chordPositionMidi(E, minor, 0) << chordPositionMidi(E, major, 0);
    QTest::newRow("C major heard as A minor")
        << chordPositionMidi(C, major, 0) << chordPositionMidi(A, minor, 0);
    // Position 3 (57 61 64 69 73) is played and checked against position 1 (45 52 57 61 64), the
    // same chord an octave lower, which must not pass.
    QTest::newRow("A major an octave low")
        << chordPositionMidi(A, major, 2) << chordPositionMidi(A, major, 0);
    // A major 1 with its muted low E (40) added; the extra note must make the check fail.
    QTest::newRow("A major with its muted low E sounding")
        << Notes { 40, 45, 52, 57, 61, 64 } << chordPositionMidi(A, major, 0);
}

void TestSynthRender::chordCheckRejectsAnotherChord()
{
    QFETCH(Notes, played);
    QFETCH(Notes, checked);
    const auto samples = strum(played, 1400);
    // The played chord must pass its own check first, so the rejection below is the checked
    // chord's.
    QVERIFY(chordMismatch(energiesBetween(samples, 300, 1300), played).isEmpty());
    QVERIFY(!chordMismatch(energiesBetween(samples, 300, 1300), checked).isEmpty());
}

void TestSynthRender::strumRunsFromTheLowStringUp()
{
    // D#/Eb diminished, position 1: F#2 C3 D#3 A3, the last no overtone of those before it, so
    // its own energy shows when it comes in.
    const Notes notes = chordPositionMidi(Ds, diminished, 0);
    // Four notes, so the last string comes in after three strum spacings.
    QCOMPARE(notes.size(), 4u);
    const int last = notes.back();
    const int lastStartsMs = 3 * SoundPlayer::strumSpacingMs;
    const auto samples = strum(notes, 600);
    // Energies are indexed by MIDI note; the first window ends 20 ms before the last note starts.
    const double before = energiesBetween(samples, 0, lastStartsMs - 20)[last];
    const double after = energiesBetween(samples, lastStartsMs, lastStartsMs + 200)[last];
    // Before its start the last note's energy must be under a twentieth of its energy afterwards.
    QVERIFY2(before < after / 20,
        qPrintable(QStringLiteral("%1 before, %2 after").arg(before).arg(after)));
}

void TestSynthRender::scaleRunSoundsEachNoteInTurn_data()
{
    QTest::addColumn<Notes>("run");
    QTest::newRow("C major from C3") << scaleRunMidi(majorScale, C, 40);
    QTest::newRow("A blues from A2") << scaleRunMidi(bluesScale, A, 40);
    QTest::newRow("D minor pentatonic from drop D's D2") << scaleRunMidi(pentatonicMinor, D, 38);
}

void TestSynthRender::scaleRunSoundsEachNoteInTurn()
{
    QFETCH(Notes, run);
    const int step = SoundPlayer::scaleSpacingMs;
    m_engine->play(run, step, SoundPlayer::scaleRingMs);
    // Renders one step per note plus 500 ms for the last note.
    const auto samples = m_engine->render(static_cast<int>(frames(step * int(run.size()) + 500)));
    for (std::size_t i = 0; i < run.size(); ++i) {
        const int start = step * int(i);
        const int heard = strongestNote(energiesBetween(samples, start + 10, start + step - 10));
        QVERIFY2(heard == run[i],
            qPrintable(
                QStringLiteral("note %1: %2 heard, %3 played").arg(i).arg(heard).arg(run[i])));
    }
}

void TestSynthRender::singleNoteSoundsItsPitch_data()
{
    QTest::addColumn<int>("note");
    QTest::newRow("D2, drop D's open low string") << 38;
    QTest::newRow("E2, the open low E") << 40;
    QTest::newRow("A3") << 57;
    // 86 is the highest note on the neck, the high E at fret 22.
    QTest::newRow("D6, high E at fret 22") << 86;
}

void TestSynthRender::singleNoteSoundsItsPitch()
{
    QFETCH(int, note);
    // One note, so the spacing is zero.
    m_engine->play({ note }, 0, SoundPlayer::noteRingMs);
    const auto samples = m_engine->render(static_cast<int>(frames(1000)));
    // Starts 50 ms in, after the note's attack.
    const auto energies = energiesBetween(samples, 50, 1000);
    QCOMPARE(strongestNote(energies), note);
    QVERIFY2(
        chordMismatch(energies, { note }).isEmpty(), qPrintable(chordMismatch(energies, { note })));
}

void TestSynthRender::newPlayEndsTheOneBefore()
{
    // A major 2 rings for 500 ms; if the new play left it ringing, its notes would show in the
    // window checked below.
    strum(chordPositionMidi(A, major, 1), 500);
    // C5: no string of the chord and no overtone of one.
    constexpr int newNote = 72;
    m_engine->play({ newNote }, 0, SoundPlayer::noteRingMs);
    const auto samples = m_engine->render(static_cast<int>(frames(1000)));
    // Only the new note may be heard from 300 ms on; any sounding string of the chord fails the
    // check.
    const QString mismatch = chordMismatch(energiesBetween(samples, 300, 1000), { newNote });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_APPLESS_MAIN(TestSynthRender)
#include "tst_synthrender.moc"
