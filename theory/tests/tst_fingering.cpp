// A shape code's positions decoded: the worked examples by hand, every stored position against
// its own characters, and codes the catalogue never holds.

#include "Fingering.h"

#include <QtTest>

namespace {

// Low E string first; x for a string not played, u for one with no state to draw.
constexpr int x = -1;
// Both markers are negative, so they stay apart from the fret numbers the rows expect, which are 0
// and up.
constexpr int u = -2;
using Frets = std::array<int, guitarStringCount>;

// Flattens a fingering into one number per string in the fingering's own order, low E first. A
// muted string reads as x and an unshown one as u, whatever its fret field holds, so only open and
// pressed strings report a fret.
Frets fretsOf(const ChordFingering &fingering)
{
    Frets frets {};
    for (std::size_t s = 0; s < frets.size(); ++s) {
        const FingeredString &played = fingering.strings[s];
        frets[s] = played.play == StringPlay::muted ? x
            : played.play == StringPlay::unshown    ? u
                                                    : played.fret;
    }
    return frets;
}

// Turns frets into the text the rows expect, with x for not played, a dash for no state and
// otherwise the number. A major position 1, for example, reads "x 0 2 2 2 0".
QString fretsText(const Frets &frets)
{
    QStringList words;
    for (const int fret : frets)
        words << (fret == x ? QStringLiteral("x")
                : fret == u ? QStringLiteral("-")
                            : QString::number(fret));
    return words.join(QLatin1Char(' '));
}

// Joins the label texts with single spaces, so four empty labels come out as three spaces, which
// is the form the not-shown rows expect.
QString labelsText(const ChordFingering &fingering)
{
    QStringList words;
    for (const std::string &label : fingering.labelTexts)
        words << QString::fromStdString(label);
    return words.join(QLatin1Char(' '));
}

// Positions are 0-based in the call but counted from 1 in the row name.
QString rowName(int key, int chordType, int position)
{
    return QStringLiteral("\"%1\" in %2, position %3")
        .arg(QLatin1String(chordTypeNames[std::size_t(chordType)].data()),
            QLatin1String(keyNames[std::size_t(key)].data()))
        .arg(position + 1);
}

} // namespace

class TestFingering : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesWorkedExamples_data();
    void decodesWorkedExamples();
    void pressedStringsKeepTheirColumn();
    void everyStoredPositionReadsAsItsCharacters_data();
    void everyStoredPositionReadsAsItsCharacters();
    void codesTheCatalogueNeverHolds_data();
    void codesTheCatalogueNeverHolds();
    void diagramRowsRunFromHighE();
};

void TestFingering::decodesWorkedExamples_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("frets"); // low E first
    QTest::addColumn<QString>("labels");

    // The first block, "0222051234", lists the states high E first as 0 2 2 2 0 5. Reversed to low
    // E first, the 5 mutes low E, the 0 leaves A open, and each 2 takes the second label
    // character, '2', so the row expects "x 0 2 2 2 0".
    const QString aMajor = QStringLiteral("022205123411233156781213459ABC");
    QTest::newRow("A major 1") << aMajor << 0 << "x 0 2 2 2 0"
                               << "1 2 3 4";
    QTest::newRow("A major 2") << aMajor << 1 << "5 7 7 6 5 5"
                               << "5 6 7 8";
    QTest::newRow("A major 3") << aMajor << 2 << "x 12 11 9 10 9"
                               << "9 10 11 12";
    // The first label of this position is fret 0, the lowest a run of labels can start at.
    QTest::newRow("D#/Eb diminished 1, labels from fret 0")
        << QString::fromStdString(chordShape(6, 13)) << 0 << "2 3 1 2 x x"
        << "0 1 2 3";
    QTest::newRow("A 13th 3, labels B to E")
        << QString::fromStdString(chordShape(0, 16)) << 2 << "x 0 11 12 12 14"
        << "11 12 13 14";
}

void TestFingering::decodesWorkedExamples()
{
    QFETCH(QString, code);
    QFETCH(int, position);
    QFETCH(QString, frets);
    QFETCH(QString, labels);
    const ChordFingering fingering = decodeFingering(code.toStdString(), position);
    QVERIFY(fingering.shown);
    QCOMPARE(fretsText(fretsOf(fingering)), frets);
    QCOMPARE(labelsText(fingering), labels);
}

void TestFingering::pressedStringsKeepTheirColumn()
{
    // A major 2, "1123315678": high E column 1 ... low E column 1.
    const ChordFingering fingering = chordFingering(0, 0, 1);
    // The states, high E first, are 1 1 2 3 3 1. Reversed into strings[], which runs low E first,
    // they give these columns, and every string is pressed because no state is 0 or 5.
    const std::array<int, guitarStringCount> columns { 1, 3, 3, 2, 1, 1 };
    for (std::size_t s = 0; s < columns.size(); ++s) {
        QCOMPARE(fingering.strings[s].play, StringPlay::pressed);
        QCOMPARE(fingering.strings[s].column, columns[s]);
    }
    // labelFrets holds the four label characters as numbers, one for each of columns 1 to 4.
    QCOMPARE(fingering.labelFrets, (std::array<int, shapeLabelCount> { 5, 6, 7, 8 }));
}

void TestFingering::everyStoredPositionReadsAsItsCharacters_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("chordType");
    QTest::addColumn<int>("position");
    for (int chordType = 0; chordType < chordTypeCount; ++chordType)
        for (int key = 0; key < pitchClassCount; ++key)
            for (int position = 0; position < shapePositionCount; ++position)
                QTest::newRow(qPrintable(rowName(key, chordType, position)))
                    << key << chordType << position;
}

// The block read by hand, character by character: states high E first ("0" open, "1".."4" the
// column, "5" not played), then the labels "0".."9", "A".."E".
void TestFingering::everyStoredPositionReadsAsItsCharacters()
{
    QFETCH(int, key);
    QFETCH(int, chordType);
    QFETCH(int, position);
    // Each position is a fixed 10-character block, so position p starts at p*10. The size check
    // catches a block that comes up short before the indexing below runs past it.
    const QString block = QString::fromStdString(chordShape(key, chordType)).mid(position * 10, 10);
    QCOMPARE(block.size(), 10);
    const QString labelDigits = QStringLiteral("0123456789ABCDE");

    Frets expected {};
    // row counts high E first, so expected is filled from index 5 down. A state s from 1 to 4
    // takes the label character at block[5 + s], and indexOf turns '0'..'9' and 'A'..'E' into
    // frets 0 to 14.
    for (int row = 0; row < 6; ++row) {
        const int state = block[row].digitValue();
        expected[std::size_t(5 - row)] = state == 5 ? x
            : state == 0                            ? 0
                                                    : int(labelDigits.indexOf(block[5 + state]));
    }
    QStringList labels;
    for (int column = 0; column < 4; ++column)
        labels << QString::number(labelDigits.indexOf(block[6 + column]));

    const ChordFingering fingering = chordFingering(key, chordType, position);
    QVERIFY(fingering.shown);
    QCOMPARE(fretsText(fretsOf(fingering)), fretsText(expected));
    QCOMPARE(labelsText(fingering), labels.join(QLatin1Char(' ')));
}

void TestFingering::codesTheCatalogueNeverHolds_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("frets");
    QTest::addColumn<QString>("labels");

    // An empty code, or a position outside 0 to 2, gives a fingering that is not shown, with every
    // string unshown and four empty labels.
    QTest::newRow("empty code") << "" << 0 << false << "- - - - - -"
                                << "   ";
    QTest::newRow("position 4") << "022205123411233156781213459ABC" << 3 << false << "- - - - - -"
                                << "   ";
    QTest::newRow("position -1") << "022205123411233156781213459ABC" << -1 << false << "- - - - - -"
                                 << "   ";
    // The states, high E first, are 6, 9, a blank, 7, 8 and 0. Only the last one, low E's, is a
    // known state, so low E is open, the other five have nothing to draw, and the fingering is
    // still shown.
    QTest::newRow("states 6 to 9 and blanks draw nothing")
        << "69 7805123" << 0 << true << "0 - - - - -"
        << "5 1 2 3";
    // Every string sits in column 1, whose label '5' gives fret 5. The other label characters are
    // no fret, so labelTexts carries them exactly as written.
    QTest::newRow("a label that is none stands as itself")
        << "1111115Z#F" << 0 << true << "5 5 5 5 5 5"
        << "5 Z # F";
    // A code that is too short is not shown, but its five states are still read into the strings
    // from high E down to A, which leaves low E unshown.
    QTest::newRow("five states: not shown") << "00000" << 0 << false << "- 0 0 0 0 0"
                                            << "   ";
    // Pressed at no fret: what sounds takes it as not played.
    QTest::newRow("a pressed string whose label is none")
        << "100000x123" << 0 << true << "0 0 0 0 0 x"
        << "x 1 2 3";
}

void TestFingering::codesTheCatalogueNeverHolds()
{
    QFETCH(QString, code);
    QFETCH(int, position);
    QFETCH(bool, shown);
    QFETCH(QString, frets);
    QFETCH(QString, labels);
    const ChordFingering fingering = decodeFingering(code.toStdString(), position);
    QCOMPARE(fingering.shown, shown);
    QCOMPARE(fretsText(fretsOf(fingering)), frets);
    QCOMPARE(labelsText(fingering), labels);
}

void TestFingering::diagramRowsRunFromHighE()
{
    // Diagram row 0 is the fingering's last string, high E, and row 5 is its first, low E. A major
    // position 1 has high E open and low E muted, which fixes the direction.
    QCOMPARE(diagramRowString(0), 5);
    QCOMPARE(diagramRowString(5), 0);
    QCOMPARE(
        chordFingering(0, 0, 0).strings[std::size_t(diagramRowString(0))].play, StringPlay::open);
    QCOMPARE(
        chordFingering(0, 0, 0).strings[std::size_t(diagramRowString(5))].play, StringPlay::muted);
}

QTEST_APPLESS_MAIN(TestFingering)
#include "tst_fingering.moc"
