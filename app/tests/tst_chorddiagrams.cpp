// The chord diagrams as the user works them: choose a key and a chord type,
// press Show Chords or Clear Chords, and read the diagrams, boxes and fields.

#include "Fingering.h"
#include "FretlarkTesting.h"
#include "Music.h"
#include "flChordInf.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Three diagram positions of six string rows and five marker columns give the 90 chord markers
// that markersAtStart counts (3 × 6 × 5).
constexpr int positionCount = 3;
constexpr int rowCount = 6;
constexpr int columnCount = 5;

// Where a diagram's markers sit in their panel: square left of the grid, then
// one dot per fret column, on each string row.
constexpr int columnLefts[columnCount] = { 2, 21, 40, 59, 78 };
// Squares and dots share a top on most rows, but rows 1 and 5 put the dot one pixel lower than the
// square (13 against 12, 66 against 65).
constexpr int squareTops[rowCount] = { 12, 26, 39, 52, 65, 78 };
constexpr int dotTops[rowCount] = { 13, 26, 39, 52, 66, 78 };
// One left edge per fret box; box k sits just left of dot column k + 1, e.g. box 0 at 17 under the
// dot column at 21.
constexpr int boxLefts[4] = { 17, 36, 56, 76 };

// Must match the message box text character for character, as acceptMessageBox hands back what was
// shown.
const QString noSelection = QStringLiteral("Please select a key/chord type first!");

// Position and row go in one-based but the column stays zero-based, so position 0, row 5, column 0
// gives "chord160", the low E square of the first diagram.
QString markerName(int position, int row, int column)
{
    return QStringLiteral("chord%1%2%3").arg(position + 1).arg(row + 1).arg(column);
}

// Returns null when no child has that name; markersAtStart checks for this, while the other
// helpers dereference the result directly.
TNote *chordMarker(TfrmGuitar &guitar, int position, int row, int column)
{
    return guitar.findChild<TNote *>(markerName(position, row, column));
}

// Both numbers are one-based here, so the boxes run c1f1 to c3f4.
QLineEdit *fretBox(TfrmGuitar &guitar, int position, int column)
{
    return guitar.findChild<QLineEdit *>(
        QStringLiteral("c%1f%2").arg(position + 1).arg(column + 1));
}

QWidget *diagramPanel(TfrmGuitar &guitar, int position)
{
    // The panels are not in name order: position 0 is Panel2, position 1 is Panel5 and position 2
    // is Panel3.
    QWidget *const panels[positionCount]
        = { guitar.controls().Panel2, guitar.controls().Panel5, guitar.controls().Panel3 };
    return panels[position];
}

// The diagrams as the user sees them: one text per string row, "P<n> <row>: "
// and the looks of the square and the four dots.
QStringList diagrams(TfrmGuitar &guitar)
{
    // Builds 18 rows, position by position and, within each, row 1 to row 6, so the list lines up
    // index for index with expectedDiagrams.
    QStringList rows;
    for (int position = 0; position < positionCount; ++position) {
        for (int row = 0; row < rowCount; ++row) {
            QString looks;
            for (int column = 0; column < columnCount; ++column)
                looks
                    += QLatin1Char(lookLetter(lookOf(*chordMarker(guitar, position, row, column))));
            // The row number in the text is one-based, e.g. the low E row of the second diagram
            // reads "P2 6: ".
            rows << QStringLiteral("P%1 %2: %3").arg(position + 1).arg(row + 1).arg(looks);
        }
    }
    return rows;
}

// What a shape code should light: open strings as white squares, muted ones as
// black squares, fingers as white dots in their column.
QStringList expectedDiagrams(const std::string &code)
{
    QStringList rows;
    for (int position = 0; position < positionCount; ++position) {
        // Each position is decoded on its own from the same code, so one code gives all three
        // diagrams.
        const ChordFingering fingering = decodeFingering(code, position);
        for (int row = 0; row < rowCount; ++row) {
            // Every row starts with all five columns unlit and gets at most one letter, which is
            // why everyChordMatchesItsCode can demand at least four dots per row.
            QString looks(columnCount, QLatin1Char('.'));
            // The diagram row is mapped to an index into fingering.strings, so the display order
            // of rows need not match the order of strings in the fingering.
            const FingeredString &played = fingering.strings[std::size_t(diagramRowString(row))];
            // Open and pressed strings both light white at their own column; a muted string always
            // marks the square in column 0, and any other play leaves the row unlit.
            if (played.play == StringPlay::open || played.play == StringPlay::pressed)
                looks[played.column] = QLatin1Char('W');
            else if (played.play == StringPlay::muted)
                looks[0] = QLatin1Char('B');
            rows << QStringLiteral("P%1 %2: %3").arg(position + 1).arg(row + 1).arg(looks);
        }
    }
    return rows;
}

// Gives 12 texts, four boxes per position in position order; after A major they read 1 to 12.
QStringList boxTexts(TfrmGuitar &guitar)
{
    QStringList texts;
    for (int position = 0; position < positionCount; ++position) {
        for (int column = 0; column < 4; ++column)
            texts << fretBox(guitar, position, column)->text();
    }
    return texts;
}

// Joins each position's labels in order, so it only equals boxTexts when every position decodes to
// exactly four labels.
QStringList expectedBoxes(const std::string &code)
{
    QStringList texts;
    for (int position = 0; position < positionCount; ++position) {
        for (const std::string &label : decodeFingering(code, position).labelTexts)
            texts << QString::fromStdString(label);
    }
    return texts;
}

// One letter per neck marker, string by string, so two snapshots match only if every marker on the
// neck kept its look.
QString neckLooks(TfrmGuitar &guitar)
{
    QString looks;
    for (const auto &string : guitar.neck().markers()) {
        for (TMusic *marker : string)
            looks += QLatin1Char(lookLetter(lookOf(*marker)));
    }
    return looks;
}

// Everything a failed Show Chords must leave as it was.
QStringList windowState(TfrmGuitar &guitar)
{
    // Covers the diagrams, the fret boxes, the chord name, the makeup, the key field, the step
    // text and the neck, so any change by a refused Show Chords shows up.
    QStringList state = diagrams(guitar);
    state << boxTexts(guitar);
    state << QStringLiteral("name ") + guitar.controls().fldChordName->text()
          << QStringLiteral("makeup ") + guitar.controls().txtMakeup->text()
          << QStringLiteral("key field ") + guitar.controls().fldKey->text()
          << QStringLiteral("steps ") + guitar.controls().Edit2->text()
          << QStringLiteral("neck ") + neckLooks(guitar);
    return state;
}

// The chord area as the user sees it, with the markers' pitches.
QStringList chordArea(TfrmGuitar &guitar)
{
    // Unlike windowState this leaves out the key field and the neck but adds the string letters
    // and the markers' pitches.
    QStringList state = diagrams(guitar);
    state << boxTexts(guitar);
    state << QStringLiteral("name ") + guitar.controls().fldChordName->text()
          << QStringLiteral("makeup ") + guitar.controls().txtMakeup->text();
    QString letters;
    for (QLabel *label :
        { guitar.controls().Label1, guitar.controls().Label2, guitar.controls().Label3,
            guitar.controls().Label4, guitar.controls().Label5, guitar.controls().Label6 })
        letters += label->text();
    state << QStringLiteral("letters ") + letters;
    QString notes;
    // The pitches are run together with no separator, so the text only serves to compare two
    // snapshots, relying on findChildren returning the markers in the same order each time.
    for (TNote *marker : guitar.findChildren<TNote *>())
        notes += QString::number(marker->Note());
    state << QStringLiteral("notes ") + notes;
    return state;
}

void click(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// The key is picked before the type, then Show Chords is pressed.
void showChord(TfrmGuitar &guitar, const QString &key, const QString &type)
{
    choose(guitar.controls().cmbChordKey, key);
    choose(guitar.controls().cmbChordType, type);
    click(guitar.controls().btnShowChord);
}

// Lights the neck with a scale, so the key field and the step text are filled.
void showScaleOnNeck(TfrmGuitar &guitar)
{
    // Picks the first scale and double-clicks marker 8 on the first string of the neck.
    choose(guitar.controls().cmbScales, 0);
    doubleClick(guitar.neck().markers()[0][8]);
}

} // namespace

// Each test slot builds its own Forms, so no diagram, field or tuning carries from one test to the
// next; every slot ending in _data feeds the rows of the slot with the same name.
class TestChordDiagrams : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void markersAtStart();
    void aMajorDrawsTheWorkedExample();
    void fretNumbers_data();
    void fretNumbers();
    void secondChordHidesTheFirst();
    void squareChangesColourWithTheNextChord_data();
    void squareChangesColourWithTheNextChord();
    void missingSelectionChangesNothing_data();
    void missingSelectionChangesNothing();
    void clearChordsKeepsMakeupAndSelections();
    void keyFieldEmptiedNeckKept_data();
    void keyFieldEmptiedNeckKept();
    void typedChordNameIsOverwritten_data();
    void typedChordNameIsOverwritten();
    void everyChordMatchesItsCode();
    void retuningLeavesTheChordArea();
    void diagramAsPainted();
};

void TestChordDiagrams::markersAtStart()
{
    Forms forms;
    TfrmGuitar &guitar = forms.guitar();
    // Every TNote anywhere in the window is counted, so 90 means the chord markers are the only
    // TNote children present.
    QCOMPARE(guitar.findChildren<TNote *>().size(), 90);
    for (int position = 0; position < positionCount; ++position) {
        for (int row = 0; row < rowCount; ++row) {
            for (int column = 0; column < columnCount; ++column) {
                const QString name = markerName(position, row, column);
                TNote *marker = chordMarker(guitar, position, row, column);
                QVERIFY2(marker, qPrintable(name));
                QVERIFY2(
                    marker->parentWidget() == diagramPanel(guitar, position), qPrintable(name));
                // Column 0 is the square left of the grid and takes the square tops; columns 1 to
                // 4 are the dots and take the dot tops, all 13 × 9.
                const int top = column == 0 ? squareTops[row] : dotTops[row];
                QCOMPARE(marker->geometry(), QRect(columnLefts[column], top, 13, 9));
                QCOMPARE(marker->shape(), column == 0 ? TShape::stRoundSquare : TShape::stCircle);
                QVERIFY2(lookOf(*marker) == Look::Hidden, qPrintable(name));
                QCOMPARE(marker->Note(), 0);
            }
        }
        for (int column = 0; column < 4; ++column) {
            QLineEdit *box = fretBox(guitar, position, column);
            QVERIFY(box);
            QCOMPARE(box->parentWidget(), diagramPanel(guitar, position));
            // Every fret box sits at the same height, 96, and is 20 × 21, read-only and empty
            // until a chord is shown.
            QCOMPARE(box->geometry(), QRect(boxLefts[column], 96, 20, 21));
            QVERIFY(box->isReadOnly());
            QVERIFY(box->text().isEmpty());
        }
    }
    QVERIFY(guitar.controls().fldChordName->text().isEmpty());
    QVERIFY(guitar.controls().txtMakeup->text().isEmpty());
    // An index of -1 means no key and no type are chosen at start, the state that brings up the
    // selection message.
    QCOMPARE(guitar.controls().cmbChordKey->currentIndex(), -1);
    QCOMPARE(guitar.controls().cmbChordType->currentIndex(), -1);
}

void TestChordDiagrams::aMajorDrawsTheWorkedExample()
{
    Forms forms;
    TfrmGuitar &guitar = forms.guitar();
    showChord(guitar, QStringLiteral("A"), QStringLiteral("major"));

    // x 0 2 2 2 0, 5 7 7 6 5 5 and x 12 11 9 10 9, high E on top.
    const QStringList expected = {
        QStringLiteral("P1 1: W...."),
        QStringLiteral("P1 2: ..W.."),
        QStringLiteral("P1 3: ..W.."),
        QStringLiteral("P1 4: ..W.."),
        QStringLiteral("P1 5: W...."),
        QStringLiteral("P1 6: B...."),
        QStringLiteral("P2 1: .W..."),
        QStringLiteral("P2 2: .W..."),
        QStringLiteral("P2 3: ..W.."),
        QStringLiteral("P2 4: ...W."),
        QStringLiteral("P2 5: ...W."),
        QStringLiteral("P2 6: .W..."),
        QStringLiteral("P3 1: .W..."),
        QStringLiteral("P3 2: ..W.."),
        QStringLiteral("P3 3: .W..."),
        QStringLiteral("P3 4: ...W."),
        QStringLiteral("P3 5: ....W"),
        QStringLiteral("P3 6: B...."),
    };
    // A fret shows in the dot column one past the box holding its number: in diagram 3 the A
    // string at fret 12 matches box 3 (label "12") and lights column 4, and the open high E of
    // diagram 1 lights the square.
    QCOMPARE(diagrams(guitar), expected);
    QCOMPARE(boxTexts(guitar),
        QStringList({ "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12" }));
    QCOMPARE(guitar.controls().fldChordName->text(), QStringLiteral("A major"));
    QCOMPARE(guitar.controls().txtMakeup->text(), QStringLiteral("1st 3rd 5th"));
}

void TestChordDiagrams::fretNumbers_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("boxes");
    // The first position labels from fret 0, and the last two positions overlap, with 6 and 7
    // appearing twice.
    QTest::newRow("labels from fret 0")
        << "D#/Eb"
        << "diminished"
        << QStringList { "0", "1", "2", "3", "4", "5", "6", "7", "6", "7", "8", "9" };
    // Here the labels skip frets 5 and 10 between positions; the type text has to match the combo
    // item exactly.
    QTest::newRow("letters up to 14")
        << "E"
        << "7th diminshed 5th"
        << QStringList { "1", "2", "3", "4", "6", "7", "8", "9", "11", "12", "13", "14" };
}

void TestChordDiagrams::fretNumbers()
{
    QFETCH(QString, key);
    QFETCH(QString, type);
    QFETCH(QStringList, boxes);
    Forms forms;
    showChord(forms.guitar(), key, type);
    QCOMPARE(boxTexts(forms.guitar()), boxes);
    // The chord name is the key and the type joined by one space.
    QCOMPARE(forms.guitar().controls().fldChordName->text(), key + QLatin1Char(' ') + type);
}

void TestChordDiagrams::secondChordHidesTheFirst()
{
    Forms forms;
    TfrmGuitar &guitar = forms.guitar();
    showChord(guitar, QStringLiteral("A"), QStringLiteral("major"));
    const QStringList first = diagrams(guitar);
    // Key index 7 with type index 1 is taken to be E minor, the chord picked below.
    const QStringList second = expectedDiagrams(chordShape(7, 1));
    // Without this check the comparison below would pass even if Show Chords redrew nothing.
    QVERIFY(first != second);

    showChord(guitar, QStringLiteral("E"), QStringLiteral("minor"));
    QCOMPARE(diagrams(guitar), second);
}

void TestChordDiagrams::squareChangesColourWithTheNextChord_data()
{
    QTest::addColumn<QString>("firstKey");
    QTest::addColumn<QString>("nextKey");
    QTest::addColumn<char>("firstLook");
    QTest::addColumn<char>("nextLook");
    // Low E of position 1: muted in A major, open in E major.
    QTest::newRow("muted then open") << "A"
                                     << "E" << 'B' << 'W';
    QTest::newRow("open then muted") << "E"
                                     << "A" << 'W' << 'B';
}

void TestChordDiagrams::squareChangesColourWithTheNextChord()
{
    QFETCH(QString, firstKey);
    QFETCH(QString, nextKey);
    QFETCH(char, firstLook);
    QFETCH(char, nextLook);
    Forms forms;
    TfrmGuitar &guitar = forms.guitar();
    // The square of row 6 in the first diagram, looked up once and read after each chord.
    TNote *lowE = chordMarker(guitar, 0, 5, 0);
    // Both orders are tried so the square must switch colour both ways, not only from its hidden
    // start.
    showChord(guitar, firstKey, QStringLiteral("major"));
    QCOMPARE(lookLetter(lookOf(*lowE)), firstLook);
    showChord(guitar, nextKey, QStringLiteral("major"));
    QCOMPARE(lookLetter(lookOf(*lowE)), nextLook);
}

void TestChordDiagrams::missingSelectionChangesNothing_data()
{
    QTest::addColumn<bool>("keyChosen");
    QTest::addColumn<bool>("typeChosen");
    QTest::newRow("neither") << false << false;
    QTest::newRow("key only") << true << false;
    QTest::newRow("type only") << false << true;
}

void TestChordDiagrams::missingSelectionChangesNothing()
{
    QFETCH(bool, keyChosen);
    QFETCH(bool, typeChosen);
    Forms forms;
    TfrmGuitar &guitar = forms.guitar();
    showChord(guitar, QStringLiteral("A"), QStringLiteral("major"));
    // A shown chord and a lit neck give a refused Show Chords real state to lose.
    showScaleOnNeck(guitar);
    // The key field must hold text here, so that clearing it, which a successful Show Chords does,
    // would show up in the comparison.
    QVERIFY(!guitar.controls().fldKey->text().isEmpty());
    if (!keyChosen)
        choose(guitar.controls().cmbChordKey, -1);
    if (!typeChosen)
        choose(guitar.controls().cmbChordType, -1);
    const QStringList before = windowState(guitar);

    // acceptMessageBox closes the message box and returns its text.
    QCOMPARE(acceptMessageBox([&] { click(guitar.controls().btnShowChord); }), noSelection);
    QCOMPARE(windowState(guitar), before);
}

void TestChordDiagrams::clearChordsKeepsMakeupAndSelections()
{
    Forms forms;
    TfrmGuitar &guitar = forms.guitar();
    showChord(guitar, QStringLiteral("C#/Db"), QStringLiteral("minor 7th"));
    QCOMPARE(guitar.controls().fldChordName->text(), QStringLiteral("C#/Db minor 7th"));

    click(guitar.controls().btnClearChords);
    // All 18 rows must be fully unlit after Clear Chords.
    for (const QString &row : diagrams(guitar))
        QVERIFY2(row.endsWith(QLatin1String(": .....")), qPrintable(row));
    QCOMPARE(boxTexts(guitar), QStringList(12, QString()));
    QVERIFY(guitar.controls().fldChordName->text().isEmpty());
    // The makeup of the last chord stays, while the name and the boxes are emptied.
    QCOMPARE(guitar.controls().txtMakeup->text(), QStringLiteral("1st b3rd 5th b7th"));
    QCOMPARE(guitar.controls().cmbChordKey->currentText(), QStringLiteral("C#/Db"));
    QCOMPARE(guitar.controls().cmbChordType->currentText(), QStringLiteral("minor 7th"));
}

void TestChordDiagrams::keyFieldEmptiedNeckKept_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Clear Chords") << "btnClearChords";
    QTest::newRow("Show Chords") << "btnShowChord";
}

void TestChordDiagrams::keyFieldEmptiedNeckKept()
{
    QFETCH(QString, button);
    Forms forms;
    TfrmGuitar &guitar = forms.guitar();
    choose(guitar.controls().cmbChordKey, QStringLiteral("G"));
    choose(guitar.controls().cmbChordType, QStringLiteral("7th"));
    showScaleOnNeck(guitar);
    const QString neck = neckLooks(guitar);
    const QString steps = guitar.controls().Edit2->text();
    QCOMPARE(guitar.controls().fldKey->text(), QStringLiteral("C"));
    // The neck must hold both white and "N" markers so that the unchanged check below is not run
    // on a uniform neck.
    QVERIFY(neck.contains(QLatin1Char('W')) && neck.contains(QLatin1Char('N')));
    QVERIFY(!steps.isEmpty());

    // Both buttons empty the key field, yet neither may touch the neck looks or the step text.
    click(guitar.findChild<QPushButton *>(button));
    QVERIFY(guitar.controls().fldKey->text().isEmpty());
    QCOMPARE(neckLooks(guitar), neck);
    QCOMPARE(guitar.controls().Edit2->text(), steps);
}

void TestChordDiagrams::typedChordNameIsOverwritten_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("Show Chords") << "btnShowChord"
                                 << "G 7th";
    QTest::newRow("Clear Chords") << "btnClearChords"
                                  << "";
}

void TestChordDiagrams::typedChordNameIsOverwritten()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    Forms forms;
    TfrmGuitar &guitar = forms.guitar();
    choose(guitar.controls().cmbChordKey, QStringLiteral("G"));
    choose(guitar.controls().cmbChordType, QStringLiteral("7th"));
    // Typing into the name field before a button is pressed shows that the button replaces any
    // user text rather than keeping it.
    QTest::keyClicks(guitar.controls().fldChordName, QStringLiteral("my chord"));
    QCOMPARE(guitar.controls().fldChordName->text(), QStringLiteral("my chord"));

    click(guitar.findChild<QPushButton *>(button));
    // Show Chords writes the chord name and Clear Chords leaves the field empty.
    QCOMPARE(guitar.controls().fldChordName->text(), name);
}

void TestChordDiagrams::everyChordMatchesItsCode()
{
    Forms forms;
    TfrmGuitar &guitar = forms.guitar();
    // The loops below cover every type against all 12 keys, so both combos must hold exactly that
    // many items.
    QCOMPARE(guitar.controls().cmbChordType->count(), chordTypeCount);
    QCOMPARE(guitar.controls().cmbChordKey->count(), 12);
    for (int type = 0; type < chordTypeCount; ++type) {
        for (int key = 0; key < 12; ++key) {
            // Here the type is chosen before the key, the other order from showChord.
            choose(guitar.controls().cmbChordType, type);
            choose(guitar.controls().cmbChordKey, key);
            click(guitar.controls().btnShowChord);
            const QString chord = guitar.controls().cmbChordKey->itemText(key) + QLatin1Char(' ')
                + guitar.controls().cmbChordType->itemText(type);
            const std::string code = chordShape(key, type);
            // Every chord code must be 30 characters long before it is decoded.
            QVERIFY2(code.size() == 30, qPrintable(chord));

            const QStringList shown = diagrams(guitar);
            const QStringList expected = expectedDiagrams(code);
            for (int row = 0; row < shown.size(); ++row) {
                const QString message = chord + QStringLiteral(", ") + shown[row];
                // The last space-separated field of a row is its five look letters.
                const QString looks = shown[row].section(QLatin1Char(' '), -1);
                // At most one of the five markers in a row may be lit.
                QVERIFY2(looks.count(QLatin1Char('.')) >= columnCount - 1, qPrintable(message));
                QVERIFY2(shown[row] == expected[row],
                    qPrintable(message + QStringLiteral(", expected ") + expected[row]));
            }
            // On failure the message lists the boxes that were actually shown.
            QVERIFY2(boxTexts(guitar) == expectedBoxes(code),
                qPrintable(chord + QStringLiteral(": ") + boxTexts(guitar).join(' ')));
            QVERIFY2(guitar.controls().fldChordName->text() == chord, qPrintable(chord));
            QVERIFY2(
                guitar.controls().txtMakeup->text() == QString::fromStdString(chordMakeup(type)),
                qPrintable(chord));
        }
    }
}

void TestChordDiagrams::retuningLeavesTheChordArea()
{
    Forms forms;
    TfrmGuitar &guitar = forms.guitar();
    showChord(guitar, QStringLiteral("A"), QStringLiteral("major"));
    const QStringList shown = chordArea(guitar);
    // The string letters read high E down to low E before any retuning.
    QVERIFY(shown.contains(QStringLiteral("letters EBGDAE")));

    // Drop D: the low E string down a tone.
    const bool retuned = whileModal([&] { click(guitar.controls().Button1); },
        [](QWidget *dialog) {
            auto *retune = qobject_cast<TfrmRetune *>(dialog);
            if (!retune) {
                dialog->close();
                return;
            }
            // Sets the string combo to D and applies it, the Drop D tuning described above.
            choose(retune->ui.ComboBox6, QStringLiteral("D"));
            click(retune->ui.btnRetune);
        });
    QVERIFY(retuned);
    QCOMPARE(guitar.controls().fldTuning->text(), QStringLiteral("D A D G B E"));
    // Retuning must leave the diagrams, boxes, name, makeup, letters and pitches just as they
    // were.
    QCOMPARE(chordArea(guitar), shown);

    // Even a new Show Chords under the new tuning must draw the same chord area.
    click(guitar.controls().btnShowChord);
    QCOMPARE(chordArea(guitar), shown);

    // Restoring the standard tuning must also leave the chord area untouched.
    click(guitar.controls().Button2);
    QCOMPARE(guitar.controls().fldTuning->text(), QStringLiteral("standard"));
    QCOMPARE(chordArea(guitar), shown);
}

void TestChordDiagrams::diagramAsPainted()
{
    Forms forms;
    TfrmGuitar &guitar = forms.guitar();
    showChord(guitar, QStringLiteral("A"), QStringLiteral("major"));
    const QImage panel
        = guitar.controls().Panel2->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage grid
        = QImage(QStringLiteral(":/chord_grid.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grid.size(), QSize(79, 91));
    // The picture stands centred in its 81 x 93 control at 16, 4.
    const QPoint gridOrigin(17, 5);
    // Maps a panel point into the grid picture, e.g. the dot corner at 40, 26 reads grid pixel 23,
    // 21; points must fall inside the grid.
    const auto gridAt = [&](QPoint inPanel) { return grid.pixel(inPanel - gridOrigin); };
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);

    // High E open: a white square with a black outline left of the grid.
    QCOMPARE(panel.pixel(8, 16), white);
    // Only four pixels in from the square's left edge, this point falls on its outline.
    QCOMPARE(panel.pixel(4, 16), black);
    // Low E muted: a black square.
    QCOMPARE(panel.pixel(8, 82), black);
    // B at fret 2: a white dot on its string, the grid showing round it.
    const QPoint dot(40, 26);
    QCOMPARE(panel.pixel(dot + QPoint(6, 4)), white);
    // Two pixels from the dot's left edge lies its black outline, and the corner outside the round
    // dot must still show the grid.
    QCOMPARE(panel.pixel(dot + QPoint(2, 4)), black);
    QCOMPARE(panel.pixel(dot), gridAt(dot));
    // The hidden dots either side draw nothing over the grid.
    for (const QPoint hidden : { QPoint(21, 26), QPoint(59, 26) }) {
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 13; ++x) {
                const QPoint at = hidden + QPoint(x, y);
                QVERIFY2(panel.pixel(at) == gridAt(at),
                    qPrintable(QStringLiteral("at %1, %2").arg(at.x()).arg(at.y())));
            }
        }
    }
}

// QTEST_MAIN builds the program's main and runs every slot in declaration order; the included moc
// file is needed because the test class is declared in this source file.
QTEST_MAIN(TestChordDiagrams)
#include "tst_chorddiagrams.moc"
