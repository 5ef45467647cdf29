// What a place on the neck sounds: in every preset, every position against the pitch class its
// marker carries; the octaves by hand; and the capo, which silences the frets behind it and
// makes the open strings sound at its fret.

#include "SoundingPitch.h"

#include <QtTest>

namespace {

QString presetName(const TuningPreset &preset)
{
    // Takes exactly name.size() characters from the name's data.
    return QString::fromLatin1(preset.name.data(), qsizetype(preset.name.size()));
}

// The pitch class a neck marker carries after retuning its string to `openPitch`: its standard
// pitch moved by the string's offset, that is the open pitch plus the fret.
int markerPitch(int openPitch, int fret)
{
    // Open D (5) at fret 9 gives 14 % 12 = 2, which is B.
    return (openPitch + fret) % pitchClassCount;
}

} // namespace

class TestSoundingPitch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPositionSoundsItsMarkersPitch_data();
    void everyPositionSoundsItsMarkersPitch();
    void standardTuningSoundsItsOctaves_data();
    void standardTuningSoundsItsOctaves();
    void capoDecidesWhatSounds_data();
    void capoDecidesWhatSounds();
    void everyCapoKeepsThePitchClassesOfTheFretsAboveIt();
    void capoInAnOpenTuning_data();
    void capoInAnOpenTuning();
    void theNeckReachesTheFretsFromTheCapoUp_data();
    void theNeckReachesTheFretsFromTheCapoUp();
    void offTheNeckNothingSounds_data();
    void offTheNeckNothingSounds();
};

void TestSoundingPitch::everyPositionSoundsItsMarkersPitch_data()
{
    QTest::addColumn<int>("preset");
    for (std::size_t preset = 0; preset < tuningPresets.size(); ++preset)
        QTest::newRow(qPrintable(presetName(tuningPresets[preset]))) << int(preset);
}

// All 138 positions: the pitch class sounded is the one the marker shows, and a fret sounds a
// semitone above the one below it.
void TestSoundingPitch::everyPositionSoundsItsMarkersPitch()
{
    QFETCH(int, preset);
    const TuningPreset &named = tuningPresets[std::size_t(preset)];
    // A preset carries no capo, so every fret sounds in this test.
    const NeckTuning tuning = presetTuning(named);
    QCOMPARE(tuning.capo, 0);
    int positions = 0;
    // In this file strings count from low E as 0 up to high E as 5, the reverse of the chord
    // codes' order.
    for (int string = 0; string < guitarStringCount; ++string) {
        const int openPitch = noteToPitch(named.notes[std::size_t(string)]);
        // Frets run from 0 to highestFret inclusive, 23 per string, which gives 6 × 23 = 138
        // positions.
        for (int fret = 0; fret <= highestFret; ++fret) {
            const QString where = QStringLiteral("string %1 fret %2").arg(string).arg(fret);
            const int midi = soundingMidi(tuning, string, fret);
            QVERIFY2(midi > 0, qPrintable(where));
            QVERIFY2(midiPitchClass(midi) == markerPitch(openPitch, fret), qPrintable(where));
            QVERIFY2(soundingPitchClass(tuning, string, fret) == markerPitch(openPitch, fret),
                qPrintable(where));
            // Each fret must sound exactly one semitone above the fret below it, which catches an
            // octave slip that the pitch-class checks alone would miss.
            if (fret > 0)
                QVERIFY2(midi == soundingMidi(tuning, string, fret - 1) + 1, qPrintable(where));
            ++positions;
        }
    }
    QCOMPARE(positions, 138);
}

void TestSoundingPitch::standardTuningSoundsItsOctaves_data()
{
    QTest::addColumn<int>("string");
    QTest::addColumn<int>("fret");
    QTest::addColumn<int>("midi");
    // Open low E is MIDI 40 and open A is 45. The B string open is 59, so fret 1 gives 60, and
    // high E open is 64, so fret 22 gives 64 + 22 = 86.
    QTest::newRow("low E open: E2") << 0 << 0 << 40;
    QTest::newRow("A open: A2") << 1 << 0 << 45;
    QTest::newRow("B fret 1: C4") << 4 << 1 << 60;
    QTest::newRow("high E open: E4") << 5 << 0 << 64;
    QTest::newRow("high E fret 22: D6") << 5 << 22 << 86;
}

void TestSoundingPitch::standardTuningSoundsItsOctaves()
{
    QFETCH(int, string);
    QFETCH(int, fret);
    QFETCH(int, midi);
    QCOMPARE(soundingMidi(standardNeckTuning, string, fret), midi);
    // The standard preset must sound exactly like standardNeckTuning.
    QCOMPARE(soundingMidi(presetTuning(tuningPresets[standardTuningPreset]), string, fret), midi);
}

void TestSoundingPitch::capoDecidesWhatSounds_data()
{
    QTest::addColumn<int>("capo");
    QTest::addColumn<int>("string");
    QTest::addColumn<int>("fret");
    QTest::addColumn<int>("midi");
    // Capo 2 lifts open low E from 40 to 42. Frets behind the capo give -1, the capo's own fret
    // sounds like the open string, and higher frets are unchanged.
    QTest::newRow("capo 2, open low E sounds F#2") << 2 << 0 << 0 << 42;
    QTest::newRow("capo 2, fret 1 is behind it") << 2 << 0 << 1 << -1;
    QTest::newRow("capo 2, fret 2 sounds as the open string") << 2 << 0 << 2 << 42;
    QTest::newRow("capo 2, fret 5 as without it") << 2 << 0 << 5 << 45;
    QTest::newRow("capo 7, open high E sounds B4") << 7 << 5 << 0 << 71;
    QTest::newRow("capo 7, fret 6 is behind it") << 7 << 5 << 6 << -1;
    QTest::newRow("capo 7, fret 22 as without it") << 7 << 5 << 22 << 86;
    QTest::newRow("no capo, fret 1 sounds") << 0 << 0 << 1 << 41;
}

void TestSoundingPitch::capoDecidesWhatSounds()
{
    QFETCH(int, capo);
    QFETCH(int, string);
    QFETCH(int, fret);
    QFETCH(int, midi);
    NeckTuning tuning = standardNeckTuning;
    tuning.capo = capo;
    QCOMPARE(soundingMidi(tuning, string, fret), midi);
    // soundingFret is non-negative exactly when the position sounds.
    QCOMPARE(soundingFret(tuning, fret) >= 0, midi >= 0);
}

void TestSoundingPitch::everyCapoKeepsThePitchClassesOfTheFretsAboveIt()
{
    for (const TuningPreset &preset : tuningPresets) {
        // Every preset and every string is checked with each capo from 1 to 12.
        for (int capo = 1; capo <= 12; ++capo) {
            NeckTuning tuning = presetTuning(preset);
            tuning.capo = capo;
            for (int string = 0; string < guitarStringCount; ++string) {
                const int openPitch = noteToPitch(preset.notes[std::size_t(string)]);
                const QString where = QStringLiteral("%1, capo %2, string %3")
                                          .arg(presetName(preset))
                                          .arg(capo)
                                          .arg(string);
                // An open string sounds the pitch class of the capo's fret.
                QVERIFY2(soundingPitchClass(tuning, string, 0) == markerPitch(openPitch, capo),
                    qPrintable(where));
                for (int fret = 1; fret <= highestFret; ++fret) {
                    // A fret below the capo is silent. A fret at or above it keeps its uncapoed
                    // pitch class, so fret == capo matches the open string.
                    const int expected = fret < capo ? -1 : markerPitch(openPitch, fret);
                    QVERIFY2(soundingPitchClass(tuning, string, fret) == expected,
                        qPrintable(where + QStringLiteral(", fret %1").arg(fret)));
                }
            }
        }
    }
}

void TestSoundingPitch::capoInAnOpenTuning_data()
{
    QTest::addColumn<int>("capo");
    QTest::addColumn<int>("string");
    QTest::addColumn<int>("fret");
    QTest::addColumn<int>("midi");
    // Open G, D G D G B D: the low D string sounds D2, its G string G2.
    QTest::newRow("no capo, open low D sounds D2") << 0 << 0 << 0 << 38;
    // D2 is 38, so capo 2 gives 40. The G string is G2, 43, so capo 5 gives 48 and fret 7 gives
    // 50. High D is D4, 62, so capo 8 gives 70 and fret 22 gives 84.
    QTest::newRow("capo 2, open low D sounds E2") << 2 << 0 << 0 << 40;
    QTest::newRow("capo 2, fret 1 is behind it") << 2 << 0 << 1 << -1;
    QTest::newRow("capo 2, fret 2 sounds as the open string") << 2 << 0 << 2 << 40;
    QTest::newRow("capo 5, open G string sounds C3") << 5 << 1 << 0 << 48;
    QTest::newRow("capo 5, G string fret 4 is behind it") << 5 << 1 << 4 << -1;
    QTest::newRow("capo 5, G string fret 7 as without it") << 5 << 1 << 7 << 50;
    QTest::newRow("capo 8, open high D sounds A#4") << 8 << 5 << 0 << 70;
    QTest::newRow("capo 8, high D fret 22 as without it") << 8 << 5 << 22 << 84;
}

void TestSoundingPitch::capoInAnOpenTuning()
{
    QFETCH(int, capo);
    QFETCH(int, string);
    QFETCH(int, fret);
    QFETCH(int, midi);
    // Index 5 is checked to be Open G, so a reordered preset list fails here rather than through
    // wrong numbers.
    const TuningPreset &openG = tuningPresets[5];
    QCOMPARE(presetName(openG), QStringLiteral("Open G"));
    NeckTuning tuning = presetTuning(openG);
    tuning.capo = capo;
    QCOMPARE(soundingMidi(tuning, string, fret), midi);
    // Silent positions give -1 as a pitch class too; any other position gives the pitch class of
    // its MIDI number.
    QCOMPARE(soundingPitchClass(tuning, string, fret), midi < 0 ? -1 : midiPitchClass(midi));
}

void TestSoundingPitch::theNeckReachesTheFretsFromTheCapoUp_data()
{
    QTest::addColumn<int>("capo");
    QTest::addColumn<int>("fret");
    QTest::addColumn<bool>("reachable");
    // In every row the fret is reachable exactly when capo ≤ fret ≤ 22. With a capo, the open
    // string is therefore not reachable even though it sounds.
    QTest::newRow("no capo, open") << 0 << 0 << true;
    QTest::newRow("no capo, fret 22") << 0 << 22 << true;
    QTest::newRow("capo 2, open: behind it, though it sounds the capo's fret") << 2 << 0 << false;
    QTest::newRow("capo 2, fret 1") << 2 << 1 << false;
    QTest::newRow("capo 2, fret 2: at the capo") << 2 << 2 << true;
    QTest::newRow("capo 8, fret 7") << 8 << 7 << false;
    QTest::newRow("capo 8, fret 8") << 8 << 8 << true;
    QTest::newRow("capo 8, fret 22") << 8 << 22 << true;
    QTest::newRow("off the neck") << 0 << 23 << false;
}

void TestSoundingPitch::theNeckReachesTheFretsFromTheCapoUp()
{
    QFETCH(int, capo);
    QFETCH(int, fret);
    QFETCH(bool, reachable);
    NeckTuning tuning = standardNeckTuning;
    tuning.capo = capo;
    QCOMPARE(reachableFret(tuning, fret), reachable);
}

void TestSoundingPitch::offTheNeckNothingSounds_data()
{
    QTest::addColumn<int>("string");
    QTest::addColumn<int>("fret");
    // Each row puts one coordinate just past one end of the neck.
    QTest::newRow("fret 23") << 0 << 23;
    QTest::newRow("fret -1") << 0 << -1;
    QTest::newRow("string 6") << 6 << 0;
    QTest::newRow("string -1") << -1 << 0;
}

void TestSoundingPitch::offTheNeckNothingSounds()
{
    QFETCH(int, string);
    QFETCH(int, fret);
    QCOMPARE(soundingMidi(standardNeckTuning, string, fret), -1);
    QCOMPARE(soundingPitchClass(standardNeckTuning, string, fret), -1);
}

QTEST_APPLESS_MAIN(TestSoundingPitch)
#include "tst_soundingpitch.moc"
