// The chord diagrams built over the window's design without the window.

#include "ChordDiagrams.h"
#include "MarkerTesting.h"
#include "Music.h"
#include "OnTheDesign.h"
#include "flChordInf.h"

#include <QLineEdit>
#include <QTest>

namespace {

// Fixture: the chord diagrams built over the main window's design, with no main window, plus
// helpers that read back what each diagram shows.
struct DiagramsOnTheirOwn : OnTheDesign<ChordDiagrams>
{
    // Refers to the base's area member, so the tests reach the diagrams by a clearer name and see
    // whatever that member holds.
    std::unique_ptr<ChordDiagrams> &diagrams = area;

    DiagramsOnTheirOwn()
        : OnTheDesign(chordControlsOf)
    { }

    // One text per string row of a position: the looks of the square and the four dots.
    QStringList rows(int position) const
    {
        // Reads rows in the order markers() gives them, so the first text is the first string row
        // of the position.
        QStringList rows;
        for (const auto &row : diagrams->markers()[position]) {
            QString looks;
            // Each marker adds one look letter, so a row of five markers gives five letters, as in
            // "W....".
            for (const TNote *marker : row)
                looks += QLatin1Char(lookLetter(lookOf(*marker)));
            rows << looks;
        }
        return rows;
    }

    QStringList fretBoxes(int position) const
    {
        QStringList texts;
        for (const QLineEdit *box : diagrams->fretBoxes()[position])
            texts << box->text();
        return texts;
    }
};

} // namespace

class TestDiagramsAlone : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void makesEveryMarkerAndFillsTheLists();
    void showsAMajor();
    void clearHidesTheChord();
    void aClickAnywhereOnADiagramTellsItsPosition_data();
    void aClickAnywhereOnADiagramTellsItsPosition();
};

void TestDiagramsAlone::makesEveryMarkerAndFillsTheLists()
{
    DiagramsOnTheirOwn chords;
    // Six string rows of five markers per diagram, as rows() reads them, make 90 for three
    // diagrams.
    QCOMPARE(chords.ui.Panel1->findChildren<TNote *>().size(), 90);
    // Checks the indexing, position then string row then marker in the row, against one marker's
    // object name.
    QCOMPARE(chords.diagrams->markers()[1][5][0]->objectName(), QStringLiteral("chord260"));
    QCOMPARE(chords.ui.cmbChordKey->count(), 12);
    // Item 1 being A#/Bb implies the key list starts at A, which showsAMajor relies on when it
    // picks index 0.
    QCOMPARE(chords.ui.cmbChordKey->itemText(1), QStringLiteral("A#/Bb"));
    QCOMPARE(chords.ui.cmbChordType->count(), chordTypeCount);
    QCOMPARE(chords.ui.cmbChordType->itemText(14), QStringLiteral("7th diminshed 5th"));
    // Both lists start with nothing chosen, so chordSelected() is false until a key and a type are
    // both picked.
    QCOMPARE(chords.ui.cmbChordKey->currentIndex(), -1);
    QCOMPARE(chords.ui.cmbChordType->currentIndex(), -1);
    QVERIFY(!chords.diagrams->chordSelected());
}

void TestDiagramsAlone::showsAMajor()
{
    DiagramsOnTheirOwn chords;
    chords.ui.cmbChordKey->setCurrentIndex(0);
    chords.ui.cmbChordType->setCurrentIndex(0);
    QVERIFY(chords.diagrams->chordSelected());
    chords.diagrams->showName();
    chords.diagrams->showMakeup(chords.diagrams->selectedType());
    const std::string code = chordShape(chords.diagrams->selectedKey(), 0);
    // The same shape code feeds both the markers and the fret boxes, so what they show cannot
    // disagree.
    chords.diagrams->TurnOnChords(code);
    chords.diagrams->showFretNums(code);

    QCOMPARE(chords.ui.fldChordName->text(), QStringLiteral("A major"));
    QCOMPARE(chords.ui.txtMakeup->text(), QStringLiteral("1st 3rd 5th"));
    // High E open, B G D on the second fret, A open, low E not played.
    QCOMPARE(chords.rows(0), QStringList({ "W....", "..W..", "..W..", "..W..", "W....", "B...." }));
    QCOMPARE(chords.fretBoxes(0), QStringList({ "1", "2", "3", "4" }));
    // Position 2's boxes start at 9, where position 0's start at 1.
    QCOMPARE(chords.fretBoxes(2), QStringList({ "9", "10", "11", "12" }));
}

void TestDiagramsAlone::clearHidesTheChord()
{
    DiagramsOnTheirOwn chords;
    chords.ui.cmbChordKey->setCurrentIndex(3);
    chords.ui.cmbChordType->setCurrentIndex(4);
    chords.diagrams->showName();
    chords.diagrams->TurnOnChords(chordShape(3, 4));
    chords.diagrams->showFretNums(chordShape(3, 4));
    // Shows a chord first, so clear() has lit markers, filled boxes and a name to undo.
    chords.diagrams->clear();
    for (int position = 0; position < chordPositionCount; ++position) {
        // Every position must be emptied, not only the one that showed a chord.
        QCOMPARE(chords.rows(position), QStringList(6, QStringLiteral(".....")));
        QCOMPARE(chords.fretBoxes(position), QStringList(4, QString()));
    }
    QVERIFY(chords.ui.fldChordName->text().isEmpty());
}

void TestDiagramsAlone::aClickAnywhereOnADiagramTellsItsPosition_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QList<int>>("told");
    // Each left click on a diagram's panel, grid picture, marker or fret box must report that
    // diagram's position exactly once.
    QTest::newRow("panel") << "Panel5" << Qt::LeftButton << QList<int> { 1 };
    QTest::newRow("grid picture") << "Image4" << Qt::LeftButton << QList<int> { 0 };
    QTest::newRow("marker") << "chord334" << Qt::LeftButton << QList<int> { 2 };
    QTest::newRow("fret box") << "c1f2" << Qt::LeftButton << QList<int> { 0 };
    // A right click, or a left click on the panel beside the diagrams, reports nothing.
    QTest::newRow("right button") << "chord334" << Qt::RightButton << QList<int> {};
    QTest::newRow("beside the diagrams") << "Panel1" << Qt::LeftButton << QList<int> {};
}

void TestDiagramsAlone::aClickAnywhereOnADiagramTellsItsPosition()
{
    QFETCH(QString, part);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QList<int>, told);
    DiagramsOnTheirOwn chords;
    QList<int> positions;
    // Gathers each emitted position in order, so a second emission for one click would fail the
    // comparison.
    connect(chords.diagrams.get(), &ChordDiagrams::positionClicked, this,
        [&](int position) { positions << position; });
    auto *widget = chords.window.findChild<QWidget *>(part);
    QVERIFY(widget);
    // Shown or not, a marker is part of its diagram.
    chords.diagrams->TurnOnChords(chordShape(0, 0));
    // (2, 2) lies inside the corner of every widget clicked.
    QTest::mouseClick(widget, button, {}, QPoint(2, 2));
    QCOMPARE(positions, told);
}

QTEST_MAIN(TestDiagramsAlone)
#include "tst_diagramsalone.moc"
