// The neck and the chord diagrams from the keyboard, through the real window: the
// Tab stops, the moves of the focus cell and its ring, Enter as a double-click, a
// click giving the neck the focus, the tooltips, and a window that looks as before
// while neither has the focus.

#include "FretlarkTesting.h"
#include "Music.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

namespace {

// The focus ring's colours: a dark line outside a light one, three pixels wide in all.
const QColor ringDark(0, 0, 0);
const QColor ringLight(255, 200, 0);

// Converting to RGB32 gives every grab one pixel format, so pixelColor reads back opaque colours
// that can match ringDark and ringLight exactly, and two grabs compare equal by their pixels
// alone.
QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether a ring is drawn round this rectangle of the grabbed widget: light two
// pixels outside its left and right edges, dark one further out.
bool ringRound(const QImage &image, const QRect &area)
{
    // Only the row through the centre is sampled. Because QRect::right() is left() + width() - 1,
    // the pixels at left() - 2 and right() + 2 lie the same distance outside the rectangle on both
    // sides.
    const int y = area.center().y();
    return image.pixelColor(area.left() - 2, y) == ringLight
        && image.pixelColor(area.right() + 2, y) == ringLight
        && image.pixelColor(area.left() - 3, y) == ringDark
        && image.pixelColor(area.right() + 3, y) == ringDark;
}

// The neck markers a ring is drawn round, by name.
QStringList ringedMarkers(TfrmGuitar &window)
{
    QWidget *panel = window.controls().PanelScale;
    // The panel is grabbed rather than the window, so the image shares an origin with each
    // marker's geometry(), which is in the panel's coordinates.
    const QImage image = grabbed(panel);
    QStringList ringed;
    // findChildren searches recursively and returns the markers in child order. A caller comparing
    // against a one-item list therefore checks that exactly one marker is ringed.
    for (TMusic *marker : panel->findChildren<TMusic *>()) {
        if (ringRound(image, marker->geometry()))
            ringed << marker->objectName();
    }
    return ringed;
}

// The chord diagrams (1 to 3) a ring is drawn in, along the inside of their edge.
QList<int> ringedDiagrams(TfrmGuitar &window)
{
    // Each diagram panel's geometry() is read as a position in this one grab of Panel1, so the
    // three panels are taken to lie directly in Panel1's coordinates.
    const QImage image = grabbed(window.controls().Panel1);
    // The reported numbers 1 to 3 follow this array's order, not the panels' names.
    const QWidget *panels[]
        = { window.controls().Panel2, window.controls().Panel5, window.controls().Panel3 };
    QList<int> ringed;
    for (int position = 0; position < 3; ++position) {
        const QRect area = panels[position]->geometry();
        const int y = area.center().y();
        // Unlike the neck's ring, this ring lies inside the panel's edge. For a panel 101 wide at
        // x 304, right() is 404, so pixels 304 (dark), 305 (light) and 403 (light) are tested.
        if (image.pixelColor(area.left(), y) == ringDark
            && image.pixelColor(area.left() + 1, y) == ringLight
            && image.pixelColor(area.right() - 1, y) == ringLight)
            ringed << position + 1;
    }
    return ringed;
}

TMusic *marker(TfrmGuitar &window, const QString &name)
{
    // The search covers the whole window by object name, using the same names as the data rows,
    // for example noteD4 for the open D string.
    return window.findChild<TMusic *>(name);
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

QString focusedName()
{
    // Gives an empty name when nothing has the focus, so a comparison fails with a readable value
    // rather than calling through a null pointer.
    return focused() ? focused()->objectName() : QString();
}

void press(int key, Qt::KeyboardModifiers modifiers = {})
{
    // The key goes to whichever widget holds the focus at that moment, so a series of presses
    // follows the focus as each key moves it. The cast lets callers pass plain ints from data
    // columns.
    QVERIFY(focused());
    QTest::keyClick(focused(), Qt::Key(key), modifiers);
}

// Brings the keyboard to a control as the user would: by Tab from the first stop.
void tabTo(TfrmGuitar &window, const QString &name)
{
    QWidget *first = window.controls().fldKey;
    // Starting from fldKey with TabFocusReason reproduces keyboard entry, which is what makes the
    // neck show its ring; a mouse click does not.
    first->setFocus(Qt::TabFocusReason);
    // The 40-press cap makes an unreachable name end in the QCOMPARE below instead of looping
    // forever.
    for (int step = 0; step < 40 && focusedName() != name; ++step)
        press(Qt::Key_Tab);
    QCOMPARE(focusedName(), name);
}

void click(TMusic *target)
{
    // Clicks at the centre of the marker, in the marker's own coordinates.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

// Every marker's look, by name.
QMap<QString, QString> looksOf(TfrmGuitar &window)
{
    // Keyed by name, so comparisons ignore child order, and a test can count one look with
    // values().count.
    QMap<QString, QString> looks;
    for (TMusic *music : window.controls().PanelScale->findChildren<TMusic *>())
        looks.insert(music->objectName(), lookName(lookOf(*music)));
    return looks;
}

} // namespace

// Every test builds its own Forms, so each starts from a fresh window that holds no scale, chord,
// focus or left-handed state from an earlier test.
class TestKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theNeckIsOneTabStopAfterTheScaleList();
    void theDiagramsAreOneTabStopAfterClearChords();
    // Each _data slot supplies rows to the test slot of the same name, which reads the columns by
    // name and type through QFETCH.
    void keysMoveTheFocusCell_data();
    void keysMoveTheFocusCell();
    void theFocusCellStartsOnTheOpenLowEStringAndStaysWhereLeft();
    void aClickGivesTheNeckTheFocusWithoutARing();
    void enterShowsTheScaleAsADoubleClickDoes_data();
    void enterShowsTheScaleAsADoubleClickDoes();
    void enterWithoutAScaleAsksForOne();
    void leftAndRightMoveOverTheDiagrams();
    void withoutTheFocusTheWindowLooksAsBefore();
    void tooltipsNameThePositionAndHowItIsLit_data();
    void tooltipsNameThePositionAndHowItIsLit();
};

void TestKeyboard::theNeckIsOneTabStopAfterTheScaleList()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    tabTo(window, QStringLiteral("cmbScales"));
    press(Qt::Key_Tab);
    QCOMPARE(focusedName(), QStringLiteral("neckFocus"));
    // However the focus cell moves, the next Tab leaves the neck.
    press(Qt::Key_Right);
    press(Qt::Key_Up);
    press(Qt::Key_Tab);
    QCOMPARE(focusedName(), QStringLiteral("btnClearFrets"));
    // Shift+Tab is delivered as Key_Backtab with ShiftModifier, the way a real keyboard sends it.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedName(), QStringLiteral("neckFocus"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedName(), QStringLiteral("cmbScales"));
}

void TestKeyboard::theDiagramsAreOneTabStopAfterClearChords()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    tabTo(window, QStringLiteral("btnClearChords"));
    press(Qt::Key_Tab);
    QCOMPARE(focusedName(), QStringLiteral("chordFocus"));
    // Entering the diagrams by Tab rings diagram 1 straight away.
    QCOMPARE(ringedDiagrams(window), QList<int>({ 1 }));
    press(Qt::Key_Right);
    press(Qt::Key_Tab);
    // Moving to diagram 2 with Right adds no Tab stop; the next stop after chordFocus is still
    // c2f1.
    QCOMPARE(focusedName(), QStringLiteral("c2f1"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedName(), QStringLiteral("chordFocus"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedName(), QStringLiteral("btnClearChords"));
}

void TestKeyboard::keysMoveTheFocusCell_data()
{
    QTest::addColumn<QString>("from"); // a click puts the focus cell there
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("leftHanded"); // the neck mirrored: the open position at the right
    // Strings: low E noteE.., A noteA2.., D noteD4.., G noteG6.., B noteB8.., high E noteE10..
    QTest::newRow("Right from the open position")
        << "noteE" << QList<int> { Qt::Key_Right } << "noteF" << false;
    QTest::newRow("Left from fret 5")
        << "noteA" << QList<int> { Qt::Key_Left } << "noteGs" << false;
    QTest::newRow("Up to the A string")
        << "noteG" << QList<int> { Qt::Key_Up } << "noteC2" << false;
    QTest::newRow("Down from high E to B")
        << "noteG10" << QList<int> { Qt::Key_Down } << "noteD8" << false;
    QTest::newRow("Home") << "noteF5" << QList<int> { Qt::Key_Home } << "noteD4" << false;
    QTest::newRow("End") << "noteF5" << QList<int> { Qt::Key_End } << "noteC5" << false;
    QTest::newRow("keypad arrows")
        << "noteC6" << QList<int> { Qt::Key_Right, Qt::Key_Down } << "noteGs4" << false;
    QTest::newRow("round the neck") << "noteE"
                                    << QList<int> { Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                                           Qt::Key_Up, Qt::Key_Up, Qt::Key_Left }
                                    << "noteE4" << false;
    QTest::newRow("Left on the open position")
        << "noteE" << QList<int> { Qt::Key_Left } << "noteE" << false;
    QTest::newRow("Home on the open position")
        << "noteB8" << QList<int> { Qt::Key_Home } << "noteB8" << false;
    QTest::newRow("Right on fret 22")
        << "noteD1" << QList<int> { Qt::Key_Right } << "noteD1" << false;
    QTest::newRow("End on fret 22")
        << "noteD11" << QList<int> { Qt::Key_End } << "noteD11" << false;
    QTest::newRow("Up on the high E string")
        << "noteB10" << QList<int> { Qt::Key_Up } << "noteB10" << false;
    QTest::newRow("Down on the low E string")
        << "noteB" << QList<int> { Qt::Key_Down } << "noteB" << false;
    QTest::newRow("along a whole string")
        << "noteA2" << QList<int>(22, Qt::Key_Right) + QList<int>(3, Qt::Key_Right) << "noteG3"
        << false;
    // Left and Right go the way the screen shows, Up and Down and Home and End as before.
    QTest::newRow("left-handed: Left from the open position")
        << "noteE" << QList<int> { Qt::Key_Left } << "noteF" << true;
    QTest::newRow("left-handed: Right from fret 5")
        << "noteA" << QList<int> { Qt::Key_Right } << "noteGs" << true;
    QTest::newRow("left-handed: Right on the open position")
        << "noteE" << QList<int> { Qt::Key_Right } << "noteE" << true;
    QTest::newRow("left-handed: Left on fret 22")
        << "noteD1" << QList<int> { Qt::Key_Left } << "noteD1" << true;
    // Up moves from the D string to the G string; Home then goes to the open position of that
    // string.
    QTest::newRow("left-handed: Up and Home")
        << "noteF5" << QList<int> { Qt::Key_Up, Qt::Key_Home } << "noteG6" << true;
}

void TestKeyboard::keysMoveTheFocusCell()
{
    QFETCH(QString, from);
    QFETCH(QList<int>, keys);
    QFETCH(QString, to);
    QFETCH(bool, leftHanded);
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    if (leftHanded)
        window.controls().LeftHanded1->trigger();
    click(marker(window, from));
    QCOMPARE(focusedName(), QStringLiteral("neckFocus"));
    // Only the row with this exact tag sends KeypadModifier, so renaming that row turns it into a
    // plain-arrow row.
    const bool keypad = QByteArray(QTest::currentDataTag()) == "keypad arrows";
    for (int key : keys)
        press(key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    // Checks that exactly one marker is ringed, and that it is the expected one.
    QCOMPARE(ringedMarkers(window), QStringList { to });
    // The keys moved only the focus: nothing is lit and no list changed.
    QVERIFY(window.controls().fldKey->text().isEmpty());
    for (TMusic *music : window.controls().PanelScale->findChildren<TMusic *>())
        QVERIFY2(lookOf(*music) == Look::Hidden, qPrintable(music->objectName()));
}

void TestKeyboard::theFocusCellStartsOnTheOpenLowEStringAndStaysWhereLeft()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    tabTo(window, QStringLiteral("neckFocus"));
    QCOMPARE(ringedMarkers(window), QStringList { QStringLiteral("noteE") });
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_Up);
    // Two Rights take the cell from the open low E string to fret 2, and Up moves it to fret 2 of
    // the A string.
    QCOMPARE(ringedMarkers(window), QStringList { QStringLiteral("noteB2") });
    press(Qt::Key_Tab);
    // Once the focus has left the neck, no marker is ringed.
    QCOMPARE(ringedMarkers(window), QStringList());
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedName(), QStringLiteral("neckFocus"));
    // Coming back by Backtab finds the cell where it was left, so the cell is kept while the focus
    // is elsewhere.
    QCOMPARE(ringedMarkers(window), QStringList { QStringLiteral("noteB2") });
}

void TestKeyboard::aClickGivesTheNeckTheFocusWithoutARing()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    tabTo(window, QStringLiteral("cmbScales"));
    // The neck is clicked while cmbScales holds the focus.
    click(marker(window, QStringLiteral("noteC")));
    QCOMPARE(focusedName(), QStringLiteral("neckFocus"));
    // A mouse user sees no ring; the first key shows it, moved on from the click.
    QCOMPARE(ringedMarkers(window), QStringList());
    press(Qt::Key_Right);
    // The first key both shows the ring and moves it one to the right of the clicked marker.
    QCOMPARE(ringedMarkers(window), QStringList { QStringLiteral("noteCs") });
    // A click while the ring shows moves the focus cell and hides the ring again.
    click(marker(window, QStringLiteral("noteG6")));
    QCOMPARE(ringedMarkers(window), QStringList());
    press(Qt::Key_Down);
    QCOMPARE(ringedMarkers(window), QStringList { QStringLiteral("noteD4") });
}

void TestKeyboard::enterShowsTheScaleAsADoubleClickDoes_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestKeyboard::enterShowsTheScaleAsADoubleClickDoes()
{
    QFETCH(int, key);
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    choose(window.controls().cmbScales, QStringLiteral("Dorian mode"));
    doubleClick(marker(window, QStringLiteral("noteD4")));
    const QMap<QString, QString> byMouse = looksOf(window);
    const QString stepsByMouse = window.controls().Edit2->text();
    // Clearing the frets makes the keyboard run start from a blank neck, so its looks and steps
    // must be produced by the key alone.
    window.controls().btnClearFrets->click();

    tabTo(window, QStringLiteral("neckFocus"));
    press(Qt::Key_Up);
    // The comparisons below also check that Return, Enter and Space keep the focus and the ring on
    // the neck.
    press(Qt::Key_Up); // the open D string
    press(key);
    QCOMPARE(window.controls().fldKey->text(), QStringLiteral("D"));
    QCOMPARE(window.controls().Edit2->text(), stepsByMouse);
    QCOMPARE(looksOf(window), byMouse);
    // Twelve navy markers are expected, as for the same double-click.
    QCOMPARE(looksOf(window).values().count(QStringLiteral("navy")), 12);
    QCOMPARE(focusedName(), QStringLiteral("neckFocus"));
    QCOMPARE(ringedMarkers(window), QStringList { QStringLiteral("noteD4") });
}

void TestKeyboard::enterWithoutAScaleAsksForOne()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    tabTo(window, QStringLiteral("neckFocus"));
    QWidget *neck = focused();
    // The neck is captured first, and the key is sent inside acceptMessageBox, which returns the
    // box's text for comparison.
    QCOMPARE(acceptMessageBox([&] { QTest::keyClick(neck, Qt::Key_Return); }),
        QStringLiteral("Please select a scale/mode first"));
    QVERIFY(window.controls().fldKey->text().isEmpty());
    // The total of 138 is every neck marker: 6 strings times 23 positions (open plus frets 1 to
    // 22), so nothing was lit.
    QCOMPARE(looksOf(window).values().count(QStringLiteral("hidden")), 138);
}

void TestKeyboard::leftAndRightMoveOverTheDiagrams()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    choose(window.controls().cmbChordKey, QStringLiteral("C"));
    choose(window.controls().cmbChordType, QStringLiteral("minor"));
    window.controls().btnShowChord->click();
    tabTo(window, QStringLiteral("chordFocus"));
    QList<int> path;
    path << ringedDiagrams(window);
    for (int key : { Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left,
             Qt::Key_Left, Qt::Key_Up, Qt::Key_Down }) {
        press(key);
        path << ringedDiagrams(window);
    }
    // Traced: start on 1; three Rights give 2, 3, 3 (the third is stopped at the end); three Lefts
    // give 2, 1, 1; Up and Down leave it on 1.
    QCOMPARE(path, QList<int>({ 1, 2, 3, 3, 2, 1, 1, 1, 1 }));
    // Only the focus moved.
    QCOMPARE(window.controls().fldChordName->text(), QStringLiteral("C minor"));
    // Diagram 3's fret box still reads 8, so the moves changed only the ring and not the chord.
    QCOMPARE(window.controls().c3f1->text(), QStringLiteral("8"));
}

void TestKeyboard::withoutTheFocusTheWindowLooksAsBefore()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QWidget *client = window.centralWidget();
    choose(window.controls().cmbScales, QStringLiteral("Blues Scale"));
    doubleClick(marker(window, QStringLiteral("noteG")));
    choose(window.controls().cmbChordKey, QStringLiteral("E"));
    choose(window.controls().cmbChordType, QStringLiteral("7th"));
    window.controls().btnShowChord->click();
    tabTo(window, QStringLiteral("cmbScales"));
    // The reference image is taken while cmbScales holds the focus, with a scale and a chord
    // already shown.
    const QImage before = grabbed(client);

    press(Qt::Key_Tab);
    for (int key : { Qt::Key_Right, Qt::Key_Up, Qt::Key_End })
        press(key);
    // The neck's ring must show up as a pixel change.
    QVERIFY(grabbed(client) != before);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedName(), QStringLiteral("cmbScales"));
    // Once the focus has left, the window is pixel for pixel as before.
    QCOMPARE(grabbed(client), before);

    tabTo(window, QStringLiteral("chordFocus"));
    press(Qt::Key_Right);
    // The same check is made for the diagrams' ring after moving it.
    tabTo(window, QStringLiteral("cmbScales"));
    QCOMPARE(grabbed(client), before);

    // A click on the neck: the neck takes the focus, and still shows no ring.
    const QRect neckArea = window.controls().imgGuitar->geometry();
    // Only the neck picture's rectangle is compared, cut out of the PanelScale grab at imgGuitar's
    // geometry.
    const QImage neckBefore = grabbed(window.controls().PanelScale).copy(neckArea);
    click(marker(window, QStringLiteral("noteFs3")));
    QCOMPARE(focusedName(), QStringLiteral("neckFocus"));
    QCOMPARE(grabbed(window.controls().PanelScale).copy(neckArea), neckBefore);
}

void TestKeyboard::tooltipsNameThePositionAndHowItIsLit_data()
{
    QTest::addColumn<bool>("lit"); // C major shown from the low E string's fret 8
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("tip");
    // Unlit rows check the window with no scale shown; lit rows show C major from the low E
    // string's fret 8 first.
    QTest::newRow("hidden") << false << "noteC"
                            << "Low E string, fret 8: C";
    QTest::newRow("open, hidden") << false << "noteG6"
                                  << "G string, open: G";
    QTest::newRow("key note") << true << "noteC"
                              << "Low E string, fret 8: C (key note)";
    QTest::newRow("key note, high E") << true << "noteC11"
                                      << "High E string, fret 20: C (key note)";
    QTest::newRow("in scale") << true << "noteE4"
                              << "D string, fret 2: E (in scale)";
    // A note outside the scale carries no suffix, while open positions read "open" instead of a
    // fret number.
    QTest::newRow("not in scale") << true << "noteCs"
                                  << "Low E string, fret 9: C#";
}

void TestKeyboard::tooltipsNameThePositionAndHowItIsLit()
{
    QFETCH(bool, lit);
    QFETCH(QString, position);
    QFETCH(QString, tip);
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    if (lit) {
        choose(window.controls().cmbScales, QStringLiteral("Major (Ionian mode)"));
        doubleClick(marker(window, QStringLiteral("noteC")));
    }
    QCOMPARE(toolTipOf(marker(window, position)), tip);
    // QToolTip is shared by the whole application, so hiding it keeps one row's tooltip from
    // lasting into the next row's window.
    QToolTip::hideText();
}

// QTEST_MAIN creates the QApplication and runs the private slots. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
