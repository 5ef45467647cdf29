#include "ChordNames.h"

#include <QtTest>

namespace {

using OpenNotes = std::array<int, 6>;

// E2 A2 D3 G3 B3 E4, and two open tunings, low string first.
constexpr OpenNotes standard { 40, 45, 50, 55, 59, 64 };
constexpr OpenNotes openG { 38, 43, 50, 55, 59, 62 };
constexpr OpenNotes openD { 38, 45, 50, 54, 57, 62 };

// "x 3 2 0 1 0", low E string first, in a tuning: the notes that sound.
std::vector<int> notesOf(const OpenNotes &open, const QString &frets)
{
    std::vector<int> notes;
    const QStringList words = frets.split(QLatin1Char(' '));
    for (qsizetype string = 0; string < words.size(); ++string) {
        if (words[string] != QLatin1String("x"))
            notes.push_back(open[std::size_t(string)] + words[string].toInt());
    }
    return notes;
}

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
};

void TestChordNames::shapesAreNamedAsPlayersNameThem_data()
{
    QTest::addColumn<OpenNotes>("tuning");
    QTest::addColumn<QString>("frets");
    // The first names, best first; the list may go on.
    QTest::addColumn<QStringList>("names");

    QTest::newRow("open C") << standard << "x 3 2 0 1 0" << QStringList { "C (C E G)" };
    QTest::newRow("C over its third") << standard << "0 3 2 0 1 0" << QStringList { "C/E (C E G)" };
    QTest::newRow("C over its fifth") << standard << "3 3 2 0 1 0" << QStringList { "C/G (C E G)" };
    QTest::newRow("root in the bass before an inversion")
        << standard << "x 0 2 0 1 0" << QStringList { "Am7 (A C E G)", "C6/A (C E G A)" };
    QTest::newRow("an inversion before a foreign bass")
        << standard << "x 3 0 2 3 2" << QStringList { "D7/C (D F\u266f A C)", "D/C (D F\u266f A)" };
    QTest::newRow("foreign bass") << standard << "1 x 2 1 0 0"
                                  << QStringList { "E/F (E G\u266f B)" };
    QTest::newRow("power chord") << standard << "0 2 2 x x x" << QStringList { "E5 (E B)" };
    QTest::newRow("power chord over its fifth")
        << standard << "x 0 2 x x x" << QStringList { "A5 (A E)" };
    QTest::newRow("fifth left out")
        << standard << "x 3 2 3 1 x" << QStringList { "C7 (C E B\u266d)" };
    QTest::newRow("all tones before a fifth left out")
        << standard << "x 3 2 2 1 0" << QStringList { "Am/C (A C E)", "A5/C (A E)", "C6 (C E A)" };
    QTest::newRow("fifth and ninth left out of a 13th")
        << standard << "3 x 3 4 5 x" << QStringList { "G13 (G B F E)" };
    QTest::newRow("bass is the lowest pitch, not the lowest string")
        << standard << "12 0 2 2 1 0" << QStringList { "Am (A C E)" };
    QTest::newRow("minor seventh flat five")
        << standard << "x 2 3 2 3 x" << QStringList { "Bm7\u266d5 (B D F A)" };
    QTest::newRow("sus2") << standard << "x x 0 2 3 0" << QStringList { "Dsus2 (D E A)" };
    QTest::newRow("add9") << standard << "x 3 2 0 3 0" << QStringList { "Cadd9 (C E G D)" };
    QTest::newRow("dominant seventh")
        << standard << "x 1 3 1 3 1" << QStringList { "B\u266d7 (B\u266d D F A\u266d)" };
    QTest::newRow("diminished seventh, root in the bass")
        << standard << "x x 1 2 1 2"
        << QStringList { "E\u266ddim7 (E\u266d G\u266d B\u266d\u266d D\u266d\u266d)" };
    QTest::newRow("one note on two strings")
        << standard << "0 x x x x 0" << QStringList { "E (one note)" };
    QTest::newRow("no match") << standard << "x 3 4 x x x"
                              << QStringList { "No common name (C F\u266f)" };
    QTest::newRow("open G tuning") << openG << "0 0 0 0 0 0" << QStringList { "G/D (G B D)" };
    QTest::newRow("open G tuning, barre at 5")
        << openG << "5 5 5 5 5 5" << QStringList { "C/G (C E G)" };
    QTest::newRow("open D tuning") << openD << "0 0 0 0 0 0" << QStringList { "D (D F\u266f A)" };
}

void TestChordNames::shapesAreNamedAsPlayersNameThem()
{
    QFETCH(OpenNotes, tuning);
    QFETCH(QString, frets);
    QFETCH(QStringList, names);

    const QStringList lines = linesOf(notesOf(tuning, frets));
    QCOMPARE(lines.mid(0, names.size()), names);
}

void TestChordNames::atMostFiveNamesBestFirst()
{
    // Four roots make the same diminished seventh, and its triads over the bass come after them:
    // more than five names fit, five are given.
    QStringList symbols;
    for (const ChordName &name : chordNamesOfNotes(notesOf(standard, "x x 1 2 1 2")))
        symbols << QString::fromStdString(chordSymbol(name));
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
    const auto kind = std::find_if(chordKinds.begin(), chordKinds.end(),
        [&](const ChordKind &each) { return each.symbol == wanted; });
    QVERIFY(kind != chordKinds.end());
    ChordName name { root, int(kind - chordKinds.begin()), root, {}, 0 };
    name.sounding.set(); // every tone
    QCOMPARE(QString::fromStdString(chordToneText(name)), tones);
}

void TestChordNames::noNotesGiveNoLines()
{
    QVERIFY(chordNameLines({}).empty());
    QVERIFY(chordNamesOfNotes({}).empty());
}

QTEST_APPLESS_MAIN(TestChordNames)
#include "tst_chordnames.moc"
