/*
 * Checks the chord catalogue reached through chordShape, chordFingering, chordMakeup and
 * fretLabelText. addRowPerCode gives one data row per chord type and key. For each row the tests
 * check the form of the code's three 10-character blocks, then decode every position and require
 * each sounded string to play a pitch class that chordMakeup lists, with the root present except
 * in the two ninth chords. Further tests fix which keys may share a code, count the distinct
 * codes, compare a few codes in full, and expect empty text for keys, types and labels outside the
 * table.
 */
#include "Fingering.h"
#include "flChordInf.h"

#include <QtTest>

#include <set>

namespace {

// Each position is a block of six string states followed by four label characters.
constexpr int stringCount = 6;
constexpr int blockLength = 10;
constexpr int positionCount = 3;

// Standard-tuning open pitches in code order, high E first.
constexpr int openPitches[stringCount] = { 7, 2, 10, 5, 0, 7 };
// Pitch classes count from A as 0, so E is 7, B is 2, G is 10 and D is 5. These names follow the
// same high-E-first order as openPitches.
constexpr const char *stringNames[stringCount] = { "high E", "B", "G", "D", "A", "low E" };

// These are the chord-type indexes used by name below. The two ninth chords may leave out their
// root, and augmented and diminished are the only types whose keys share codes.
constexpr int ninth = 9;
constexpr int minorNinth = 10;
constexpr int augmented = 12;
constexpr int diminished = 13;

QString rowName(int chordType, int key)
{
    return QStringLiteral("\"%1\" in %2")
        .arg(QLatin1String(chordTypeNames[chordType].data()), QLatin1String(keyNames[key].data()));
}

// Fret of a label character, -1 for a character that is no label.
int labelFret(QChar label)
{
    // '0'..'9' give frets 0 to 9 and 'A'..'E' give 10 to 14. Lower-case letters and any other
    // character give -1.
    if (label >= QLatin1Char('0') && label <= QLatin1Char('9'))
        return label.unicode() - '0';
    if (label >= QLatin1Char('A') && label <= QLatin1Char('E'))
        return label.unicode() - 'A' + 10;
    return -1;
}

// Semitones above the key of one makeup word, -1 for a word that is no degree.
int degreeSemitones(const QString &word)
{
    // Degrees above the octave fold into it: the 9th is 2, the 11th 5 and the 13th 9. bb7th and
    // 6th both give 9.
    static const QHash<QString, int> degrees = {
        { "1st", 0 },
        { "b3rd", 3 },
        { "3rd", 4 },
        { "4th", 5 },
        { "b5th", 6 },
        { "5th", 7 },
        { "#5th", 8 },
        { "6th", 9 },
        { "bb7th", 9 },
        { "b7th", 10 },
        { "7th", 11 },
        { "9th", 2 },
        { "11th", 5 },
        { "13th", 9 },
    };
    // An unknown word gives -1, which positionsSoundOnlyTheirChord reports as a failure instead of
    // adding a pitch.
    return degrees.value(word, -1);
}

QString code(int key, int chordType)
{
    return QString::fromStdString(chordShape(key, chordType));
}

} // namespace

class TestFlChordInf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codesAreWellFormed_data();
    void codesAreWellFormed();
    void positionsSoundOnlyTheirChord_data();
    void positionsSoundOnlyTheirChord();
    void keysShareCodesOnlyWhereExpected_data();
    void keysShareCodesOnlyWhereExpected();
    void codesAreDistinctAcrossTypes();
    void spotChecks_data();
    void spotChecks();
    void shapeOutsideTable_data();
    void shapeOutsideTable();
    void makeup_data();
    void makeup();
    void fretLabelTextGivesFretNumbers_data();
    void fretLabelTextGivesFretNumbers();
};

// The rows run type by type, and within each type key by key, from 0 to pitchClassCount - 1.
static void addRowPerCode()
{
    QTest::addColumn<int>("chordType");
    QTest::addColumn<int>("key");
    for (int t = 0; t < chordTypeCount; ++t) {
        for (int k = 0; k < pitchClassCount; ++k)
            QTest::newRow(qPrintable(rowName(t, k))) << t << k;
    }
}

void TestFlChordInf::codesAreWellFormed_data()
{
    addRowPerCode();
}

void TestFlChordInf::codesAreWellFormed()
{
    QFETCH(int, chordType);
    QFETCH(int, key);
    const QString row = rowName(chordType, key);
    const QString shape = code(key, chordType);
    // The length is checked first, so the block reads below stay inside the code.
    QVERIFY2(shape.size() == shapeCodeLength,
        qPrintable(QStringLiteral("%1: %2 characters").arg(row).arg(shape.size())));

    for (int p = 0; p < positionCount; ++p) {
        const QString block = shape.mid(p * blockLength, blockLength);
        const QString where
            = QStringLiteral("%1, position %2 \"%3\"").arg(row).arg(p + 1).arg(block);

        // frets[c] is the fret of label column c + 1, or -1 when that character is no label.
        int frets[4];
        for (int c = 0; c < 4; ++c)
            frets[c] = labelFret(block[stringCount + c]);
        // The labels must be four consecutive frets whose first lies at 0 to 11, so the last lies
        // at 3 to 14. "1234" passes, while "1235" fails the run check.
        QVERIFY2(frets[0] >= 0 && frets[0] <= 11, qPrintable(where + ": first label"));
        QVERIFY2(frets[3] >= 3 && frets[3] <= 14, qPrintable(where + ": last label"));
        for (int c = 1; c < 4; ++c)
            QVERIFY2(frets[c] == frets[0] + c, qPrintable(where + ": labels not consecutive"));

        int sounded = 0;
        for (int s = 0; s < stringCount; ++s) {
            const QChar state = block[s];
            QVERIFY2(state >= QLatin1Char('0') && state <= QLatin1Char('5'),
                qPrintable(QStringLiteral("%1: state of %2 string").arg(where, stringNames[s])));
            // Once the state check has passed, column is 0 for open, 1 to 4 for a label column, or
            // 5 for not played.
            const int column = state.unicode() - '0';
            if (column == 5)
                continue;
            ++sounded;
            if (column > 0) {
                // Column c picks frets[c - 1]. A pressed string must land on fret 1 to 14, so a
                // column whose label is fret 0 may not be pressed.
                const int fret = frets[column - 1];
                QVERIFY2(fret >= 1 && fret <= 14,
                    qPrintable(QStringLiteral("%1: %2 string pressed at fret %3")
                                   .arg(where, stringNames[s])
                                   .arg(fret)));
            }
        }
        // At least four of the six strings must sound.
        QVERIFY2(sounded >= 4,
            qPrintable(QStringLiteral("%1: only %2 strings sound").arg(where).arg(sounded)));
    }
}

void TestFlChordInf::positionsSoundOnlyTheirChord_data()
{
    addRowPerCode();
}

void TestFlChordInf::positionsSoundOnlyTheirChord()
{
    QFETCH(int, chordType);
    QFETCH(int, key);
    const QString row = rowName(chordType, key);

    std::set<int> chordPitches;
    // Each space-separated word becomes (key + semitones) % 12. A major, with key 0 and "1st 3rd
    // 5th", gives {0, 4, 7}.
    const QString makeupText = QString::fromStdString(chordMakeup(chordType));
    for (const QString &word : makeupText.split(QLatin1Char(' '))) {
        const int semitones = degreeSemitones(word);
        QVERIFY2(
            semitones >= 0, qPrintable(QStringLiteral("%1: makeup word \"%2\"").arg(row, word)));
        chordPitches.insert((key + semitones) % pitchClassCount);
    }

    QVERIFY2(code(key, chordType).size() == shapeCodeLength, qPrintable(row + ": wrong length"));
    for (int p = 0; p < positionCount; ++p) {
        const ChordFingering fingering = chordFingering(key, chordType, p);
        const QString where = QStringLiteral("%1, position %2").arg(row).arg(p + 1);
        QVERIFY2(fingering.shown, qPrintable(where + ": not shown"));
        bool rootSounds = false;
        for (int s = 0; s < stringCount; ++s) {
            // Fingerings count strings from the low E string up.
            const FingeredString &played = fingering.strings[std::size_t(stringCount - 1 - s)];
            // Muted and unshown strings are skipped, so only strings that sound are held to the
            // chord.
            if (played.play != StringPlay::open && played.play != StringPlay::pressed)
                continue;
            const int fret = played.fret;
            // The A string of A major position 1 is s = 4 and open, giving (0 + 0) % 12 = 0, which
            // is A, the root.
            const int pitch = (openPitches[s] + fret) % pitchClassCount;
            QVERIFY2(fret >= 0 && chordPitches.count(pitch) == 1,
                qPrintable(QStringLiteral("%1: %2 string at fret %3 sounds %4, not in \"%5\"")
                               .arg(where, stringNames[s])
                               .arg(fret)
                               .arg(QLatin1String(sharpNames[pitch].data()), makeupText)));
            // The root counts as sounding when any sounded string's pitch class equals the key.
            rootSounds = rootSounds || pitch == key;
        }
        // The ninth chords are often played without their root.
        if (chordType != ninth && chordType != minorNinth)
            QVERIFY2(rootSounds, qPrintable(where + ": root does not sound"));
    }
}

void TestFlChordInf::keysShareCodesOnlyWhereExpected_data()
{
    QTest::addColumn<int>("chordType");
    // One letter per key from A to G#/Ab; keys with the same letter share one code.
    QTest::addColumn<QString>("sharing");

    for (int t = 0; t < chordTypeCount; ++t) {
        // Each letter position is a key in semitones from A. Twelve distinct letters mean that no
        // two keys share a code.
        QString sharing = QStringLiteral("abcdefghijkl");
        if (t == augmented)
            sharing = QStringLiteral("abcdaecdaecf"); // A C# F, B D# G, C E, D F#
        else if (t == diminished)
            sharing = QStringLiteral("abcdecfghdic"); // B D G#, C F#
        QTest::newRow(chordTypeNames[t].data()) << t << sharing;
    }
}

void TestFlChordInf::keysShareCodesOnlyWhereExpected()
{
    QFETCH(int, chordType);
    QFETCH(QString, sharing);
    for (int k1 = 0; k1 < pitchClassCount; ++k1) {
        for (int k2 = k1 + 1; k2 < pitchClassCount; ++k2) {
            const bool shared = code(k1, chordType) == code(k2, chordType);
            // Each unordered pair of keys is compared once. Equal letters demand equal codes, and
            // different letters demand different codes.
            QVERIFY2(shared == (sharing[k1] == sharing[k2]),
                qPrintable(QStringLiteral("%1 and %2 %3")
                               .arg(rowName(chordType, k1), QLatin1String(keyNames[k2].data()),
                                   shared ? "share a code" : "differ")));
        }
    }
}

void TestFlChordInf::codesAreDistinctAcrossTypes()
{
    // The set keeps one copy of each equal code. Augmented's 12 keys carry 6 distinct letters and
    // diminished's carry 9, which is where the 6 and 3 below come from, and a code shared across
    // two types would lower the count further.
    std::set<std::string> codes;
    for (int t = 0; t < chordTypeCount; ++t) {
        for (int k = 0; k < pitchClassCount; ++k)
            codes.insert(chordShape(k, t));
    }
    // 204 codes less the keys that share within "augmented" (6) and "diminished" (3).
    QCOMPARE(int(codes.size()), 195);
}

void TestFlChordInf::spotChecks_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("chordType");
    QTest::addColumn<QString>("shape");

    // The key counts from A as 0, so E is 7 and D#/Eb is 6.
    QTest::newRow("A major") << 0 << 0 << "022205123411233156781213459ABC";
    QTest::newRow("E minor") << 7 << 1 << "00022012341323553456123310789A";
    QTest::newRow("A 11th") << 0 << 15 << "00000512341123053456121105789A";
    QTest::newRow("A 13th") << 0 << 16 << "11340523453321515678422105BCDE";
    QTest::newRow("A augmented") << 0 << augmented << "5112352345551234ABCD1223559ABC";
    QTest::newRow("D#/Eb diminished") << 6 << diminished << "553243012354243545673232556789";
}

void TestFlChordInf::spotChecks()
{
    QFETCH(int, key);
    QFETCH(int, chordType);
    QFETCH(QString, shape);
    QCOMPARE(code(key, chordType), shape);
}

void TestFlChordInf::shapeOutsideTable_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("chordType");

    // A key or type just past either end of the table gives an empty code.
    QTest::newRow("key 12") << 12 << 0;
    QTest::newRow("key -1") << -1 << 0;
    QTest::newRow("type 17") << 0 << 17;
    QTest::newRow("type -1") << 0 << -1;
}

void TestFlChordInf::shapeOutsideTable()
{
    QFETCH(int, key);
    QFETCH(int, chordType);
    QVERIFY(chordShape(key, chordType).empty());
}

void TestFlChordInf::makeup_data()
{
    QTest::addColumn<int>("chordType");
    QTest::addColumn<QString>("makeup");

    // A type outside the table gives empty makeup text.
    QTest::newRow("major") << 0 << "1st 3rd 5th";
    QTest::newRow("7th diminshed 5th") << 14 << "1st 3rd b5th b7th";
    QTest::newRow("13th") << 16 << "1st 3rd 5th b7th 9th 13th";
    QTest::newRow("17") << 17 << "";
    QTest::newRow("-1") << -1 << "";
}

void TestFlChordInf::makeup()
{
    QFETCH(int, chordType);
    QFETCH(QString, makeup);
    QCOMPARE(QString::fromStdString(chordMakeup(chordType)), makeup);
}

void TestFlChordInf::fretLabelTextGivesFretNumbers_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");

    // Only a single character from 'A' to 'E' becomes "10" to "14". Anything else gives "XX",
    // digit labels included.
    QTest::newRow("A") << "A"
                       << "10";
    QTest::newRow("B") << "B"
                       << "11";
    QTest::newRow("C") << "C"
                       << "12";
    QTest::newRow("D") << "D"
                       << "13";
    QTest::newRow("E") << "E"
                       << "14";
    QTest::newRow("F") << "F"
                       << "XX";
    QTest::newRow("lower-case a") << "a"
                                  << "XX";
    QTest::newRow("digit") << "1"
                           << "XX";
    QTest::newRow("two letters") << "AB"
                                 << "XX";
    QTest::newRow("empty") << ""
                           << "XX";
}

void TestFlChordInf::fretLabelTextGivesFretNumbers()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(fretLabelText(label.toStdString())), text);
}

QTEST_APPLESS_MAIN(TestFlChordInf)
#include "tst_flchordinf.moc"
