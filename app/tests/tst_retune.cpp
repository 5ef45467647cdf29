// Retuning through the real window and dialog: "Alternate Tuning" opens the
// dialog, its entries are typed in as the user does, "Retune", "Cancel" and
// the close box end it; "Reset Standard" returns to standard tuning.

#include "FretlarkTesting.h"
#include "Music.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <array>
#include <utility>

namespace {

// Open-string pitch classes, low E string first.
using Tuning = std::array<int, 6>;
// Drives the retune dialog and the tuning presets through the real guitar window, clicking and
// typing as a user would, and checks what each command leaves on the neck, in the letters, in the
// tuning and key fields and in the dialog's entries. Helpers flatten window state into string
// lists, so a whole display compares with one QCOMPARE and a mismatch shows the differing line.
// pitchesFor builds the expected neck from six open pitch classes. withDialog clicks "Alternate
// Tuning" and runs a callback inside the dialog's modal loop, so every dialog interaction has to
// happen in that callback. The dialog keeps its entries between openings, so tests that open it
// more than once see what the earlier opening left.
constexpr Tuning standardTuning = { 7, 0, 5, 10, 2, 7 };

// The dialog's entries for the strings, low E string first.
const std::array<const char *, 6> entryNames
    = { "ComboBox6", "ComboBox5", "ComboBox4", "ComboBox3", "comboBox2", "ComboBox1" };

// Pitch class n is sharpNames[n], A being 0, so standardTuning {7, 0, 5, 10, 2, 7} reads E A D G B
// E. Every entry's drop-down and the refusal message must list exactly these names in this order.
const QStringList sharpNames = { "A", "A#", "B", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#" };

// The neck's pitches, one line per string, low E string first.
using Pitches = QStringList;

// Reads each marker's Note() along each string and joins a string's pitches with spaces. Outer
// order is that of markers(), which pitchesFor and the letter lists take to be low E string first.
Pitches pitchesOf(const TfrmGuitar &window)
{
    Pitches pitches;
    for (const auto &string : window.neck().markers()) {
        QStringList line;
        for (const TMusic *marker : string)
            line << QString::number(marker->Note());
        pitches << line.join(QLatin1Char(' '));
    }
    return pitches;
}

// Each string holds its open pitch at fret 0 and one semitone more per fret.
Pitches pitchesFor(const Tuning &tuning)
{
    Pitches pitches;
    for (int open : tuning) {
        QStringList line;
        // Frets 0 to 22 make 23 markers per string, 138 in all. The modulo wraps past G#: open E
        // (7) at fret 5 gives 12 % 12 = 0, which is A.
        for (int fret = 0; fret < 23; ++fret)
            line << QString::number((open + fret) % 12);
        pitches << line.join(QLatin1Char(' '));
    }
    return pitches;
}

// The six letters beside the neck in the same low-to-high order as pitchesOf, so they compare
// directly with a split tuning text.
QStringList neckLetters(const TfrmGuitar &window)
{
    const auto &ui = window.controls();
    return { ui.LabelE->text(), ui.LabelA->text(), ui.LabelD->text(), ui.LabelG->text(),
        ui.LabelB->text(), ui.LabelE2->text() };
}

// Everything the chord area shows: diagram markers, fret numbers, name,
// makeup and its string letters.
QStringList chordArea(const TfrmGuitar &window)
{
    // The six string letters go last, which chordAreaNeverChanges relies on when it reads the
    // final six items.
    QStringList shown = diagramLooks(window);
    const auto &ui = window.controls();
    shown << ui.fldChordName->text() << ui.txtMakeup->text();
    for (const QLabel *letter :
        { ui.Label1, ui.Label2, ui.Label3, ui.Label4, ui.Label5, ui.Label6 })
        shown << letter->text();
    return shown;
}

// Looks the entry up by object name among frmRetune's children. entryTexts also calls it after the
// dialog has closed, to read the entries kept for the next opening.
QComboBox *entry(const char *name)
{
    return frmRetune->findChild<QComboBox *>(QLatin1String(name));
}

// The six entries as they stand, low E string first.
QStringList entryTexts()
{
    QStringList texts;
    for (const char *name : entryNames)
        texts << entry(name)->currentText();
    return texts;
}

// Types into an entry as the user does: click into it, select all, type.
void type(QComboBox *combo, const QString &text)
{
    QLineEdit *edit = combo->lineEdit();
    QTest::mouseClick(edit, Qt::LeftButton);
    // Ctrl+A selects the current text so that what is typed replaces it instead of being inserted
    // at the click point.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // An empty text cannot be typed, so Delete removes the selection and leaves the entry empty.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

void click(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Clicks "Alternate Tuning" and runs onDialog while the retune dialog is up.
// Closes the dialog afterwards should it still be open, so that a failing
// check cannot leave the test waiting.
bool withDialog(TfrmGuitar &window, const std::function<void(TfrmRetune &)> &onDialog)
{
    bool wasRetune = false;
    // whileModal runs the first lambda and hands the modal window that comes up to the second. The
    // click has to be made there because the dialog's event loop blocks until it closes.
    const bool appeared = whileModal([&] { click(window.controls().Button1); },
        [&](QWidget *dialog) {
            // A modal window other than the retune dialog, such as a message box, is not passed to
            // onDialog and makes the result false, but it is still closed below.
            wasRetune = dialog == frmRetune;
            // onDialog runs only once the dialog is the active window, so the keys the callbacks
            // send reach it.
            if (wasRetune && QTest::qWaitForWindowActive(dialog))
                onDialog(*frmRetune);
            // A callback that already pressed Retune or Cancel leaves nothing to close. Otherwise
            // closing here ends the modal loop so the test continues.
            if (dialog->isVisible())
                dialog->close();
        });
    return appeared && wasRetune;
}

using Entries = QList<std::pair<const char *, QString>>;

// "Alternate Tuning", the entries typed in, "Retune"; true when the dialog
// came up and "Retune" closed it.
bool retune(TfrmGuitar &window, const Entries &entries = {})
{
    // Visibility is read inside the callback, straight after the click, because after withDialog
    // returns the dialog is closed whichever way it ended.
    bool closed = false;
    const bool shown = withDialog(window, [&](TfrmRetune &dialog) {
        // Only the named entries are typed, in the given order. The others keep what they held
        // from the last opening, so retune(window) with no entries repeats the last tuning.
        for (const auto &[name, text] : entries)
            type(entry(name), text);
        click(dialog.ui.btnRetune);
        closed = !dialog.isVisible();
    });
    return shown && closed;
}

// Lights the major scale using the given marker's pitch as key, the same path as a user
// double-clicking it.
void showScale(TfrmGuitar &window, TMusic *key)
{
    choose(window.controls().cmbScales, QStringLiteral("Major (Ionian mode)"));
    doubleClick(key);
}

// Settings → Tuning Presets → the item of that text, chosen as the user does.
bool choosePreset(TfrmGuitar &window, const QString &text)
{
    // Triggers the first action whose text matches exactly, as choosing it from the menu does. It
    // returns false when no item matches, so the caller's QVERIFY fails instead of testing
    // nothing.
    for (QAction *item : window.controls().TuningPresets1->actions()) {
        if (item->text() == text) {
            item->trigger();
            return true;
        }
    }
    return false;
}

// All that a tuning command may change or keep: pitches, letters, the
// tuning and key fields, the lit markers, the chord area and the entries.
QStringList tuningState(const TfrmGuitar &window)
{
    // The order of the parts is fixed so that two states compare item by item. The entries come
    // last, so a comparison also covers what the dialog will show next time.
    return pitchesOf(window) + neckLetters(window)
        + QStringList { window.controls().fldTuning->text(), window.controls().fldKey->text() }
    + neckLooks(window) + chordArea(window) + entryTexts();
}

} // namespace

// Each slot builds its own Forms. The slots ending in _data supply QFETCH rows to the slot of the
// same name without that suffix.
class RetuneTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dialogAsDesigned();
    void tabGoesDownTheEntriesThenToTheButtons();
    void enterAndEscapePressNoButton();
    void retuneWithInitialEntriesLeavesStandardPitches();
    void retuneOneString_data();
    void retuneOneString();
    void retunesStartFromStandardPitches();
    void scaleShownAfterRetuneFollowsNewPitches();
    void scaleShownBeforeStaysWhereItWas();
    void closingWithoutRetuneChangesNothing_data();
    void closingWithoutRetuneChangesNothing();
    void resetStandardRestoresTheNeck();
    void chordAreaNeverChanges();
    void refusesEntryThatIsNoNoteName_data();
    void refusesEntryThatIsNoNoteName();

    void presetIsRetuneWithItsEntries_data();
    void presetIsRetuneWithItsEntries();
    void standardPresetIsResetStandard();
};

// Every fact is gathered inside the callback, while the dialog exists, and compared only after it
// has closed. That way a failing check never returns while the modal loop is still running.
void RetuneTest::dialogAsDesigned()
{
    Forms forms;
    QString title;
    QSize clientSize;
    bool fixedSize = false;
    Qt::WindowFlags flags;
    QPoint offCentre;
    QList<QStringList> items;
    // editable starts true for the && over all six entries. anyDefault starts true so that a
    // callback that never ran cannot pass the final check.
    bool editable = true;
    QList<int> itemHeights;
    bool anyDefault = true;
    QVERIFY(withDialog(forms.guitar(), [&](TfrmRetune &dialog) {
        title = dialog.windowTitle();
        clientSize = dialog.size();
        fixedSize = dialog.minimumSize() == dialog.maximumSize();
        flags = dialog.windowFlags();
        // Offset between the frame's centre and the available screen area's centre. Up to 2 pixels
        // of Manhattan length is allowed for rounding.
        offCentre = dialog.frameGeometry().center() - dialog.screen()->availableGeometry().center();
        for (const char *name : entryNames) {
            QStringList listed;
            for (int i = 0; i < entry(name)->count(); ++i)
                listed << entry(name)->itemText(i);
            items << listed;
            editable = editable && entry(name)->isEditable();
            // The view reports row geometry only once the popup is shown. A popup that never
            // appears adds no height, which the six-item comparison then catches.
            entry(name)->showPopup();
            if (QTest::qWaitFor([&] { return entry(name)->view()->isVisible(); }))
                itemHeights
                    << entry(name)->view()->visualRect(entry(name)->model()->index(1, 0)).height();
            entry(name)->hidePopup();
        }
        // Neither button may be the default one. enterAndEscapePressNoButton depends on this.
        anyDefault = dialog.ui.btnRetune->isDefault() || dialog.ui.btnCancel->isDefault();
        click(dialog.ui.btnCancel);
    }));

    QCOMPARE(title, QStringLiteral("Retune Guitar"));
    QCOMPARE(clientSize, QSize(244, 185));
    QVERIFY(fixedSize);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY2(offCentre.manhattanLength() <= 2, "the dialog is not centred on the screen");
    QVERIFY(editable);
    QCOMPARE(itemHeights, QList<int>(6, 13));
    for (const QStringList &listed : items)
        QCOMPARE(listed, sharpNames);
    QCOMPARE(entryTexts(), QStringList({ "E", "A", "D", "G", "B", "E" }));
    QVERIFY(!anyDefault);
}

// Starts in the high E entry and records nine focus stops, one more than the eight controls, so
// the last stop shows that Tab wraps back to the first entry.
void RetuneTest::tabGoesDownTheEntriesThenToTheButtons()
{
    Forms forms;
    QStringList visited;
    QVERIFY(withDialog(forms.guitar(), [&](TfrmRetune &dialog) {
        QTest::mouseClick(dialog.ui.ComboBox1->lineEdit(), Qt::LeftButton);
        for (int step = 0; step < 9; ++step) {
            QWidget *focused = QApplication::focusWidget();
            // If focus goes nowhere the walk stops, and the shorter list then fails the
            // comparison.
            if (!focused)
                break;
            // An entry takes the focus in its text field.
            QWidget *control = qobject_cast<QComboBox *>(focused->parentWidget())
                ? focused->parentWidget()
                : focused;
            visited << control->objectName();
            // Tab goes to the focused widget itself, which for an entry is its line edit.
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        click(dialog.ui.btnCancel);
    }));
    QCOMPARE(visited,
        QStringList({ "ComboBox1", "comboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6",
            "btnRetune", "btnCancel", "ComboBox1" }));
}

// Return and Escape typed into an entry must both leave the dialog open. The typed "H" stays as
// text without becoming a thirteenth item, and the neck keeps standard tuning.
void RetuneTest::enterAndEscapePressNoButton()
{
    Forms forms;
    bool openAfterEnter = false;
    bool openAfterEscape = false;
    int listed = 0;
    QString typed;
    QVERIFY(withDialog(forms.guitar(), [&](TfrmRetune &dialog) {
        type(dialog.ui.ComboBox6, QStringLiteral("H"));
        QTest::keyClick(dialog.ui.ComboBox6->lineEdit(), Qt::Key_Return);
        openAfterEnter = dialog.isVisible();
        QTest::keyClick(dialog.ui.ComboBox6->lineEdit(), Qt::Key_Escape);
        openAfterEscape = dialog.isVisible();
        listed = dialog.ui.ComboBox6->count();
        typed = dialog.ui.ComboBox6->currentText();
        click(dialog.ui.btnCancel);
    }));
    QVERIFY(openAfterEnter);
    QVERIFY(openAfterEscape);
    QCOMPARE(listed, 12); // the typed text is not added to the list
    QCOMPARE(typed, QStringLiteral("H"));
    QCOMPARE(forms.guitar().controls().fldTuning->text(), QStringLiteral("standard"));
}

void RetuneTest::retuneWithInitialEntriesLeavesStandardPitches()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    showScale(window, window.findChild<TMusic *>(QStringLiteral("noteC")));
    const QStringList standardDisplay = neckLooks(window);
    // In standard tuning C major lights 84 of the 138 markers: 72 white and 12 navy C markers.
    QCOMPARE(standardDisplay.filter(QStringLiteral(" white")).size(), 72);
    QCOMPARE(standardDisplay.filter(QStringLiteral(" navy")).size(), 12);
    // Clearing first makes the later comparison prove that the double-click after the retune relit
    // the neck, and not that the old display survived.
    click(window.controls().btnClearFrets);

    // With no entries typed, the initial E A D G B E are retuned as they stand. The pitches stay
    // standard, but the tuning field names the notes instead of "standard".
    QVERIFY(retune(window));
    QCOMPARE(pitchesOf(window), pitchesFor(standardTuning));
    QCOMPARE(neckLetters(window), QStringList({ "E", "A", "D", "G", "B", "E" }));
    QCOMPARE(window.controls().fldTuning->text(), QStringLiteral("E A D G B E"));

    // No longer "standard": the markers light by their own pitches, to the same effect.
    doubleClick(window.findChild<TMusic *>(QStringLiteral("noteC")));
    QCOMPARE(neckLooks(window), standardDisplay);
    QCOMPARE(window.controls().fldKey->text(), QStringLiteral("C"));
}

// string indexes low E first, matching entryNames. openPitch is the typed note's index in
// sharpNames, e.g. D is 5 and C is 3.
void RetuneTest::retuneOneString_data()
{
    QTest::addColumn<QString>("entryName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("string");
    QTest::addColumn<int>("openPitch");
    QTest::addColumn<QString>("tuningText");

    QTest::newRow("drop D") << "ComboBox6"
                            << "D" << 0 << 5 << "D A D G B E";
    QTest::newRow("G string down to A") << "ComboBox3"
                                        << "A" << 3 << 0 << "E A D A B E";
    QTest::newRow("B string up to C") << "comboBox2"
                                      << "C" << 4 << 3 << "E A D G C E";
}

void RetuneTest::retuneOneString()
{
    QFETCH(QString, entryName);
    QFETCH(QString, typed);
    QFETCH(int, string);
    QFETCH(int, openPitch);
    QFETCH(QString, tuningText);

    Forms forms;
    TfrmGuitar &window = forms.guitar();
    // The pointer from qPrintable stays valid only until the end of this statement. The whole
    // retune call runs within it, so entry() can still read the name.
    QVERIFY(retune(window, { { qPrintable(entryName), typed } }));

    Tuning tuning = standardTuning;
    tuning[string] = openPitch;
    QCOMPARE(pitchesOf(window), pitchesFor(tuning));
    QCOMPARE(window.neck().markers()[string][0]->Note(), openPitch);
    // Fret 1 is one semitone above the open pitch: drop D gives 5, then 6.
    QCOMPARE(window.neck().markers()[string][1]->Note(), (openPitch + 1) % 12);
    QStringList letters = { "E", "A", "D", "G", "B", "E" };
    letters[string] = typed;
    QCOMPARE(neckLetters(window), letters);
    QCOMPARE(window.controls().fldTuning->text(), tuningText);
}

void RetuneTest::retunesStartFromStandardPitches()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    // Low E down to D (5) and B up to C (3); the other four strings stay standard.
    const Tuning dropDUpC = { 5, 0, 5, 10, 3, 7 };
    QVERIFY(retune(window, { { "ComboBox6", "D" }, { "comboBox2", "C" } }));
    QCOMPARE(pitchesOf(window), pitchesFor(dropDUpC));

    // The entries are kept, so "Retune" again gives the same neck.
    QVERIFY(retune(window));
    QCOMPARE(pitchesOf(window), pitchesFor(dropDUpC));
    QCOMPARE(window.controls().fldTuning->text(), QStringLiteral("D A D G C E"));

    // Only the G entry changes, to A (0). The D and C kept from before still apply.
    QVERIFY(retune(window, { { "ComboBox3", "A" } }));
    QCOMPARE(pitchesOf(window), pitchesFor({ 5, 0, 5, 0, 3, 7 }));
    QCOMPARE(neckLetters(window), QStringList({ "D", "A", "D", "A", "C", "E" }));
    QCOMPARE(window.controls().fldTuning->text(), QStringLiteral("D A D A C E"));
}

void RetuneTest::scaleShownAfterRetuneFollowsNewPitches()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    // Differs from standard only on the low string: D (5) instead of E (7).
    const Tuning dropD = { 5, 0, 5, 10, 2, 7 };
    QVERIFY(retune(window, { { "ComboBox6", "D" } }));

    // C on the A string, third fret.
    showScale(window, window.neck().markers()[1][3]);

    // C major from C (3): C D E F G A B as pitch classes 3 5 7 8 10 0 2.
    const QList<int> cMajor = { 3, 5, 7, 8, 10, 0, 2 };
    QStringList expected;
    for (int string = 0; string < 6; ++string) {
        for (int fret = 0; fret < 23; ++fret) {
            // Low string fret 1 is (5 + 1) % 12 = 6, D#. That is not in the list, so it is
            // expected hidden.
            const int pitch = (dropD[string] + fret) % 12;
            const QString look = pitch == 3 ? QStringLiteral("navy")
                : cMajor.contains(pitch)    ? QStringLiteral("white")
                                            : QStringLiteral("hidden");
            expected << window.neck().markers()[string][fret]->objectName() + QLatin1Char(' ')
                    + look;
        }
    }
    QCOMPARE(neckLooks(window), expected);
    QCOMPARE(window.controls().fldKey->text(), QStringLiteral("C"));
    // The low E string's first fret is F in standard tuning, D# now.
    QCOMPARE(lookOf(*window.neck().markers()[0][1]), Look::Hidden);
}

void RetuneTest::scaleShownBeforeStaysWhereItWas()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    showScale(window, window.findChild<TMusic *>(QStringLiteral("noteC")));
    const QStringList display = neckLooks(window);
    const QString steps = window.controls().Edit2->text();
    QVERIFY(!window.controls().fldKey->text().isEmpty());

    // The retune leaves the lit markers where they were even though their pitches moved. It
    // empties the key field but keeps the steps text.
    QVERIFY(retune(window, { { "ComboBox6", "D" } }));
    QCOMPARE(neckLooks(window), display);
    QCOMPARE(window.controls().fldKey->text(), QString());
    QCOMPARE(window.controls().Edit2->text(), steps);

    // Relighting after the retune gives a different display, because the low string's pitches
    // changed.
    doubleClick(window.findChild<TMusic *>(QStringLiteral("noteC")));
    const QStringList retunedDisplay = neckLooks(window);
    QVERIFY(retunedDisplay != display);
    // Reset Standard also leaves the lit markers alone and keeps the key field empty.
    click(window.controls().Button2);
    QCOMPARE(neckLooks(window), retunedDisplay);
    QCOMPARE(window.controls().fldKey->text(), QString());
}

void RetuneTest::closingWithoutRetuneChangesNothing_data()
{
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
}

void RetuneTest::closingWithoutRetuneChangesNothing()
{
    QFETCH(bool, byCloseBox);

    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QVERIFY(retune(window, { { "ComboBox6", "D" } }));
    showScale(window, window.neck().markers()[1][3]);
    const Pitches pitches = pitchesOf(window);
    const QStringList letters = neckLetters(window);
    const QString tuningText = window.controls().fldTuning->text();
    const QStringList display = neckLooks(window);

    bool closed = false;
    QVERIFY(withDialog(window, [&](TfrmRetune &dialog) {
        // Edits the high E entry to F# and the D string's entry to C, then leaves without Retune.
        type(dialog.ui.ComboBox1, QStringLiteral("F#"));
        type(dialog.ui.ComboBox4, QStringLiteral("C"));
        // close() sends the same close event the close box does.
        if (byCloseBox)
            dialog.close();
        else
            click(dialog.ui.btnCancel);
        closed = !dialog.isVisible();
    }));
    QVERIFY(closed);
    QCOMPARE(pitchesOf(window), pitches);
    QCOMPARE(neckLetters(window), letters);
    QCOMPARE(window.controls().fldTuning->text(), tuningText);
    QCOMPARE(neckLooks(window), display);
    QCOMPARE(window.controls().fldKey->text(), QString());

    // The edited entries come back at the next opening, also after "Reset Standard".
    const QStringList edited = { "D", "A", "C", "G", "B", "F#" };
    QStringList shown;
    QVERIFY(withDialog(window, [&](TfrmRetune &dialog) {
        shown = entryTexts();
        click(dialog.ui.btnCancel);
    }));
    QCOMPARE(shown, edited);
    // Reset Standard retunes the neck but leaves the entries as they were.
    click(window.controls().Button2);
    QVERIFY(withDialog(window, [&](TfrmRetune &dialog) {
        shown = entryTexts();
        click(dialog.ui.btnCancel);
    }));
    QCOMPARE(shown, edited);
}

void RetuneTest::resetStandardRestoresTheNeck()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QVERIFY(retune(window,
        { { "ComboBox6", "D" }, { "ComboBox5", "G" }, { "ComboBox4", "C" }, { "ComboBox3", "F" },
            { "comboBox2", "A" }, { "ComboBox1", "D#" } }));
    // D G C F A D# give pitches 5 10 3 8 0 6.
    QCOMPARE(pitchesOf(window), pitchesFor({ 5, 10, 3, 8, 0, 6 }));
    QCOMPARE(neckLetters(window), QStringList({ "D", "G", "C", "F", "A", "D#" }));

    click(window.controls().Button2);
    QCOMPARE(pitchesOf(window), pitchesFor(standardTuning));
    QCOMPARE(neckLetters(window), QStringList({ "E", "A", "D", "G", "B", "E" }));
    QCOMPARE(window.controls().fldTuning->text(), QStringLiteral("standard"));
}

void RetuneTest::chordAreaNeverChanges()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    // Chord key index 3 and type index 0. Whatever chord that is, it must light at least one
    // diagram marker white.
    choose(window.controls().cmbChordKey, 3);
    choose(window.controls().cmbChordType, 0);
    click(window.controls().btnShowChord);
    const QStringList chords = chordArea(window);
    QVERIFY(!chords.filter(QStringLiteral(" white")).isEmpty());

    QVERIFY(retune(window, { { "ComboBox6", "D" }, { "ComboBox1", "F" } }));
    QCOMPARE(chordArea(window), chords);
    QVERIFY(withDialog(window, [](TfrmRetune &dialog) { click(dialog.ui.btnCancel); }));
    QCOMPARE(chordArea(window), chords);
    click(window.controls().Button2);
    QCOMPARE(chordArea(window), chords);
    // The chord area's letters stay E B G D A E, high string first, whatever the neck's tuning.
    QCOMPARE(chords.mid(chords.size() - 6), QStringList({ "E", "B", "G", "D", "A", "E" }));
}

void RetuneTest::refusesEntryThatIsNoNoteName_data()
{
    QTest::addColumn<QString>("entryName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stringName");
    QTest::addColumn<QString>("correction");

    // correction is what the entry must hold for Retune to go through. For "H" and the empty entry
    // it is the string's standard note.
    QTest::newRow("lower case") << "ComboBox6"
                                << "e"
                                << "Low E"
                                << "E";
    QTest::newRow("flat name") << "ComboBox1"
                               << "Eb"
                               << "High E"
                               << "D#";
    QTest::newRow("no such note") << "comboBox2"
                                  << "H"
                                  << "B"
                                  << "B";
    QTest::newRow("leading space") << "ComboBox4"
                                   << " E"
                                   << "D"
                                   << "E";
    QTest::newRow("empty") << "ComboBox3"
                           << ""
                           << "G"
                           << "G";
}

void RetuneTest::refusesEntryThatIsNoNoteName()
{
    QFETCH(QString, entryName);
    QFETCH(QString, typed);
    QFETCH(QString, stringName);
    QFETCH(QString, correction);

    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QString boxText;
    bool openAfterBox = false;
    QStringList entriesAfterBox;
    QString typedAfterBox;
    Pitches pitchesAfterBox;
    QStringList lettersAfterBox;
    QString tuningAfterBox;
    bool closedAfterCorrection = false;
    QVERIFY(withDialog(window, [&](TfrmRetune &dialog) {
        // A valid change to the A string is made first. The test can then see that the refused
        // Retune applied no entry, and that the corrected one applied all of them.
        type(entry("ComboBox5"), QStringLiteral("G"));
        type(entry(qPrintable(entryName)), typed);
        // acceptMessageBox runs the click and returns the text of the message box it dismisses.
        boxText = acceptMessageBox([&] { click(dialog.ui.btnRetune); });
        openAfterBox = dialog.isVisible();
        entriesAfterBox = entryTexts();
        typedAfterBox = entry(qPrintable(entryName))->currentText();
        pitchesAfterBox = pitchesOf(window);
        lettersAfterBox = neckLetters(window);
        tuningAfterBox = window.controls().fldTuning->text();

        type(entry(qPrintable(entryName)), correction);
        click(dialog.ui.btnRetune);
        closedAfterCorrection = !dialog.isVisible();
    }));

    // The message must name the string, quote the typed text and list the twelve sharp names,
    // separated by commas.
    QVERIFY2(boxText.contains(stringName + QStringLiteral(" string")), qPrintable(boxText));
    QVERIFY2(boxText.contains(QLatin1Char('"') + typed + QLatin1Char('"')), qPrintable(boxText));
    QVERIFY2(boxText.contains(sharpNames.join(QStringLiteral(", "))), qPrintable(boxText));
    QVERIFY(openAfterBox);
    QCOMPARE(typedAfterBox, typed);
    QCOMPARE(entriesAfterBox.at(1), QStringLiteral("G"));
    QCOMPARE(pitchesAfterBox, pitchesFor(standardTuning));
    QCOMPARE(lettersAfterBox, QStringList({ "E", "A", "D", "G", "B", "E" }));
    QCOMPARE(tuningAfterBox, QStringLiteral("standard"));

    // Once corrected, "Retune" goes through with every entry.
    QVERIFY(closedAfterCorrection);
    // G is pitch 10, so the A string's fret 0 shows the valid entry took effect.
    QCOMPARE(window.neck().markers()[1][0]->Note(), 10);
    QCOMPARE(neckLetters(window).at(1), QStringLiteral("G"));
    QStringList corrected = { "E", "G", "D", "G", "B", "E" };
    // Puts the correction in place of the refused entry's note in the expected tuning text.
    for (int string = 0; string < 6; ++string)
        if (entryName == QLatin1String(entryNames[string]))
            corrected[string] = correction;
    QCOMPARE(window.controls().fldTuning->text(), corrected.join(QLatin1Char(' ')));
}

void RetuneTest::presetIsRetuneWithItsEntries_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QList<int>>("openPitches"); // low E string first
    QTest::addColumn<QString>("tuningText");

    // Open pitches are low E first. Each item's text ends with its notes in parentheses, which are
    // also the expected tuning text.
    QTest::newRow("Drop D") << "Drop D (D A D G B E)" << QList<int> { 5, 0, 5, 10, 2, 7 }
                            << "D A D G B E";
    QTest::newRow("Double Drop D")
        << "Double Drop D (D A D G B D)" << QList<int> { 5, 0, 5, 10, 2, 5 } << "D A D G B D";
    QTest::newRow("DADGAD") << "DADGAD (D A D G A D)" << QList<int> { 5, 0, 5, 10, 0, 5 }
                            << "D A D G A D";
    QTest::newRow("Open D") << "Open D (D A D F# A D)" << QList<int> { 5, 0, 5, 9, 0, 5 }
                            << "D A D F# A D";
    QTest::newRow("Open G") << "Open G (D G D G B D)" << QList<int> { 5, 10, 5, 10, 2, 5 }
                            << "D G D G B D";
    QTest::newRow("Open E") << "Open E (E B E G# B E)" << QList<int> { 7, 2, 7, 11, 2, 7 }
                            << "E B E G# B E";
    QTest::newRow("Open A") << "Open A (E A E A C# E)" << QList<int> { 7, 0, 7, 0, 4, 7 }
                            << "E A E A C# E";
    QTest::newRow("Half Step Down") << "Half Step Down (D# G# C# F# A# D#)"
                                    << QList<int> { 6, 11, 4, 9, 1, 6 } << "D# G# C# F# A# D#";
    QTest::newRow("Full Step Down")
        << "Full Step Down (D G C F A D)" << QList<int> { 5, 10, 3, 8, 0, 5 } << "D G C F A D";
}

// A preset tunes all 138 markers, writes the letters and the tuning field,
// empties the key field, leaves the lit scale and the chord area alone, and
// leaves its notes in the dialog's entries: all as "Alternate Tuning" and
// "Retune" with those entries typed in.
void RetuneTest::presetIsRetuneWithItsEntries()
{
    QFETCH(QString, item);
    QFETCH(QList<int>, openPitches);
    QFETCH(QString, tuningText);
    const QStringList notes = tuningText.split(QLatin1Char(' '));
    Tuning tuning {};
    // Copies the fetched list into the fixed six-slot array that pitchesFor takes.
    std::copy(openPitches.begin(), openPitches.end(), tuning.begin());

    Forms forms;
    TfrmGuitar &window = forms.guitar();
    choose(window.controls().cmbChordKey, 3);
    choose(window.controls().cmbChordType, 0);
    click(window.controls().btnShowChord);
    showScale(window, window.findChild<TMusic *>(QStringLiteral("noteC")));
    const QStringList lit = neckLooks(window);
    const QStringList chords = chordArea(window);
    // Texts typed and left in the dialog give way to the preset's notes.
    QVERIFY(withDialog(window, [&](TfrmRetune &dialog) {
        // Lower-case "e" is not a valid name, so after Cancel the entries hold texts no retune
        // could produce.
        for (const char *name : entryNames)
            type(entry(name), QStringLiteral("e"));
        click(dialog.ui.btnCancel);
    }));
    // Cancel keeps the typed texts. Seeing the preset's notes replace them below therefore proves
    // the preset writes the entries.
    QCOMPARE(entryTexts(), QStringList(6, QStringLiteral("e")));
    showScale(window, window.findChild<TMusic *>(QStringLiteral("noteC")));

    QVERIFY(choosePreset(window, item));
    QCOMPARE(pitchesOf(window), pitchesFor(tuning));
    QCOMPARE(neckLetters(window), notes);
    QCOMPARE(window.controls().fldTuning->text(), tuningText);
    QCOMPARE(window.controls().fldKey->text(), QString());
    QCOMPARE(neckLooks(window), lit);
    QCOMPARE(chordArea(window), chords);
    QStringList shownNextTime;
    QVERIFY(withDialog(window, [&](TfrmRetune &dialog) {
        shownNextTime = entryTexts();
        click(dialog.ui.btnCancel);
    }));
    QCOMPARE(shownNextTime, notes);
    // Captured here, so the typed retune below must reproduce every part of it, including the
    // dialog's entries.
    const QStringList byPreset = tuningState(window);

    // The same start, then the dialog with the preset's notes typed in.
    click(window.controls().Button2);
    QVERIFY(retune(window,
        { { "ComboBox6", notes[0] }, { "ComboBox5", notes[1] }, { "ComboBox4", notes[2] },
            { "ComboBox3", notes[3] }, { "comboBox2", notes[4] }, { "ComboBox1", notes[5] } }));
    QCOMPARE(tuningState(window), byPreset);
}

// "Standard (E A D G B E)" is "Reset Standard": standard pitches, letters and
// "standard", the key field emptied, and the dialog's entries left as they were.
void RetuneTest::standardPresetIsResetStandard()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    // Each run chooses Open G, lights C major, applies the given reset and returns the whole
    // state. An empty list means the Open G item was not found.
    const auto fromOpenG = [&](const std::function<void()> &reset) {
        if (!choosePreset(window, QStringLiteral("Open G (D G D G B D)")))
            return QStringList();
        showScale(window, window.findChild<TMusic *>(QStringLiteral("noteC")));
        reset();
        return tuningState(window);
    };

    const QStringList byButton = fromOpenG([&] { click(window.controls().Button2); });
    const QStringList byPreset = fromOpenG(
        [&] { QVERIFY(choosePreset(window, QStringLiteral("Standard (E A D G B E)"))); });
    QCOMPARE(byPreset, byButton);
    QCOMPARE(pitchesOf(window), pitchesFor(standardTuning));
    QCOMPARE(neckLetters(window), QStringList({ "E", "A", "D", "G", "B", "E" }));
    QCOMPARE(window.controls().fldTuning->text(), QStringLiteral("standard"));
    QCOMPARE(window.controls().fldKey->text(), QString());
    // The entries keep the notes Open G wrote after both resets.
    QCOMPARE(entryTexts(), QStringList({ "D", "G", "D", "G", "B", "D" }));
}

// Creates the application object that widget tests need and runs each private slot in turn.
QTEST_MAIN(RetuneTest)
#include "tst_retune.moc"
