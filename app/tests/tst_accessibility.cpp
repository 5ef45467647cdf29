// What screen readers are told of the window through Qt's accessibility: the neck
// as a table of named and described positions, the chord diagrams as a list of
// positions read string by string, the names of the fields, the decoration left
// out, and the events that tell of focus moves and changes.
//
// Runs where a screen reader would switch Qt's accessibility on
// (with_accessibility.sh), and listens to the events in place of the reader.

#include "ChordNameWindow.h"
#include "FretlarkTesting.h"
#include "Music.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// What a screen reader would hear of one event, read when it arrives.
struct Heard
{
    // The event's kind, kept to sort what was heard by kind with heardOf().
    QAccessible::Event type;
    // The role of the object the event is about, read when the event arrives and not later.
    QAccessible::Role role;
    QString name;
    QString description;
};

// The update handler installed in initTestCase() is a plain function that cannot capture anything,
// so listen() and the tests share this function-local list. init() empties it before each test,
// and some tests empty it again partway so counts cover only the step under check.
QList<Heard> &heard()
{
    static QList<Heard> events;
    return events;
}

// Events with no accessible interface are dropped, so every Heard entry has a role and texts.
void listen(QAccessibleEvent *event)
{
    QAccessibleInterface *about = event->accessibleInterface();
    if (!about)
        return;
    // Name and description are read now, because a change event only says that something changed.
    // Reading the interface later would give its current text, not the text the reader was told at
    // that moment.
    heard().append({ event->type(), about->role(), about->text(QAccessible::Name),
        about->text(QAccessible::Description) });
}

// Keeps arrival order, so first() and last() on the result are the earliest and latest events of
// that kind.
QList<Heard> heardOf(QAccessible::Event type)
{
    QList<Heard> events;
    for (const Heard &event : heard()) {
        if (event.type == type)
            events << event;
    }
    return events;
}

// The name of the latest Focus event, or an empty string when no focus move was heard since the
// list was last cleared.
QString lastFocus()
{
    const QList<Heard> focus = heardOf(QAccessible::Focus);
    return focus.isEmpty() ? QString() : focus.last().name;
}

QAccessibleInterface *accessibleOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Everything a screen reader can reach from the window, depth first.
void collect(QAccessibleInterface *node, QList<QAccessibleInterface *> &all)
{
    // The node itself comes first, then each child's whole subtree in index order. Children that
    // come back null are skipped rather than ending the walk.
    all << node;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *child = node->child(i))
            collect(child, all);
    }
}

QList<QAccessibleInterface *> treeOf(TfrmGuitar &window)
{
    QList<QAccessibleInterface *> all;
    collect(accessibleOf(&window), all);
    return all;
}

// Null both when no node has the role and when several do. A second table in the tree therefore
// fails the QVERIFY on the result, just as a missing table does.
QAccessibleInterface *onlyOfRole(TfrmGuitar &window, QAccessible::Role role)
{
    QList<QAccessibleInterface *> found;
    for (QAccessibleInterface *node : treeOf(window)) {
        if (node->role() == role)
            found << node;
    }
    return found.size() == 1 ? found.first() : nullptr;
}

QAccessibleInterface *neckTable(TfrmGuitar &window)
{
    return onlyOfRole(window, QAccessible::Table);
}

// Matched by both role and name, so other list-role nodes in the window are passed over. The first
// match in depth-first order wins.
QAccessibleInterface *chordList(TfrmGuitar &window)
{
    for (QAccessibleInterface *node : treeOf(window)) {
        if (node->role() == QAccessible::List && node->text(QAccessible::Name) == "Chord diagrams")
            return node;
    }
    return nullptr;
}

// The neck's layout, high E first as drawn, kept here on its own.
const char *const rowStrings[6] = { "High E", "B", "G", "D", "A", "Low E" };
// The open note of each row as an index into sharpNames, in the same high-E-first order as
// rowStrings. For example, 7 is "E" and 10 is "G".
constexpr int rowOpenPitch[6] = { 7, 2, 10, 5, 0, 7 };
const char *const sharpNames[12]
    = { "A", "A#", "B", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#" };

// The note is (open + column + transposed + 24) mod 12, and the 24 keeps the sum non-negative for
// downward retunes. Row 5, column 0, transposed -2 gives (7 + 0 - 2 + 24) % 12 = 5, which is "D".
// Row 4, column 22 gives 46 % 12 = 10, which is "G".
QString expectedName(int row, int column, int transposed = 0)
{
    return QStringLiteral("%1 string, %2: %3")
        .arg(QLatin1String(rowStrings[row]),
            column == 0 ? QStringLiteral("open") : QStringLiteral("fret %1").arg(column),
            QLatin1String(sharpNames[(rowOpenPitch[row] + column + transposed + 24) % 12]));
}

// The markers are indexed low E first, the table high E first, so 5 - row converts between them.
// Table row 5 (low E) is markers[0].
TMusic *markerAt(TfrmGuitar &window, int row, int column)
{
    return window.neck().markers()[5 - row][column];
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

// The int is cast back to Qt::Key for keyClick. processEvents() lets the posted accessibility
// events arrive before the caller inspects heard().
void press(int key)
{
    QVERIFY(focused());
    QTest::keyClick(focused(), Qt::Key(key));
    QCoreApplication::processEvents();
}

// Tabbing starts from fldKey so the walk begins at a known place in the tab chain.
void tabTo(TfrmGuitar &window, const QString &name)
{
    // Under X the window takes the keyboard only once it is the active window.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.controls().fldKey->setFocus(Qt::TabFocusReason);
    QVERIFY(focused());
    // The 40-step cap ends the loop if the name is never reached, and the QCOMPARE below then
    // fails instead of tabbing forever.
    for (int step = 0; step < 40 && focused()->objectName() != name; ++step)
        QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused()->objectName(), name);
    QCoreApplication::processEvents();
}

// Both lists are set before the button is clicked, and processEvents() delivers the resulting
// events before the caller reads them.
void showChord(TfrmGuitar &window, const QString &key, const QString &type)
{
    choose(window.controls().cmbChordKey, key);
    choose(window.controls().cmbChordType, type);
    window.controls().btnShowChord->click();
    QCoreApplication::processEvents();
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void theNeckIsATableOfStringsByFrets();
    void everyPositionIsNamedForItsStringFretAndNote();
    void namesFollowTheTuning();
    void descriptionsSayHowPositionsAreLit();
    void descriptionsAddTheSpellingWhileLabelsAreOn_data();
    void descriptionsAddTheSpellingWhileLabelsAreOn();
    void chordPositionsReadTheDiagrams_data();
    void chordPositionsReadTheDiagrams();
    void fieldsAreNamedForTheirCaptions_data();
    void fieldsAreNamedForTheirCaptions();
    void shapesAndPicturesAreLeftOut();
    void focusMovesAreHeard();
    void changesAreHeard();
    void chordNamingIsHeard();
    void aCapoIsReadAndHeard();
};

void TestAccessibility::initTestCase()
{
    // The handler goes in before any window exists, so every event from every test reaches
    // listen().
    QAccessible::installUpdateHandler(listen);
    // QTRY polls while running the event loop, giving the environment up to 20 s to switch
    // accessibility on before the whole run is abandoned.
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
        "accessibility was not switched on: run the test with with_accessibility.sh", 20000);
}

void TestAccessibility::init()
{
    heard().clear();
}

void TestAccessibility::theNeckIsATableOfStringsByFrets()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QAccessibleInterface *neck = neckTable(window);
    QVERIFY(neck);
    QCOMPARE(neck->object(), window.findChild<QWidget *>(QStringLiteral("neckFocus")));
    QCOMPARE(neck->text(QAccessible::Name), QStringLiteral("Neck"));
    QVERIFY(neck->state().focusable);
    QAccessibleTableInterface *table = neck->tableInterface();
    QVERIFY(table);
    // Six strings by 23 columns (open plus frets 1 to 22) makes the 6 × 23 = 138 children checked
    // below.
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(table->columnCount(), 23);
    QCOMPARE(neck->childCount(), 138);
    QCOMPARE(table->rowDescription(0), QStringLiteral("High E string"));
    QCOMPARE(table->rowDescription(5), QStringLiteral("Low E string"));
    QCOMPARE(table->columnDescription(0), QStringLiteral("open"));
    QCOMPARE(table->columnDescription(22), QStringLiteral("fret 22"));
    // Indexes one past either edge must give no cell.
    QVERIFY(!table->cellAt(6, 0));
    QVERIFY(!table->cellAt(0, 23));
    // The table covers the markers, from the open high E to fret 22 of the low E string.
    const QRect area = neck->rect();
    QVERIFY(area.contains(table->cellAt(0, 0)->rect()));
    QVERIFY(area.contains(table->cellAt(5, 22)->rect()));
}

// Each of the 138 cells is checked for its name, empty description, role, indices and parent. It
// must also be reachable both as child row * 23 + column (row 1, column 2 is child 25) and by
// hit-testing its own centre.
void TestAccessibility::everyPositionIsNamedForItsStringFretAndNote()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QAccessibleInterface *neck = neckTable(window);
    QVERIFY(neck);
    QAccessibleTableInterface *table = neck->tableInterface();
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 23; ++column) {
            QAccessibleInterface *cell = table->cellAt(row, column);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), expectedName(row, column));
            QCOMPARE(cell->text(QAccessible::Description), QString());
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
            QCOMPARE(cell->parent(), neck);
            QCOMPARE(neck->child(row * 23 + column), cell);
            QCOMPARE(neck->indexOfChild(cell), row * 23 + column);
            // Where the position's marker is on the screen.
            const TMusic *marker = markerAt(window, row, column);
            // The cell's rectangle is its marker's rectangle in global coordinates, so a reader's
            // highlight lands on the drawn marker.
            QCOMPARE(cell->rect(), QRect(marker->mapToGlobal(QPoint(0, 0)), marker->size()));
            QCOMPARE(neck->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
        }
    }
}

// Only the retuned rows are renamed: row 5 shifts by -2 and row 1 by +1, while row 0, though also
// an E, keeps its standard names.
void TestAccessibility::namesFollowTheTuning()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QAccessibleTableInterface *table = neckTable(window)->tableInterface();
    window.tuneAltE(-2); // drop D, as the retune dialog sets it
    window.tuneAltB(1);
    for (int column = 0; column < 23; ++column) {
        QCOMPARE(table->cellAt(5, column)->text(QAccessible::Name), expectedName(5, column, -2));
        QCOMPARE(table->cellAt(1, column)->text(QAccessible::Name), expectedName(1, column, 1));
        QCOMPARE(table->cellAt(0, column)->text(QAccessible::Name), expectedName(0, column));
    }
    QCOMPARE(table->cellAt(5, 0)->text(QAccessible::Name), QStringLiteral("Low E string, open: D"));
    window.controls().Button2->click(); // Reset Standard
    QCOMPARE(table->cellAt(5, 0)->text(QAccessible::Name), QStringLiteral("Low E string, open: E"));
}

// Descriptions are derived from each marker's look: Navy reads "key note", White reads "in scale",
// and any other look reads nothing.
void TestAccessibility::descriptionsSayHowPositionsAreLit()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QAccessibleTableInterface *table = neckTable(window)->tableInterface();
    // A pentatonic minor. Each string's 23 positions reach every note twice, except the note a
    // semitone below its open note, which they reach once. None of those six once-only notes is in
    // this scale. So the key note A lights 6 × 2 = 12 positions and the other four notes 4 × 12 =
    // 48.
    choose(window.controls().cmbScales, QStringLiteral("Pentatonic Minor (rock scale)"));
    doubleClick(window.neck().markers()[0][5]); // A on the low E string
    QMap<QString, int> counts;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 23; ++column) {
            const QString description = table->cellAt(row, column)->text(QAccessible::Description);
            const Look look = lookOf(*markerAt(window, row, column));
            const QString expected = look == Look::Navy ? QStringLiteral("key note")
                : look == Look::White                   ? QStringLiteral("in scale")
                                                        : QString();
            QCOMPARE(description, expected);
            ++counts[description];
        }
    }
    QCOMPARE(counts.value(QStringLiteral("key note")), 12);
    QCOMPARE(counts.value(QStringLiteral("in scale")), 48);
    // Worked against expectedName: low E fret 5 is (7 + 5) % 12 = 0, A, the key. Fret 8 is C, in
    // the scale. Fret 6 is A#, outside it.
    QCOMPARE(table->cellAt(5, 5)->text(QAccessible::Description), QStringLiteral("key note"));
    QCOMPARE(table->cellAt(5, 8)->text(QAccessible::Description), QStringLiteral("in scale"));
    QCOMPARE(table->cellAt(5, 6)->text(QAccessible::Description), QString());

    window.controls().btnClearFrets->click();
    // The neck is queried again for each child, which also checks that the table is still there
    // after clearing.
    for (int index = 0; index < 138; ++index)
        QCOMPARE(neckTable(window)->child(index)->text(QAccessible::Description), QString());
}

void TestAccessibility::descriptionsAddTheSpellingWhileLabelsAreOn_data()
{
    QTest::addColumn<QString>("labels");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<int>("keyFret"); // on the low E string
    QTest::addColumn<int>("fret");    // of the position read, on the low E string
    QTest::addColumn<QString>("description");
    // keyFret on the low E string names the key: fret 6 is (7 + 6) % 12 = 1, A#. Fret 11 in the
    // second row is D#, which is spelled E flat as C minor's third.
    QTest::newRow("A# major, the key")
        << "NoteLabelsNames1"
        << "Major (Ionian mode)" << 6 << 6 << "key note, B flat, degree 1";
    QTest::newRow("C natural minor, its third")
        << "NoteLabelsDegrees1"
        << "Natural Minor (Aeolian mode)" << 8 << 11 << "in scale, E flat, degree flat 3";
    // Fret 4 is G# and fret 3 is G, which this scale spells F double sharp as its seventh.
    QTest::newRow("G# harmonic minor, its seventh")
        << "NoteLabelsNames1"
        << "Harmonic Minor" << 4 << 3 << "in scale, F double sharp, degree 7";
    // Fret 7 is B, outside A# major, so the description is empty with and without labels.
    QTest::newRow("A# major, not in it") << "NoteLabelsNames1"
                                         << "Major (Ionian mode)" << 6 << 7 << "";
}

// While labels are on, each lit position also says its spelled name and degree; the screen
// reader hears of the change when the labels are turned on or off.
void TestAccessibility::descriptionsAddTheSpellingWhileLabelsAreOn()
{
    QFETCH(QString, labels);
    QFETCH(QString, scale);
    QFETCH(int, keyFret);
    QFETCH(int, fret);
    QFETCH(QString, description);

    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QAccessibleTableInterface *table = neckTable(window)->tableInterface();
    choose(window.controls().cmbScales, scale);
    doubleClick(window.neck().markers()[0][std::size_t(keyFret)]);
    // The part before the first ", " is the description without labels. For the empty row it is
    // empty too.
    const QString look = description.section(QStringLiteral(", "), 0, 0);
    QCOMPARE(table->cellAt(5, fret)->text(QAccessible::Description), look);

    heard().clear();
    window.findChild<QAction *>(labels)->trigger();
    QCOMPARE(table->cellAt(5, fret)->text(QAccessible::Description), description);
    QCoreApplication::processEvents();
    const QList<Heard> changed = heardOf(QAccessible::DescriptionChanged);
    // A floor rather than an exact count. Every description change heard must include a degree, so
    // no unlit position is announced.
    QVERIFY(changed.size() >= 60);
    for (const Heard &event : changed)
        QVERIFY2(event.description.contains(QLatin1String(", degree ")), qPrintable(event.name));

    // Turning labels off returns the description to the bare look.
    window.controls().NoteLabelsNone1->trigger();
    QCOMPARE(table->cellAt(5, fret)->text(QAccessible::Description), look);
}

void TestAccessibility::chordPositionsReadTheDiagrams_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::newRow("A major, position 1")
        << "A"
        << "major" << 1
        << "Position 1, frets 1 to 4: low E not played, A open, D fret 2, G fret 2, B fret 2, "
           "high E open";
    QTest::newRow("A major, position 3, frets 10 and up from letters")
        << "A"
        << "major" << 3
        << "Position 3, frets 9 to 12: low E not played, A fret 12, D fret 11, G fret 9, "
           "B fret 10, high E fret 9";
    QTest::newRow("C minor, position 1")
        << "C"
        << "minor" << 1
        << "Position 1, frets 1 to 4: low E fret 3, A fret 3, D fret 1, G open, B fret 1, "
           "high E not played";
    // With an empty key, showChord() is skipped, so position 2 is read with nothing ever shown.
    QTest::newRow("nothing shown") << ""
                                   << "" << 2 << "Position 2: no chord shown";
}

void TestAccessibility::chordPositionsReadTheDiagrams()
{
    QFETCH(QString, key);
    QFETCH(QString, type);
    QFETCH(int, position);
    QFETCH(QString, text);
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QAccessibleInterface *diagrams = chordList(window);
    QVERIFY(diagrams);
    QCOMPARE(diagrams->object(), window.findChild<QWidget *>(QStringLiteral("chordFocus")));
    QCOMPARE(diagrams->childCount(), 3);
    if (!key.isEmpty())
        showChord(window, key, type);
    // Positions are 1-based in the data and 0-based as children.
    QAccessibleInterface *item = diagrams->child(position - 1);
    QCOMPARE(item->role(), QAccessible::ListItem);
    QCOMPARE(item->text(QAccessible::Name), text);
    QCOMPARE(item->parent(), diagrams);
    QCOMPARE(diagrams->indexOfChild(item), position - 1);
    // Positions 1 to 3 are matched to these panels in this order, which is not the order of their
    // object names.
    const QWidget *panels[]
        = { window.controls().Panel2, window.controls().Panel5, window.controls().Panel3 };
    QCOMPARE(item->rect(),
        QRect(panels[position - 1]->mapToGlobal(QPoint(0, 0)), panels[position - 1]->size()));

    // Clear Chords empties every diagram.
    window.controls().btnClearChords->click();
    QCOMPARE(
        item->text(QAccessible::Name), QStringLiteral("Position %1: no chord shown").arg(position));
}

void TestAccessibility::fieldsAreNamedForTheirCaptions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("scale list") << "cmbScales"
                                << "Scale/Mode";
    QTest::newRow("key list") << "cmbChordKey"
                              << "Key";
    QTest::newRow("chord type list") << "cmbChordType"
                                     << "Chord Type";
    QTest::newRow("key field") << "fldKey"
                               << "Key/Note Selected";
    QTest::newRow("step text") << "Edit2"
                               << "Scale Interval";
    QTest::newRow("tuning field") << "fldTuning"
                                  << "Guitar Tuning";
    QTest::newRow("makeup") << "txtMakeup"
                            << "Chord Makeup";
}

void TestAccessibility::fieldsAreNamedForTheirCaptions()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    Forms forms;
    // Controls are found by objectName, so the data rows must use the widget names, not their
    // captions.
    QWidget *widget = forms.guitar().findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *field = accessibleOf(widget);
    QCOMPARE(field->text(QAccessible::Name), name);
    // Reachable in the tree a screen reader walks.
    QVERIFY(treeOf(forms.guitar()).contains(field));
}

void TestAccessibility::shapesAndPicturesAreLeftOut()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const QList<QAccessibleInterface *> tree = treeOf(window);
    QStringList decoration;
    for (QAccessibleInterface *node : tree) {
        QObject *object = node->object();
        const auto *label = qobject_cast<QLabel *>(object);
        // TShape objects and picture labels are collected by objectName, so a failure lists
        // exactly which decoration a reader could reach.
        if (qobject_cast<TShape *>(object) || (label && !label->pixmap().isNull()))
            decoration << object->objectName();
    }
    QCOMPARE(decoration, QStringList());
    // What stands for the markers: one table of 138 positions, one list of 3 diagrams.
    QVERIFY(neckTable(window));
    QVERIFY(chordList(window));
    int cells = 0;
    for (QAccessibleInterface *node : tree)
        cells += node->role() == QAccessible::Cell;
    QCOMPARE(cells, 138);
    // The string letters and captions stay readable.
    QVERIFY(tree.contains(accessibleOf(window.controls().LabelE)));
    QVERIFY(tree.contains(accessibleOf(window.controls().Label7)));
}

void TestAccessibility::focusMovesAreHeard()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    tabTo(window, QStringLiteral("neckFocus"));
    // Tabbing onto the neck announces the cell the focus starts on, low E open.
    QCOMPARE(lastFocus(), QStringLiteral("Low E string, open: E"));
    QCOMPARE(heardOf(QAccessible::Focus).last().role, QAccessible::Cell);
    press(Qt::Key_Right);
    QCOMPARE(lastFocus(), QStringLiteral("Low E string, fret 1: F"));
    // Up moves from the low E row toward high E: the A string, fret 1, which is (0 + 1) % 12 = 1,
    // A#.
    press(Qt::Key_Up);
    QCOMPARE(lastFocus(), QStringLiteral("A string, fret 1: A#"));
    press(Qt::Key_End);
    QCOMPARE(lastFocus(), QStringLiteral("A string, fret 22: G"));
    QAccessibleInterface *focusCell = neckTable(window)->focusChild();
    QVERIFY(focusCell);
    QCOMPARE(focusCell->text(QAccessible::Name), QStringLiteral("A string, fret 22: G"));
    QVERIFY(focusCell->state().focused);
    // Only one cell reports focus. Cell (4, 21) is next to the focused fret 22 and must not.
    QVERIFY(!neckTable(window)->tableInterface()->cellAt(4, 21)->state().focused);
    // At the edge nothing moves and nothing is said.
    const qsizetype before = heard().size();
    // Fret 22 is the last column, so the size of the whole list, of every kind of event, must not
    // grow.
    press(Qt::Key_Right);
    QCOMPARE(heard().size(), before);

    tabTo(window, QStringLiteral("chordFocus"));
    QCOMPARE(lastFocus(), QStringLiteral("Position 1: no chord shown"));
    QCOMPARE(heardOf(QAccessible::Focus).last().role, QAccessible::ListItem);
    press(Qt::Key_Right);
    QCOMPARE(lastFocus(), QStringLiteral("Position 2: no chord shown"));
    QCOMPARE(chordList(window)->focusChild()->text(QAccessible::Name),
        QStringLiteral("Position 2: no chord shown"));
}

void TestAccessibility::changesAreHeard()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    // A screen reader reads the neck and the diagrams before they change.
    QVERIFY(neckTable(window));
    QVERIFY(chordList(window));
    heard().clear();

    choose(window.controls().cmbScales, QStringLiteral("Major (Ionian mode)"));
    doubleClick(window.neck().markers()[0][8]); // C
    QCoreApplication::processEvents();
    QList<Heard> lit = heardOf(QAccessible::DescriptionChanged);
    // C major's seven notes avoid all six once-only notes, so 7 × 12 = 84 positions light, 12 of
    // them the key note C. Lighting them changes descriptions only.
    QCOMPARE(lit.size(), 84);
    int keyNotes = 0;
    for (const Heard &event : lit) {
        QCOMPARE(event.role, QAccessible::Cell);
        QVERIFY2(event.description == "key note" || event.description == "in scale",
            qPrintable(event.name));
        keyNotes += event.description == "key note";
    }
    QCOMPARE(keyNotes, 12);
    QVERIFY(heardOf(QAccessible::NameChanged).isEmpty());

    heard().clear();
    // Retuning the A string up 2 renames its 23 positions (open becomes (0 + 0 + 2) % 12 = 2, B)
    // without any description change being heard.
    window.tuneAltA(2);
    QCoreApplication::processEvents();
    const QList<Heard> renamed = heardOf(QAccessible::NameChanged);
    QCOMPARE(renamed.size(), 23);
    for (const Heard &event : renamed)
        QVERIFY2(event.name.startsWith(QLatin1String("A string, ")), qPrintable(event.name));
    QCOMPARE(renamed.first().name, QStringLiteral("A string, open: B"));
    QVERIFY(heardOf(QAccessible::DescriptionChanged).isEmpty());

    heard().clear();
    showChord(window, QStringLiteral("A"), QStringLiteral("major"));
    QStringList diagrams;
    for (const Heard &event : heardOf(QAccessible::NameChanged)) {
        QCOMPARE(event.role, QAccessible::ListItem);
        // Only the text before the first comma is kept, so the check is on which positions changed
        // and in what order, not on their shapes.
        diagrams << event.name.section(QLatin1Char(','), 0, 0);
    }
    QCOMPARE(diagrams, QStringList({ "Position 1", "Position 2", "Position 3" }));

    // Showing the same again changes nothing a reader hears of.
    heard().clear();
    window.controls().btnShowChord->click();
    QCoreApplication::processEvents();
    // Name changes of other roles are tolerated. Only diagram items must stay silent.
    for (const Heard &event : heardOf(QAccessible::NameChanged))
        QVERIFY2(event.role != QAccessible::ListItem, qPrintable(event.name));
}

void TestAccessibility::chordNamingIsHeard()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QAccessibleTableInterface *table = neckTable(window)->tableInterface();
    choose(window.controls().cmbScales, QStringLiteral("Major (Ionian mode)"));
    doubleClick(window.neck().markers()[0][8]); // C
    window.controls().NameAChord1->trigger();
    ChordNameWindow &namer = *window.chordNamer();
    const auto &ui = namer.controls();
    // High E first, matching rowStrings, so the captions compare in table-row order.
    const QList<QLineEdit *> fields { ui.fldHighE, ui.fldB, ui.fldG, ui.fldD, ui.fldA, ui.fldLowE };
    QStringList captions;
    for (QLineEdit *field : fields)
        captions << accessibleOf(field)->text(QAccessible::Name);
    QCOMPARE(captions, QStringList({ "High E", "B", "G", "D", "A", "Low E" }));
    QCOMPARE(accessibleOf(ui.lstNames)->text(QAccessible::Name), QStringLiteral("Names"));
    QCoreApplication::processEvents();
    heard().clear();

    // Typed in this order: A fret 3, D fret 2, G open.
    ui.fldA->setText(QStringLiteral("3"));
    ui.fldD->setText(QStringLiteral("2"));
    ui.fldG->setText(QStringLiteral("0"));
    QCoreApplication::processEvents();
    // A marked position adds "marked" after how it is lit.
    QCOMPARE(
        table->cellAt(4, 3)->text(QAccessible::Description), QStringLiteral("key note, marked"));
    QCOMPARE(
        table->cellAt(3, 2)->text(QAccessible::Description), QStringLiteral("in scale, marked"));
    QCOMPARE(table->cellAt(4, 1)->text(QAccessible::Description), QString());
    QStringList described;
    for (const Heard &event : heardOf(QAccessible::DescriptionChanged))
        described << event.name + QStringLiteral(": ") + event.description;
    // The order heard is the reverse of the order typed, and the list compares that order exactly.
    QCOMPARE(described,
        QStringList({ "G string, open: G: in scale, marked",
            "D string, fret 2: E: in scale, marked", "A string, fret 3: C: key note, marked" }));
    // Each new best name is heard as the first name of the list.
    QStringList best;
    for (const Heard &event : heardOf(QAccessible::NameChanged)) {
        if (event.role == QAccessible::ListItem)
            best << event.name;
    }
    // One entry per field typed: the best name after A alone, then with D, then with G.
    QCOMPARE(best, QStringList({ "C (one note)", "No common name (C E)", "C (C E G)" }));

    heard().clear();
    namer.close();
    QCoreApplication::processEvents();
    QCOMPARE(table->cellAt(4, 3)->text(QAccessible::Description), QStringLiteral("key note"));
    // Closing the namer clears the three marks, one description change each.
    QCOMPARE(heardOf(QAccessible::DescriptionChanged).size(), 3);
}

// Behind a capo the positions read as such; the diagrams begin with it; putting it on is heard.
void TestAccessibility::aCapoIsReadAndHeard()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QAccessibleTableInterface *table = neckTable(window)->tableInterface();
    QAccessibleInterface *diagrams = chordList(window);
    QVERIFY(diagrams);
    choose(window.controls().cmbScales, QStringLiteral("Major (Ionian mode)"));
    doubleClick(window.neck().markers()[0][8]); // C
    QCoreApplication::processEvents();
    heard().clear();

    QVERIFY(window.setCapo(2));
    QCoreApplication::processEvents();
    // The open A string and the low E string's fret 1 were in C major; they go out of reach.
    QCOMPARE(table->cellAt(4, 0)->text(QAccessible::Name), QStringLiteral("A string, open"));
    QCOMPARE(
        table->cellAt(4, 0)->text(QAccessible::Description), QStringLiteral("behind the capo"));
    QCOMPARE(
        table->cellAt(5, 1)->text(QAccessible::Description), QStringLiteral("behind the capo"));
    // Fret 2 is the capo's own fret and keeps its full name.
    QCOMPARE(table->cellAt(5, 2)->text(QAccessible::Name), expectedName(5, 2));
    // Low E fret 3 is (7 + 3) % 12 = 10, G, still lit as in C major.
    QCOMPARE(table->cellAt(5, 3)->text(QAccessible::Description), QStringLiteral("in scale"));
    QStringList behind;
    for (const Heard &event : heardOf(QAccessible::DescriptionChanged))
        behind << event.name;
    // All 6 × 2 = 12 positions behind the capo change description, including unlit ones such as G
    // string fret 1 (G#).
    QCOMPARE(behind.size(), 12);
    QVERIFY(behind.contains(QStringLiteral("A string, open")));

    showChord(window, QStringLiteral("D"), QStringLiteral("major"));
    QVERIFY2(diagrams->child(0)
                 ->text(QAccessible::Name)
                 .startsWith(QLatin1String("Capo 2, position 1, frets 1 to 4: ")),
        qPrintable(diagrams->child(0)->text(QAccessible::Name)));

    // Removing the capo gives back the full name and the scale lighting of the open A string. It
    // also gives back the diagram sentence without the capo prefix.
    QVERIFY(window.setCapo(0));
    QCOMPARE(table->cellAt(4, 0)->text(QAccessible::Name), expectedName(4, 0));
    QCOMPARE(table->cellAt(4, 0)->text(QAccessible::Description), QStringLiteral("in scale"));
    QVERIFY(diagrams->child(0)->text(QAccessible::Name).startsWith(QLatin1String("Position 1, ")));
}

// QTEST_MAIN builds the QApplication the window and the accessibility tree need, then runs every
// slot above in declaration order.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
