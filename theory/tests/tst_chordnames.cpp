/*
 * Qt Test cases for chord naming. Fret words are turned into sounding notes under a tuning, named,
 * and the resulting lines compared with expected names. The tests cover the order of alternative
 * names, the cap of five names, tone spelling by degree and empty input. A sweep over every stored
 * fingering checks that each one is named for its own key and type, apart from a fixed list of
 * exceptions.
 */
#include "ChordNames.h"
#include "Fingering.h"

#include <QMap>
#include <QtTest>

namespace {

// Index 5 of tuningPresets is Open G (D G D G B D) and index 4 is Open D (D A D F# A D).
const NeckTuning openG = presetTuning(tuningPresets[5]);
const NeckTuning openD = presetTuning(tuningPresets[4]);

// "x 3 2 0 1 0", low E string first, in a tuning: the notes that sound.
std::vector<int> notesOf(const NeckTuning &tuning, const QString &frets)
{
    // Strings start unplayed, so fewer than six words leave the higher strings silent.
    FrettedShape shape = unplayedShape;
    const QStringList words = frets.split(QLatin1Char(' '));
    for (qsizetype string = 0; string < words.size(); ++string) {
        // Any word other than "x" is read with toInt as a fret number, 0 meaning open.
        if (words[string] != QLatin1String("x"))
            shape[std::size_t(string)] = words[string].toInt();
    }
    return shapeNotes(tuning, shape);
}

// Converts the std::string lines to a QStringList so QCOMPARE can print differences.
QStringList linesOf(const std::vector<int> &notes)
{
    QStringList lines;
    for (const std::string &line : chordNameLines(notes))
        lines << QString::fromStdString(line);
    return lines;
}

} // namespace

class TestChordNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shapesAreNamedAsPlayersNameThem_data();
    void shapesAreNamedAsPlayersNameThem();
    void atMostFiveNamesBestFirst();
    void tonesAreSpelledByDegree_data();
    void tonesAreSpelledByDegree();
    void noNotesGiveNoLines();
    void everyStoredPositionIsNamedForItsChord();
};

void TestChordNames::shapesAreNamedAsPlayersNameThem_data()
{
    QTest::addColumn<NeckTuning>("tuning");
    QTest::addColumn<QString>("frets");
    // The first names, best first; the list may go on.
    QTest::addColumn<QStringList>("names");

    // Frets run low E string first; x is an unplayed string.
    QTest::newRow("open C") << standardNeckTuning << "x 3 2 0 1 0" << QStringList { "C (C E G)" };
    QTest::newRow("C over its third")
        << standardNeckTuning << "0 3 2 0 1 0" << QStringList { "C/E (C E G)" };
    QTest::newRow("C over its fifth")
        << standardNeckTuning << "3 3 2 0 1 0" << QStringList { "C/G (C E G)" };
    // A C E G fits both Am7 and C6; the name whose root is the bass, A, comes first.
    QTest::newRow("root in the bass before an inversion")
        << standardNeckTuning << "x 0 2 0 1 0" << QStringList { "Am7 (A C E G)", "C6/A (C E G A)" };
    QTest::newRow("an inversion before a foreign bass")
        << standardNeckTuning << "x 3 0 2 3 2"
        << QStringList { "D7/C (D F\u266f A C)", "D/C (D F\u266f A)" };
    QTest::newRow("foreign bass") << standardNeckTuning << "1 x 2 1 0 0"
                                  << QStringList { "E/F (E G\u266f B)" };
    QTest::newRow("power chord") << standardNeckTuning << "0 2 2 x x x"
                                 << QStringList { "E5 (E B)" };
    QTest::newRow("power chord over its fifth")
        << standardNeckTuning << "x 0 2 x x x" << QStringList { "A5 (A E)" };
    QTest::newRow("fifth left out")
        << standardNeckTuning << "x 3 2 3 1 x" << QStringList { "C7 (C E B\u266d)" };
    QTest::newRow("all tones before a fifth left out")
        << standardNeckTuning << "x 3 2 2 1 0"
        << QStringList { "Am/C (A C E)", "A5/C (A E)", "C6 (C E A)" };
    QTest::newRow("fifth and ninth left out of a 13th")
        << standardNeckTuning << "3 x 3 4 5 x" << QStringList { "G13 (G B F E)" };
    // The low E at fret 12 sounds an octave above the open string, above the open A, so A is the
    // bass and the chord is Am, not Am/E.
    QTest::newRow("bass is the lowest pitch, not the lowest string")
        << standardNeckTuning << "12 0 2 2 1 0" << QStringList { "Am (A C E)" };
    QTest::newRow("minor seventh flat five")
        << standardNeckTuning << "x 2 3 2 3 x" << QStringList { "Bm7\u266d5 (B D F A)" };
    QTest::newRow("sus2") << standardNeckTuning << "x x 0 2 3 0" << QStringList { "Dsus2 (D E A)" };
    QTest::newRow("add9") << standardNeckTuning << "x 3 2 0 3 0"
                          << QStringList { "Cadd9 (C E G D)" };
    QTest::newRow("dominant seventh")
        << standardNeckTuning << "x 1 3 1 3 1" << QStringList { "B\u266d7 (B\u266d D F A\u266d)" };
    QTest::newRow("diminished seventh, root in the bass")
        << standardNeckTuning << "x x 1 2 1 2"
        << QStringList { "E\u266ddim7 (E\u266d G\u266d B\u266d\u266d D\u266d\u266d)" };
    QTest::newRow("one note on two strings")
        << standardNeckTuning << "0 x x x x 0" << QStringList { "E (one note)" };
    QTest::newRow("no match") << standardNeckTuning << "x 3 4 x x x"
                              << QStringList { "No common name (C F\u266f)" };
    // Open strings sound D G D G B D; the lowest is D, hence G over D.
    QTest::newRow("open G tuning") << openG << "0 0 0 0 0 0" << QStringList { "G/D (G B D)" };
    // A barre at 5 raises each string five semitones, D to G, G to C, B to E, giving G C G C E G:
    // C over G.
    QTest::newRow("open G tuning, barre at 5")
        << openG << "5 5 5 5 5 5" << QStringList { "C/G (C E G)" };
    QTest::newRow("open D tuning") << openD << "0 0 0 0 0 0" << QStringList { "D (D F\u266f A)" };
}

void TestChordNames::shapesAreNamedAsPlayersNameThem()
{
    QFETCH(NeckTuning, tuning);
    QFETCH(QString, frets);
    QFETCH(QStringList, names);

    const QStringList lines = linesOf(notesOf(tuning, frets));
    // Only the first names.size() lines are compared; mid returns fewer if fewer lines came, and
    // the comparison then fails.
    QCOMPARE(lines.mid(0, names.size()), names);
}

void TestChordNames::atMostFiveNamesBestFirst()
{
    // Four roots make the same diminished seventh, and its triads over the bass come after them:
    // more than five names fit, five are given.
    QStringList symbols;
    for (const ChordName &name : chordNamesOfNotes(notesOf(standardNeckTuning, "x x 1 2 1 2")))
        symbols << QString::fromStdString(chordSymbol(name));
    // The root-position name leads, then the other three diminished seventh roots over E♭, then a
    // triad over the bass as the fifth entry.
    QCOMPARE(symbols,
        QStringList({ "E\u266ddim7", "F\u266fdim7/E\u266d", "Adim7/E\u266d", "Cdim7/E\u266d",
            "F\u266fdim/E\u266d" }));
}

void TestChordNames::tonesAreSpelledByDegree_data()
{
    QTest::addColumn<int>("root");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("tones");

    // Roots are spelled C D♭ D E♭ E F F♯ G A♭ A B♭ B; each tone takes its degree's letter.
    QTest::newRow("D major") << 5 << ""
                             << "D F\u266f A";
    QTest::newRow("B flat 7") << 1 << "7"
                              << "B\u266d D F A\u266d";
    // Cx is C double sharp: the augmented fifth of F♯ keeps the letter C and is raised twice.
    QTest::newRow("F sharp augmented") << 9 << "aug"
                                       << "F\u266f A\u266f Cx";
    QTest::newRow("D flat minor") << 4 << "m"
                                  << "D\u266d F\u266d A\u266d";
    QTest::newRow("C diminished seventh") << 3 << "dim7"
                                          << "C E\u266d G\u266d B\u266d\u266d";
    QTest::newRow("G 13th") << 10 << "13"
                            << "G B D F A E";
    QTest::newRow("A 11th") << 0 << "11"
                            << "A C\u266f E G B D";
    QTest::newRow("E flat 6/9") << 6 << "6/9"
                                << "E\u266d G B\u266d C F";
    QTest::newRow("B major ninth") << 2 << "maj9"
                                   << "B D\u266f F\u266f A\u266f C\u266f";
}

void TestChordNames::tonesAreSpelledByDegree()
{
    QFETCH(int, root);
    QFETCH(QString, symbol);
    QFETCH(QString, tones);

    const std::string wanted = symbol.toStdString();
    // Finds the kind by its symbol text; major is the empty symbol.
    const auto kind = std::find_if(chordKinds.begin(), chordKinds.end(),
        [&](const ChordKind &each) { return each.symbol == wanted; });
    QVERIFY(kind != chordKinds.end());
    // The kind is stored as the position of the matching entry in chordKinds.
    ChordName name { root, int(kind - chordKinds.begin()), root, {}, 0 };
    name.sounding.set(); // every tone
    QCOMPARE(QString::fromStdString(chordToneText(name)), tones);
}

void TestChordNames::noNotesGiveNoLines()
{
    // Both naming functions must return nothing, not a placeholder line, for an empty note list.
    QVERIFY(chordNameLines({}).empty());
    QVERIFY(chordNamesOfNotes({}).empty());
}

void TestChordNames::everyStoredPositionIsNamedForItsChord()
{
    // The positions whose names do not include their own key and type, with the best name they
    // get: without the root, a 9th, minor 9th or 6/9 shape is other notes to a player too; the
    // 13th in F#/Gb, position 3, has no third, which the rules let no 13th leave out.
    const QMap<QString, QString> otherwiseNamed {
        { "9th in A, position 2", "Em/A (E G B)" },
        { "9th in A#/Bb, position 2", "Dm7\u266d5 (D F A\u266d C)" },
        { "9th in B, position 2", "E\u266dm7\u266d5 (E\u266d G\u266d B\u266d\u266d D\u266d)" },
        { "9th in B, position 3", "F\u266fsus4/A (F\u266f B C\u266f)" },
        { "9th in C, position 2", "Em7\u266d5 (E G B\u266d D)" },
        { "9th in C, position 3", "Gsus4/B\u266d (G C D)" },
        { "9th in C#/Db, position 2", "Fm7\u266d5 (F A\u266d C\u266d E\u266d)" },
        { "9th in C#/Db, position 3", "A\u266dsus4/B (A\u266d D\u266d E\u266d)" },
        { "9th in D, position 1", "Am6 (A C E F\u266f)" },
        { "9th in D, position 3", "F\u266fm7\u266d5 (F\u266f A C E)" },
        { "9th in D#/Eb, position 2", "Gm7\u266d5 (G B\u266d D\u266d F)" },
        { "9th in D#/Eb, position 3", "B\u266dsus4/D\u266d (B\u266d E\u266d F)" },
        { "9th in F, position 2", "Cm/F (C E\u266d G)" },
        { "9th in F#/Gb, position 1", "D\u266dsus4/E (D\u266d G\u266d A\u266d)" },
        { "9th in F#/Gb, position 2", "D\u266dm/F\u266f (D\u266d F\u266d A\u266d)" },
        { "9th in G, position 1", "Bm7\u266d5 (B D F A)" },
        { "9th in G, position 2", "Dsus4/F (D G A)" },
        { "9th in G#/Ab, position 1", "Cm7\u266d5 (C E\u266d G\u266d B\u266d)" },
        { "9th in G#/Ab, position 2", "E\u266dsus4/F\u266f (E\u266d A\u266d B\u266d)" },
        { "minor 9th in D, position 1", "Fmaj7/A (F A C E)" },
        { "minor 9th in F, position 2", "A\u266dmaj7 (A\u266d C E\u266d G)" },
        { "major 6th add 9 in A, position 1", "B7sus4/A (B E F\u266f A)" },
        { "major 6th add 9 in A, position 2", "B7sus4/A (B E F\u266f A)" },
        { "13th in F#/Gb, position 3", "No common name (F\u266f A\u266d D\u266d E\u266d E)" },
    };
    // Collects every miss; comparing it with the whole map fails both on a new miss and on a
    // listed exception that is now named correctly.
    QMap<QString, QString> found;
    int walked = 0;
    for (int type = 0; type < chordTypeCount; ++type) {
        for (int key = 0; key < pitchClassCount; ++key) {
            for (int position = 0; position < shapePositionCount; ++position) {
                const ChordFingering fingering = chordFingering(key, type, position);
                // Every type, key and position in range must have a fingering to show.
                QVERIFY(fingering.shown);
                FrettedShape shape = unplayedShape;
                // Muted strings stay unplayed; open and pressed strings take their fret.
                for (std::size_t string = 0; string < shape.size(); ++string) {
                    if (fingering.strings[string].play != StringPlay::muted)
                        shape[string] = fingering.strings[string].fret;
                }
                // The stored shapes are checked in standard tuning only.
                const std::vector<int> notes = shapeNotes(standardNeckTuning, shape);
                ++walked;
                bool named = false;
                // A position counts as named when any of its names has the key as root and a kind
                // that maps back to the catalogue type.
                for (const ChordName &name : chordNamesOfNotes(notes))
                    named = named
                        || (name.root == key
                            && chordKinds[std::size_t(name.kind)].catalogueType == type);
                if (!named) {
                    const QString row = QStringLiteral("%1 in %2, position %3")
                                            .arg(QLatin1String(chordTypeNames[type].data()),
                                                QLatin1String(keyNames[key].data()))
                                            .arg(position + 1);
                    // value(0) gives an empty string if no line was produced.
                    found[row] = linesOf(notes).value(0);
                }
            }
        }
    }
    // 612 is 17 types × 12 keys × 3 positions, so no case was skipped.
    QCOMPARE(walked, 612);
    QCOMPARE(found, otherwiseNamed);
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestChordNames)
#include "tst_chordnames.moc"
