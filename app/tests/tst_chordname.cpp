// Tools → Name a Chord through the real window: a shape marked by clicks on the neck or typed
// into the fields, the names listed, the marks on the neck, Show in Diagrams, Clear, the keys
// on the neck while the window is open, and the neck as it was once the window is closed.

#include "ChordNameWindow.h"
#include "FretlarkTesting.h"
#include "Music.h"
#include "NeckFocus.h"
#include "NoSoundDevices.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A shape as the issue writes it, low E string first: "x 3 2 0 1 0".
using Shape = QStringList;

ChordNameWindow &openChordNamer(TfrmGuitar &window)
{
    window.controls().NameAChord1->trigger();
    return *window.chordNamer();
}

// The fields, low E string first.
QList<QLineEdit *> fieldsOf(ChordNameWindow &namer)
{
    const auto &ui = namer.controls();
    return { ui.fldLowE, ui.fldA, ui.fldD, ui.fldG, ui.fldB, ui.fldHighE };
}

Shape fieldTexts(ChordNameWindow &namer)
{
    Shape texts;
    for (QLineEdit *field : fieldsOf(namer))
        texts << field->text();
    return texts;
}

void typeShape(ChordNameWindow &namer, const QString &shape)
{
    const QStringList frets = shape.split(QLatin1Char(' '));
    const QList<QLineEdit *> fields = fieldsOf(namer);
    for (qsizetype string = 0; string < fields.size(); ++string) {
        fields[string]->selectAll();
        QTest::keyClicks(fields[string], frets[string]);
    }
}

void clickNeck(TfrmGuitar &window, int string, int fret)
{
    TMusic *marker = window.neck().marker(string, fret);
    QTest::mouseClick(marker, Qt::LeftButton, {}, marker->rect().center());
}

QStringList names(ChordNameWindow &namer)
{
    QStringList lines;
    for (int row = 0; row < namer.controls().lstNames->count(); ++row)
        lines << namer.controls().lstNames->item(row)->text();
    return lines;
}

// The positions that show a mark, as the user sees them: "string fret", low E string first.
QStringList marksShown(TfrmGuitar &window)
{
    QStringList shown;
    for (int string = 0; string < 6; ++string) {
        for (int fret = 0; fret < 23; ++fret) {
            const TMusic *marker = window.neck().marker(string, fret);
            for (const TShape *mark : marker->findChildren<TShape *>()) {
                if (mark->isVisibleTo(marker) && mark->brushColor() == markerMarked
                    && lookOf(*mark) == Look::Other)
                    shown << QStringLiteral("%1 %2").arg(string).arg(fret);
            }
        }
    }
    return shown;
}

QImage neckPicture(TfrmGuitar &window)
{
    return window.controls().PanelScale->grab().toImage();
}

} // namespace

class TestChordName : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void toolsMenuOpensOneWindowThatDoesNotBlock();
    void clicksOnTheNeckNameTheShape();
    void fieldsNameTheShapeAndShowItInTheDiagrams();
    void aClickOnAMarkUnmarksItAndOneMarkPerString();
    void badEntriesArePointedOutAndIgnored_data();
    void badEntriesArePointedOutAndIgnored();
    void showInDiagramsOnlyForTheCatalogueTypes();
    void namesFollowTheTuning();
    void aCapoTakesItsFretForTheOpenString();
    void whileOpenDoubleClickIsOneClickAndKeysMark();
    void marksSitOnAScaleAndClosingLeavesTheNeckAsItWas();

private:
    QTemporaryDir m_folder;
};

void TestChordName::initTestCase()
{
    // Clicks on the neck play: here to no sound server and no sound card, whatever the machine.
    QVERIFY(!pointSoundNowhere(m_folder).isEmpty());
}

void TestChordName::toolsMenuOpensOneWindowThatDoesNotBlock()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const auto &ui = window.controls();
    QCOMPARE(ui.Tools1->title(), QStringLiteral("Too&ls"));
    QCOMPARE(ui.Tools1->actions(), QList<QAction *>({ ui.NameAChord1 }));
    QCOMPARE(ui.NameAChord1->text(), QStringLiteral("Name a &Chord..."));
    QCOMPARE(ui.NameAChord1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+N")));
    // Nothing of it is made until the command is used.
    QVERIFY(!window.chordNamer());

    ChordNameWindow &namer = openChordNamer(window);
    QVERIFY(namer.isVisible());
    QCOMPARE(namer.windowTitle(), QStringLiteral("Name a Chord"));
    QVERIFY(!namer.isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(fieldTexts(namer), Shape({ "x", "x", "x", "x", "x", "x" }));
    QCOMPARE(names(namer), QStringList({ ChordNameWindow::promptText() }));
    // The captions, from the top down as the diagrams draw the strings, name the fields.
    QCOMPARE(namer.controls().lblHighE->text(), QStringLiteral("High E"));
    QCOMPARE(namer.controls().lblLowE->text(), QStringLiteral("Low E"));
    QCOMPARE(namer.controls().fldHighE->accessibleName(), QStringLiteral("High E"));
    QVERIFY(namer.controls().fldHighE->y() < namer.controls().fldLowE->y());

    // The main window works on meanwhile, and the command again brings up the same window.
    choose(ui.cmbChordKey, QStringLiteral("A"));
    choose(ui.cmbChordType, QStringLiteral("minor"));
    QTest::mouseClick(ui.btnShowChord, Qt::LeftButton);
    QCOMPARE(ui.fldChordName->text(), QStringLiteral("A minor"));
    namer.close();
    QVERIFY(!namer.isVisible());
    QCOMPARE(&openChordNamer(window), &namer);
    QVERIFY(namer.isVisible());
}

void TestChordName::clicksOnTheNeckNameTheShape()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    ChordNameWindow &namer = openChordNamer(window);
    // Low E open, A fret 3, D fret 2, G open, B fret 1, high E open.
    const int frets[6] = { 0, 3, 2, 0, 1, 0 };
    for (int string = 0; string < 6; ++string)
        clickNeck(window, string, frets[string]);
    QCOMPARE(names(namer).value(0), QStringLiteral("C/E (C E G)"));
    QCOMPARE(fieldTexts(namer), Shape({ "0", "3", "2", "0", "1", "0" }));
    QCOMPARE(marksShown(window), QStringList({ "0 0", "1 3", "2 2", "3 0", "4 1", "5 0" }));
}

void TestChordName::fieldsNameTheShapeAndShowItInTheDiagrams()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const auto &ui = window.controls();
    ChordNameWindow &namer = openChordNamer(window);
    typeShape(namer, QStringLiteral("x 3 2 0 1 0"));
    QCOMPARE(names(namer).value(0), QStringLiteral("C (C E G)"));
    QCOMPARE(marksShown(window), QStringList({ "1 3", "2 2", "3 0", "4 1", "5 0" }));

    QVERIFY(namer.controls().btnShowInDiagrams->isEnabled());
    QTest::mouseClick(namer.controls().btnShowInDiagrams, Qt::LeftButton);
    QCOMPARE(ui.cmbChordKey->currentText(), QStringLiteral("C"));
    QCOMPARE(ui.cmbChordType->currentText(), QStringLiteral("major"));
    QCOMPARE(ui.fldChordName->text(), QStringLiteral("C major"));
    const QStringList shown = diagramLooks(window);
    // The same as Show Chords for C major.
    QTest::mouseClick(ui.btnClearChords, Qt::LeftButton);
    QTest::mouseClick(ui.btnShowChord, Qt::LeftButton);
    QCOMPARE(shown, diagramLooks(window));

    QTest::mouseClick(namer.controls().btnClear, Qt::LeftButton);
    QCOMPARE(fieldTexts(namer), Shape({ "x", "x", "x", "x", "x", "x" }));
    QCOMPARE(marksShown(window), QStringList());
    QCOMPARE(names(namer), QStringList({ ChordNameWindow::promptText() }));
    QVERIFY(!namer.controls().btnPlay->isEnabled());
}

void TestChordName::aClickOnAMarkUnmarksItAndOneMarkPerString()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    ChordNameWindow &namer = openChordNamer(window);
    clickNeck(window, 1, 0);
    clickNeck(window, 1, 5);
    QCOMPARE(fieldTexts(namer), Shape({ "x", "5", "x", "x", "x", "x" }));
    QCOMPARE(marksShown(window), QStringList({ "1 5" }));
    QCOMPARE(names(namer), QStringList({ "D (one note)" }));
    clickNeck(window, 1, 5);
    QCOMPARE(fieldTexts(namer), Shape({ "x", "x", "x", "x", "x", "x" }));
    QCOMPARE(marksShown(window), QStringList());
}

void TestChordName::badEntriesArePointedOutAndIgnored_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("past the neck") << "23";
    QTest::newRow("a letter") << "y";
    QTest::newRow("negative") << "-1";
    QTest::newRow("empty") << "";
}

void TestChordName::badEntriesArePointedOutAndIgnored()
{
    QFETCH(QString, entry);
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    ChordNameWindow &namer = openChordNamer(window);
    typeShape(namer, QStringLiteral("x 3 2 0 1 0"));
    QLineEdit *lowE = namer.controls().fldLowE;
    lowE->selectAll();
    QTest::keyClicks(lowE, QStringLiteral("3"));
    QCOMPARE(names(namer).value(0), QStringLiteral("C/G (C E G)"));

    lowE->selectAll();
    if (entry.isEmpty())
        QTest::keyClick(lowE, Qt::Key_Delete);
    else
        QTest::keyClicks(lowE, entry);
    QCOMPARE(lowE->text(), entry);
    QCOMPARE(namer.controls().lblLowEProblem->text(),
        QStringLiteral("Type x, 0 or a fret from 1 to 22"));
    QCOMPARE(names(namer).value(0), QStringLiteral("C (C E G)"));
    QCOMPARE(marksShown(window), QStringList({ "1 3", "2 2", "3 0", "4 1", "5 0" }));

    lowE->selectAll();
    QTest::keyClicks(lowE, QStringLiteral("0"));
    QCOMPARE(namer.controls().lblLowEProblem->text(), QString());
    QCOMPARE(names(namer).value(0), QStringLiteral("C/E (C E G)"));
}

void TestChordName::showInDiagramsOnlyForTheCatalogueTypes()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    ChordNameWindow &namer = openChordNamer(window);
    QPushButton *show = namer.controls().btnShowInDiagrams;
    QVERIFY(!show->isEnabled());
    typeShape(namer, QStringLiteral("0 2 2 x x x"));
    QCOMPARE(names(namer).value(0), QStringLiteral("E5 (E B)"));
    QVERIFY(!show->isEnabled());
    typeShape(namer, QStringLiteral("x 0 2 0 1 0"));
    QCOMPARE(names(namer).mid(0, 2), QStringList({ "Am7 (A C E G)", "C6/A (C E G A)" }));
    QVERIFY(show->isEnabled());
    QTest::mouseClick(show, Qt::LeftButton);
    QCOMPARE(window.controls().fldChordName->text(), QStringLiteral("A minor 7th"));
    typeShape(namer, QStringLiteral("x 3 4 x x x"));
    QCOMPARE(names(namer), QStringList({ "No common name (C F\u266f)" }));
    QVERIFY(!show->isEnabled());
}

void TestChordName::namesFollowTheTuning()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    ChordNameWindow &namer = openChordNamer(window);
    typeShape(namer, QStringLiteral("0 0 0 0 0 0"));
    QVERIFY(names(namer).value(0) != QStringLiteral("G/D (G B D)"));
    // Settings → Tuning Presets → Open G, with the window open.
    window.tuningPresetClick(5);
    QCOMPARE(names(namer).value(0), QStringLiteral("G/D (G B D)"));
    QTest::mouseClick(window.controls().Button2, Qt::LeftButton); // Reset Standard
    typeShape(namer, QStringLiteral("x 0 2 2 2 0"));
    QCOMPARE(names(namer).value(0), QStringLiteral("A (A C\u266f E)"));
}

void TestChordName::aCapoTakesItsFretForTheOpenString()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    ChordNameWindow &namer = openChordNamer(window);
    QVERIFY(window.setCapo(2)); // Settings → Capo → Fret 2
    // "0" is the string at the capo, and is written back as its fret.
    typeShape(namer, QStringLiteral("x 0 4 4 4 0"));
    QCOMPARE(fieldTexts(namer), Shape({ "x", "2", "4", "4", "4", "2" }));
    QCOMPARE(names(namer).value(0), QStringLiteral("B (B D\u266f F\u266f)"));
    QCOMPARE(namer.shape(), FrettedShape({ notPlayed, 2, 4, 4, 4, 2 }));
    // Behind the capo nothing sounds.
    QLineEdit *lowE = namer.controls().fldLowE;
    lowE->selectAll();
    QTest::keyClicks(lowE, QStringLiteral("1"));
    QCOMPARE(namer.controls().lblLowEProblem->text(),
        QStringLiteral("Behind the capo: type x or a fret from 2 to 22"));
    QCOMPARE(namer.shape()[0], notPlayed);
    // A click behind the capo marks nothing.
    clickNeck(window, 0, 1);
    QCOMPARE(fieldTexts(namer).value(0), QStringLiteral("1"));
    QCOMPARE(marksShown(window), QStringList({ "1 2", "2 4", "3 4", "4 4", "5 2" }));
}

void TestChordName::whileOpenDoubleClickIsOneClickAndKeysMark()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const auto &ui = window.controls();
    choose(ui.cmbScales, QStringLiteral("Major (Ionian mode)"));
    const QStringList empty = neckLooks(window);
    ChordNameWindow &namer = openChordNamer(window);

    // As the window system delivers it: press, release, press and double-click, release.
    const TMusic *c = window.neck().marker(0, 8);
    QTest::mouseDClick(
        window.windowHandle(), Qt::LeftButton, {}, c->mapTo(&window, c->rect().center()));
    QCOMPARE(neckLooks(window), empty);
    QCOMPARE(ui.fldKey->text(), QString());
    QCOMPARE(fieldTexts(namer), Shape({ "8", "x", "x", "x", "x", "x" }));

    // The neck's keys: Enter and Return do nothing, Space marks the ring's position.
    NeckFocus *focus = window.neck().focus();
    focus->setFocusCell(1, 3);
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Return);
    QTest::keyClick(focus, Qt::Key_Enter);
    QCOMPARE(neckLooks(window), empty);
    QCOMPARE(fieldTexts(namer), Shape({ "8", "x", "x", "x", "x", "x" }));
    QTest::keyClick(focus, Qt::Key_Space);
    QCOMPARE(fieldTexts(namer), Shape({ "8", "3", "x", "x", "x", "x" }));
    QTest::keyClick(focus, Qt::Key_Space);
    QCOMPARE(fieldTexts(namer), Shape({ "8", "x", "x", "x", "x", "x" }));

    // Closed, the neck is as it always was.
    namer.close();
    QTest::keyClick(focus, Qt::Key_Return);
    QCOMPARE(ui.fldKey->text(), QStringLiteral("C"));
    QCOMPARE(marksShown(window), QStringList());
}

void TestChordName::marksSitOnAScaleAndClosingLeavesTheNeckAsItWas()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    choose(window.controls().cmbScales, QStringLiteral("Major (Ionian mode)"));
    doubleClick(window.neck().marker(0, 8));
    const QStringList looks = neckLooks(window);
    const QImage before = neckPicture(window);

    ChordNameWindow &namer = openChordNamer(window);
    typeShape(namer, QStringLiteral("x 3 2 0 1 0"));
    // The scale stays lit under the marks, which draw over it in their own colour.
    QCOMPARE(neckLooks(window), looks);
    const QImage marked = neckPicture(window);
    QVERIFY(marked != before);
    const TMusic *c = window.neck().marker(1, 3);
    const QPoint centre = c->mapTo(window.controls().PanelScale, c->rect().center());
    QCOMPARE(marked.pixelColor(centre * marked.devicePixelRatio()), markerMarked);
    QCOMPARE(before.pixelColor(centre * before.devicePixelRatio()), markerNavy);

    namer.close();
    QCOMPARE(neckLooks(window), looks);
    QCOMPARE(neckPicture(window), before);
    // Opened again, the fields and the marks are back as they were left.
    openChordNamer(window);
    QCOMPARE(marksShown(window), QStringList({ "1 3", "2 2", "3 0", "4 1", "5 0" }));
}

QTEST_MAIN(TestChordName)
#include "tst_chordname.moc"
