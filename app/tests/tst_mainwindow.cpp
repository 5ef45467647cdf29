// The main window through the real window: start-up state, the controls and
// menus, the sizing rule, the guitar cursor, the About box and the look.

#include "CursorTable.h"
#include "FretlarkTesting.h"
#include "Music.h"
#include "TPanel.h"
#include "TStatusBar.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSizeGrip>
#include <QTest>
#include <QTimer>

// The resource macros must stand outside any namespace.
static void dropCursorResource()
{
    // Q_CLEANUP_RESOURCE unregisters the compiled-in resource named fretlark_cursors, so lookups
    // of its paths find nothing until it is registered again;
    // arrowEverywhereWithoutTheCursorResource relies on this to see how the window behaves when no
    // guitar cursor can be loaded.
    Q_CLEANUP_RESOURCE(fretlark_cursors);
}

// Counterpart of dropCursorResource, called from the Restore guard of
// arrowEverywhereWithoutTheCursorResource so that the tests after it find the cursors again.
static void restoreCursorResource()
{
    // Q_INIT_RESOURCE registers the same resource again under its former paths.
    Q_INIT_RESOURCE(fretlark_cursors);
}

namespace {

// Client area at start: 638 wide and 434 high. The scale panel is 636 wide at x 1, which leaves a
// one-pixel seam on each side (1 + 636 + 1 = 638), and the status bar's top at 415 plus its 19
// rows gives 434.
constexpr QSize defaultClient { 638, 434 };

// Finds a control by object name. "window" is the one name that means the main window itself,
// because findChild searches only descendants. An unknown name gives null, which every caller
// checks with QVERIFY before using the result.
QWidget *control(TfrmGuitar &window, const QString &name)
{
    // Checked first so the window's own cursor can be tested with the same rows as its children.
    if (name == QLatin1String("window"))
        return &window;
    return window.findChild<QWidget *>(name);
}

QImage grabbed(QWidget *widget)
{
    // grab paints the widget off-screen. Converting to RGB32 makes every pixel opaque, so
    // pixelColor results compare equal to colours built from three components, such as teal below.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor pixel(const QImage &image, int x, int y)
{
    // Uses the x, y order of QImage, with 0, 0 at the grabbed widget's top-left corner.
    return image.pixelColor(x, y);
}

// A colour as a pixel holds it, to compare with grabbed pixels.
QColor plain(const QColor &colour)
{
    // QColor(QRgb) keeps only red, green and blue with full alpha and RGB spec, so palette colours
    // held in another spec or with alpha still compare equal to grabbed pixels.
    return QColor(colour.rgb());
}

// Collects the item texts in index order; an empty list gives an empty QStringList.
QStringList itemsOf(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// Everything a user would notice changing on the main window.
QStringList stateOf(TfrmGuitar &window)
{
    // Builds a flat list of strings, so two snapshots taken around an action compare with one
    // QCOMPARE, and a difference names the entry that changed.
    QStringList state;
    // The first four entries are window width, window height, scale panel width and the
    // default-size check mark as 0 or 1.
    state << QString::number(window.width()) << QString::number(window.height())
          << QString::number(window.controls().PanelScale->width())
          << QString::number(window.controls().DefaultScreenSize1->isChecked());
    // Each edit appears as "name=text", each combo as "name=index" (for example "cmbScales=8"),
    // and each TShape as its name, its brush style number and its brush colour in #rrggbb form.
    for (QLineEdit *edit : window.findChildren<QLineEdit *>())
        state << edit->objectName() + QLatin1Char('=') + edit->text();
    for (QComboBox *list : window.findChildren<QComboBox *>())
        state << list->objectName() + QLatin1Char('=') + QString::number(list->currentIndex());
    for (TShape *shape : window.findChildren<TShape *>())
        state << shape->objectName() + QLatin1Char('=') + QString::number(shape->brushStyle())
                + shape->brushColor().name();
    return state;
}

// Colours the drawing tests expect exactly: teal for seams, captionNavy for captions and the
// root-note dot, silver for strings and the two tuning fields.
const QColor teal(0, 128, 128);
const QColor captionNavy(0, 0, 128);
const QColor silver(192, 192, 192);

} // namespace

// Each slot below builds its own Forms on the stack and takes the guitar window from it. A slot
// ending in _data supplies rows that the slot of the same name reads with QFETCH, one run per row.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsEmptyInStandardTuning();
    void controlsSitWhereDesigned_data();
    void controlsSitWhereDesigned();
    void fontsAndTextColours_data();
    void fontsAndTextColours();
    void listsHoldTheirItems();
    void tabOrderFollowsTheDesign();
    void menusAsDesigned();
    void statusBarSpansTheBottom();
    void centredOnTheScreen();
    void resizingFollowsTheWidth_data();
    void resizingFollowsTheWidth();
    void maximisingFollowsTheSameRule();
    void defaultScreenSizeRestores();
    void defaultScreenSizeAtDefaultSizeChangesNothing();
    void draggingBackToDefaultLeavesTheMarkOff();
    void guitarCursorOnDesignedControls_data();
    void guitarCursorOnDesignedControls();
    void arrowOnOtherControls_data();
    void arrowOnOtherControls();
    void arrowEverywhereWithoutTheCursorResource();
    void aboutOpensAndClosesAgain();
    void aboutBoxAsDesigned();
    void hintsDoesNothing();
    void exitClosesTheWindow();
    void seamsBevelsAndLegendAsDrawn();
    void diagramPanelsShowTheGridPicture();
    void editBackgroundsAndBorders();
};

// Checks the state right after start-up: title, visibility of the three forms, icons, empty
// selections and fields, and the designed client size.
void TestMainWindow::startsEmptyInStandardTuning()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QCOMPARE(window.windowTitle(), QStringLiteral("Fretlark"));
    QVERIFY(window.isVisible());
    QVERIFY(!AboutForm->isVisible());
    QVERIFY(!frmRetune->isVisible());
    QVERIFY(!QApplication::windowIcon().isNull());
    QVERIFY(!window.windowIcon().isNull());

    // Index -1 means no item is selected, which is why currentText is empty as well.
    QCOMPARE(window.controls().cmbScales->currentIndex(), -1);
    QCOMPARE(window.controls().cmbScales->currentText(), QString());
    QCOMPARE(window.controls().cmbChordKey->currentIndex(), -1);
    QCOMPARE(window.controls().cmbChordType->currentIndex(), -1);
    // Every scale marker and every note marker starts invisible, with both brush and pen clear;
    // the counts that follow pin how many markers of each kind the window creates.
    for (TMusic *music : window.findChildren<TMusic *>()) {
        QCOMPARE(music->brushStyle(), TShape::bsClear);
        QCOMPARE(music->penStyle(), TShape::psClear);
    }
    QCOMPARE(window.findChildren<TMusic *>().size(), 138);
    for (TNote *note : window.findChildren<TNote *>()) {
        QCOMPARE(note->brushStyle(), TShape::bsClear);
        QCOMPARE(note->penStyle(), TShape::psClear);
    }
    QCOMPARE(window.findChildren<TNote *>().size(), 90);
    // fldTuning is the one line edit that starts with text; all others must be empty, and the
    // failing edit's name is reported.
    for (QLineEdit *edit : window.findChildren<QLineEdit *>()) {
        if (edit != window.controls().fldTuning)
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    }
    QCOMPARE(window.controls().fldTuning->text(), QStringLiteral("standard"));
    QCOMPARE(window.controls().StatusBar1->panelText(0), QString());
    QVERIFY(window.controls().DefaultScreenSize1->isChecked());
    QVERIFY(!window.controls().Hints1->isChecked());

    // The client area keeps its designed size and starts directly below the menu bar, so the menu
    // bar adds to the window height rather than taking rows from the client area.
    QCOMPARE(window.centralWidget()->size(), defaultClient);
    QCOMPARE(window.centralWidget()->mapTo(&window, QPoint(0, 0)).y(), window.menuBar()->height());
    QCOMPARE(window.controls().PanelScale->width(), 636);
    QCOMPARE(window.controls().Panel1->width(), 636);
}

// One row per control: object name, parent object name, geometry relative to that parent and the
// expected caption. "client" is the object name of the central widget.
void TestMainWindow::controlsSitWhereDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    // The row name is also the object name passed to control(). A row given no caption expects an
    // empty one.
    const auto row
        = [](const char *name, const char *parent, QRect geometry, const char *caption = "") {
              QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent)
                                  << geometry << QString::fromUtf8(caption);
          };
    row("PanelScale", "client", { 1, 0, 636, 209 });
    row("Label11", "PanelScale", { 60, 3, 487, 13 },
        "Double-click on any string in any fret position and all notes of the selected "
        "scale/mode will be displayed.");
    row("GroupBox1", "PanelScale", { 20, 16, 125, 47 }, "Key/Note Selected");
    row("fldKey", "GroupBox1", { 32, 19, 65, 19 });
    row("GroupBox2", "PanelScale", { 146, 16, 183, 47 }, "Scale/Mode");
    row("cmbScales", "GroupBox2", { 4, 19, 175, 21 });
    row("GroupBox3", "PanelScale", { 330, 16, 275, 47 }, "Guitar Tuning");
    row("fldTuning", "GroupBox3", { 8, 19, 89, 22 }, "standard");
    row("Button1", "GroupBox3", { 100, 16, 89, 25 }, "Alternate Tuning");
    row("Button2", "GroupBox3", { 188, 16, 81, 25 }, "Reset Standard");
    row("imgGuitar", "PanelScale", { 12, 70, 615, 111 });
    row("Label7", "PanelScale", { 36, 176, 68, 13 }, "Scale Interval:");
    row("Edit2", "PanelScale", { 108, 172, 341, 19 });
    row("btnClearFrets", "PanelScale", { 460, 172, 89, 25 }, "Clear Fretboard");
    row("Shape4", "PanelScale", { 104, 195, 13, 9 });
    row("Label8", "PanelScale", { 116, 192, 71, 13 }, " = Fretted Note");
    row("Shape6", "PanelScale", { 208, 195, 13, 9 });
    row("Label10", "PanelScale", { 220, 192, 97, 13 }, " = Fretted Root Note");
    row("StatusBar1", "client", { 0, 415, 638, 19 });
    row("Panel1", "client", { 1, 210, 636, 205 });
    row("StaticText10", "Panel1", { 68, 36, 25, 17 }, "Key:");
    row("cmbChordKey", "Panel1", { 92, 32, 85, 21 });
    row("StaticText11", "Panel1", { 31, 64, 62, 17 }, "Chord Type:");
    row("cmbChordType", "Panel1", { 92, 60, 169, 21 });
    row("btnShowChord", "Panel1", { 92, 88, 75, 25 }, "Show Chords");
    row("btnClearChords", "Panel1", { 168, 88, 75, 25 }, "Clear Chords");
    row("Shape1", "Panel1", { 20, 124, 9, 13 });
    row("StaticText12", "Panel1", { 32, 124, 69, 17 }, "= Open String");
    row("Shape2", "Panel1", { 20, 144, 9, 13 });
    row("StaticText13", "Panel1", { 32, 143, 104, 17 }, "= Dead/Muted String");
    row("Shape3", "Panel1", { 20, 161, 9, 13 });
    row("StaticText14", "Panel1", { 32, 161, 75, 17 }, "= Fingered Fret");
    row("Edit1", "Panel1", { 9, 178, 20, 21 });
    row("StaticText15", "Panel1", { 32, 181, 71, 17 }, "= Fret Number");
    row("StaticText16", "Panel1", { 148, 125, 65, 17 }, "b = Flat Note");
    row("StaticText17", "Panel1", { 148, 141, 77, 17 }, "# = Sharp Note");
    row("fldChordName", "Panel1", { 384, 8, 149, 19 });
    row("Label1", "Panel1", { 292, 38, 7, 13 }, "E");
    row("Label2", "Panel1", { 292, 50, 7, 13 }, "B");
    row("Label3", "Panel1", { 292, 63, 8, 13 }, "G");
    row("Label4", "Panel1", { 292, 77, 8, 13 }, "D");
    row("Label5", "Panel1", { 292, 90, 7, 13 }, "A");
    row("Label6", "Panel1", { 292, 104, 7, 13 }, "E");
    row("Panel2", "Panel1", { 304, 28, 101, 121 });
    row("Panel5", "Panel1", { 404, 28, 101, 121 });
    row("Panel3", "Panel1", { 504, 28, 101, 121 });
    row("StaticText7", "Panel1", { 336, 152, 50, 17 }, "Position 1");
    row("StaticText8", "Panel1", { 436, 152, 50, 17 }, "Position 2");
    row("StaticText9", "Panel1", { 536, 152, 50, 17 }, "Position 3");
    row("StaticText18", "Panel1", { 316, 175, 77, 17 }, "Chord Makeup:");
    row("txtMakeup", "Panel1", { 396, 172, 165, 19 });
}

void TestMainWindow::controlsSitWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    // control() returns null for a name the window lacks, so QVERIFY stops the row before
    // parentWidget is used.
    QWidget *widget = control(window, name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QVERIFY(widget->isVisible());

    // Labels showing text, not a picture, are checked loosely: same position and height, and a
    // width from the designed one up to the text's advance plus one pixel. For a designed width of
    // 68 and text 75 pixels wide, any width from 68 to 76 passes.
    if (auto *label = qobject_cast<QLabel *>(widget); label && label->pixmap().isNull()) {
        // A text may grow to the right to fit the stand-in face, and no further.
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(widget->height(), geometry.height());
        // The second condition lets a label whose text is narrower than its designed width keep
        // exactly that width.
        QVERIFY(widget->width() >= geometry.width());
        QVERIFY(widget->width() <= label->fontMetrics().horizontalAdvance(label->text()) + 1
            || widget->width() == geometry.width());
        QCOMPARE(label->text(), caption);
        return;
    }
    // Every other control must sit exactly at its designed rectangle. The caption is checked only
    // for group boxes, buttons and line edits; combos, panels, shapes and pictures ignore it.
    QCOMPARE(widget->geometry(), geometry);
    if (auto *box = qobject_cast<QGroupBox *>(widget))
        QCOMPARE(box->title(), caption);
    else if (auto *button = qobject_cast<QPushButton *>(widget))
        QCOMPARE(button->text(), caption);
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        QCOMPARE(edit->text(), caption);
}

// Rows hold the expected pixel size, boldness and text colour of one control's font and palette.
void TestMainWindow::fontsAndTextColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    // The palette is read once, when the rows are built, so the "text" rows expect whatever
    // window-text colour the application palette supplies.
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    QTest::newRow("GroupBox1") << "GroupBox1" << 13 << false << captionNavy;
    QTest::newRow("GroupBox2") << "GroupBox2" << 13 << false << captionNavy;
    QTest::newRow("GroupBox3") << "GroupBox3" << 13 << false << captionNavy;
    QTest::newRow("fldKey") << "fldKey" << 12 << true << captionNavy;
    QTest::newRow("cmbScales") << "cmbScales" << 12 << false << QColor(Qt::black);
    QTest::newRow("fldTuning") << "fldTuning" << 13 << true << captionNavy;
    QTest::newRow("Button1") << "Button1" << 11 << false << captionNavy;
    QTest::newRow("Button2") << "Button2" << 11 << false << captionNavy;
    QTest::newRow("Edit2") << "Edit2" << 11 << true << text;
    QTest::newRow("fldChordName") << "fldChordName" << 11 << true << text;
    QTest::newRow("txtMakeup") << "txtMakeup" << 11 << true << text;
    QTest::newRow("StaticText18") << "StaticText18" << 11 << false << text;
    // Controls without a font of their own show the window's.
    QTest::newRow("Label11") << "Label11" << 11 << false << text;
    QTest::newRow("btnClearFrets") << "btnClearFrets" << 11 << false << text;
    QTest::newRow("cmbChordKey") << "cmbChordKey" << 11 << false << text;
    QTest::newRow("StaticText7") << "StaticText7" << 11 << false << text;
    QTest::newRow("Label1") << "Label1" << 11 << false << text;
}

void TestMainWindow::fontsAndTextColours()
{
    QFETCH(QString, name);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QWidget *widget = control(window, name);
    QVERIFY(widget);
    // The window's own font is 11 pixels. Rows expecting 11, not bold, with the plain text colour
    // are controls that show the window's font unchanged.
    QCOMPARE(window.font().pixelSize(), 11);
    // Only size, weight and colour vary between controls; every control keeps the window's font
    // family.
    QCOMPARE(widget->font().family(), window.font().family());
    QCOMPARE(widget->font().pixelSize(), pixels);
    QCOMPARE(widget->font().bold(), bold);
    QCOMPARE(widget->font().italic(), false);
    // Each widget class shows its text in a different palette role: buttons in ButtonText, edits
    // and combos in Text, and everything else in WindowText. The cmbScales row therefore expects
    // black in the Text role.
    const QPalette::ColorRole role = qobject_cast<QPushButton *>(widget) ? QPalette::ButtonText
        : qobject_cast<QLineEdit *>(widget) || qobject_cast<QComboBox *>(widget)
        ? QPalette::Text
        : QPalette::WindowText;
    QCOMPARE(widget->palette().color(role), colour);
}

void TestMainWindow::listsHoldTheirItems()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    // Items must match in order as well as in text, because QStringList comparison is positional.
    QCOMPARE(itemsOf(window.controls().cmbScales),
        QStringList({ "Major (Ionian mode)", "Natural Minor (Aeolian mode)", "Blues Scale",
            "Harmonic Minor", "Melodic Minor", "Pentatonic", "Pentatonic Minor (rock scale)",
            "Hungarian Minor", "Dorian mode", "Phrygian mode", "Lydian mode", "Mixolydian mode",
            "Locrian mode", "Diminished scale", "Enigmatic scale" }));
    QCOMPARE(itemsOf(window.controls().cmbChordKey),
        QStringList(
            { "A", "A#/Bb", "B", "C", "C#/Db", "D", "D#/Eb", "E", "F", "F#/Gb", "G", "G#/Ab" }));
    QCOMPARE(itemsOf(window.controls().cmbChordType),
        QStringList({ "major", "minor", "7th", "major 7th", "minor 7th", "suspended 4th",
            "7th suspended 4th", "6th", "minor 6th", "9th", "minor 9th", "major 6th add 9",
            "augmented", "diminished", "7th diminshed 5th", "11th", "13th" }));
    // Runs for every combo box in the window, not only the three whose items were listed above.
    for (QComboBox *list : window.findChildren<QComboBox *>()) {
        QVERIFY2(!list->isEditable(), qPrintable(list->objectName()));
        // The opened list shows its items 13 pixels high.
        list->showPopup();
        // The popup appears through events, so QTRY_VERIFY polls until the view is visible or the
        // timeout runs out.
        QTRY_VERIFY(list->view()->isVisible());
        // Reads the rectangle of row 1, so each list checked needs at least two items.
        QCOMPARE(list->view()->visualRect(list->model()->index(1, 0)).height(), 13);
        list->hidePopup();
        // Opening and closing the popup without a click must leave the selection empty.
        QCOMPARE(list->currentIndex(), -1);
    }
}

void TestMainWindow::tabOrderFollowsTheDesign()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    // Walks the focus chain from the window until it comes back to the window. Only widgets that
    // accept Tab focus and are visible, enabled and in this window are kept, so hidden helpers and
    // popup views drop out.
    QStringList chain;
    QWidget *widget = &window;
    // A do-while takes the first step before testing, because the walk starts on the window, which
    // is also the stop condition.
    do {
        widget = widget->nextInFocusChain();
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled()
            && widget->window() == &window)
            chain << widget->objectName();
    } while (widget != &window);
    // neckFocus and chordFocus sit in the chain between designed controls, so Tab reaches the
    // fretboard after cmbScales and the chord area after btnClearChords.
    QCOMPARE(chain,
        QStringList({ "fldKey", "cmbScales", "neckFocus", "btnClearFrets", "fldTuning", "Button1",
            "Button2", "Edit2", "cmbChordKey", "cmbChordType", "btnShowChord", "c1f1", "c1f2",
            "c1f3", "c1f4", "btnClearChords", "chordFocus", "c2f1", "c2f2", "c2f3", "c2f4", "c3f1",
            "c3f2", "c3f3", "c3f4", "Edit1", "txtMakeup", "fldChordName" }));
}

void TestMainWindow::menusAsDesigned()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    // The menu bar must hold exactly these six menus in this order, compared by their menu
    // actions.
    QCOMPARE(window.menuBar()->actions(),
        QList<QAction *>(
            { window.controls().File1->menuAction(), window.controls().EditMenu1->menuAction(),
                window.controls().Settings1->menuAction(), window.controls().Sound1->menuAction(),
                window.controls().Tools1->menuAction(), window.controls().Help1->menuAction() }));
    QCOMPARE(window.controls().File1->title(), QStringLiteral("&File"));
    QCOMPARE(window.controls().Settings1->title(), QStringLiteral("Se&ttings"));
    QCOMPARE(window.controls().Help1->title(), QStringLiteral("&Help"));

    // Lists one menu's actions as "objectName text", with "-" as the text for separators. An
    // action with a shortcut adds a "shortcut ..." entry directly after its own, as in "Export1
    // &Export..." followed by "shortcut Ctrl+Shift+E".
    const auto itemsOfMenu = [&](const char *menu) {
        QStringList items;
        for (QAction *action : window.findChild<QMenu *>(QLatin1String(menu))->actions()) {
            // A submenu's item goes by the submenu's name.
            const QString name
                = action->menu() ? action->menu()->objectName() : action->objectName();
            // Ampersands remain in the texts, so the mnemonic letter of each item is checked as
            // well.
            items << name + QLatin1Char(' ')
                    + (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (!action->shortcut().isEmpty())
                items << QStringLiteral("shortcut ") + action->shortcut().toString();
        }
        return items;
    };
    QCOMPARE(itemsOfMenu("File1"),
        QStringList({ "PrintSetup1 Print Se&tup", "PrintScreen1 &Print Screen",
            "Print1 Print Sc&ale", "PrintChords1 Print &Chords", "N4 -", "Export1 &Export...",
            "shortcut Ctrl+Shift+E", "N1 -", "Exit1 E&xit" }));
    QCOMPARE(itemsOfMenu("EditMenu1"),
        QStringList({ "CopyScale1 &Copy Scale Area", "shortcut Ctrl+C",
            "CopyChords1 Copy C&hord Area", "shortcut Ctrl+Shift+C" }));
    QCOMPARE(itemsOfMenu("Settings1"),
        QStringList({ "DefaultScreenSize1 &Default Screen Size", "Hints1 Hi&nts", "N2 -",
            "LeftHanded1 &Left-Handed", "NoteLabels1 N&ote Labels",
            "TuningPresets1 Tuning &Presets", "Capo1 &Capo" }));
    QCOMPARE(itemsOfMenu("NoteLabels1"),
        QStringList({ "NoteLabelsNone1 N&one", "NoteLabelsNames1 &Note Names",
            "NoteLabelsDegrees1 Scale &Degrees" }));
    // One of the three at a time, None at every start.
    QVERIFY(window.controls().NoteLabelsGroup1->isExclusive());
    // Checks the start state: the None item is the checked one.
    QCOMPARE(
        window.controls().NoteLabelsGroup1->checkedAction(), window.controls().NoteLabelsNone1);
    QCOMPARE(itemsOfMenu("TuningPresets1"),
        QStringList({ "TuningPreset1 Standard (E A D G B E)", "TuningPreset2 Drop D (D A D G B E)",
            "TuningPreset3 Double Drop D (D A D G B D)", "TuningPreset4 DADGAD (D A D G A D)",
            "TuningPreset5 Open D (D A D F# A D)", "TuningPreset6 Open G (D G D G B D)",
            "TuningPreset7 Open E (E B E G# B E)", "TuningPreset8 Open A (E A E A C# E)",
            "TuningPreset9 Half Step Down (D# G# C# F# A# D#)",
            "TuningPreset10 Full Step Down (D G C F A D)" }));
    QVERIFY(window.controls().LeftHanded1->isCheckable());
    QVERIFY(!window.controls().LeftHanded1->isChecked());
    QCOMPARE(itemsOfMenu("Tools1"),
        QStringList({ "NameAChord1 Name a &Chord...", "shortcut Ctrl+Shift+N" }));
    QCOMPARE(itemsOfMenu("Help1"), QStringList({ "About1 &About" }));
    // DefaultScreenSize1 is checkable and starts checked. Hints1 is not checkable, so triggering
    // it can never show a check mark.
    QVERIFY(window.controls().DefaultScreenSize1->isCheckable());
    QVERIFY(window.controls().DefaultScreenSize1->isChecked());
    QVERIFY(!window.controls().Hints1->isCheckable());
}

// Checks that the status bar sits along the bottom of the client area with its size grip at the
// right end and its one panel filling the rest, at start and after a resize.
void TestMainWindow::statusBarSpansTheBottom()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    TStatusBar *bar = window.controls().StatusBar1;
    QCOMPARE(bar->geometry(), QRect(0, 415, 638, 19));
    auto *grip = bar->findChild<QSizeGrip *>();
    QVERIFY(grip);
    QVERIFY(grip->isVisible());
    // The grip's right edge lies within 4 pixels of the bar's right end.
    QVERIFY(grip->geometry().right() >= bar->width() - 4);
    auto *panel = bar->findChild<QLabel *>(QStringLiteral("Panel0"));
    QVERIFY(panel);
    // The one panel runs from the left end up to the grip.
    QVERIFY(panel->geometry().left() <= 4);
    QVERIFY(panel->geometry().right() >= grip->geometry().left() - 8);

    // After growing the window by 60 by 40, the bar moves down by 40 and widens by 60, to QRect(0,
    // 455, 698, 19). Layout follows through events, hence the polling comparisons.
    window.resize(window.width() + 60, window.height() + 40);
    QTRY_COMPARE(bar->geometry(), QRect(0, 415 + 40, 638 + 60, 19));
    QTRY_VERIFY(panel->geometry().right() >= grip->geometry().left() - 8);
}

void TestMainWindow::centredOnTheScreen()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    // The frame rectangle is compared with the centre of the screen area left free by taskbars and
    // docks. A Manhattan distance of 2 allows for rounding when sizes are odd.
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    QVERIFY((window.frameGeometry().center() - screenCentre).manhattanLength() <= 2);
}

// Window size changes as width and height deltas, covering growth and shrinking on each axis alone
// and both together.
void TestMainWindow::resizingFollowsTheWidth_data()
{
    QTest::addColumn<int>("dw");
    QTest::addColumn<int>("dh");
    QTest::newRow("wider by 100") << 100 << 0;
    QTest::newRow("taller only") << 0 << 50;
    QTest::newRow("shorter only") << 0 << -30;
    QTest::newRow("narrower by 100") << -100 << 0;
    QTest::newRow("wider and taller") << 37 << 12;
}

void TestMainWindow::resizingFollowsTheWidth()
{
    QFETCH(int, dw);
    QFETCH(int, dh);
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const QSize start = window.size();
    // Records the geometry of every descendant of the scale panel before the resize; the lambda
    // runs at once so the list can be const.
    const QList<QRect> inside = [&] {
        QList<QRect> places;
        for (QWidget *child : window.controls().PanelScale->findChildren<QWidget *>())
            places << child->geometry();
        return places;
    }();

    window.resize(start.width() + dw, start.height() + dh);
    QTRY_COMPARE(window.size(), QSize(start.width() + dw, start.height() + dh));
    // The scale panel's width follows the window width one for one: dw 37 gives 673, dw -100 gives
    // 536. A height-only change leaves it at 636.
    QTRY_COMPARE(window.controls().PanelScale->width(), 636 + dw);
    // Neither panel grows in height, and the chord panel keeps its designed rectangle whatever the
    // change.
    QCOMPARE(window.controls().PanelScale->height(), 209);
    QCOMPARE(window.controls().PanelScale->pos(), QPoint(1, 0));
    QCOMPARE(window.controls().Panel1->geometry(), QRect(1, 210, 636, 205));
    // Any size change made by hand clears the default-size mark, including the height-only rows.
    QVERIFY(!window.controls().DefaultScreenSize1->isChecked());
    // The scale area keeps its one-pixel seam to the right edge.
    QCOMPARE(
        window.centralWidget()->width() - window.controls().PanelScale->geometry().right() - 1, 1);
    // Nothing inside the scale area moves: what no longer fits is cut off.
    QList<QRect> after;
    for (QWidget *child : window.controls().PanelScale->findChildren<QWidget *>())
        after << child->geometry();
    // Controls inside the panel keep their rectangles even when the panel shrinks by 100, so the
    // right-hand controls are clipped rather than moved.
    QCOMPARE(after, inside);
}

void TestMainWindow::maximisingFollowsTheSameRule()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    window.showMaximized();
    QTRY_VERIFY(window.width() > 638);
    // The same offset rule as a hand resize: the scale panel is 636 wide plus whatever the
    // maximised window adds beyond 638, while the chord panel stays 636 wide.
    QTRY_COMPARE(window.controls().PanelScale->width(), 636 + window.width() - 638);
    QVERIFY(!window.controls().DefaultScreenSize1->isChecked());
    QCOMPARE(window.controls().Panel1->width(), 636);
}

void TestMainWindow::defaultScreenSizeRestores()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    // The mark starts checked, so the window's size at this point is the default size that
    // triggering the item must bring back.
    const QSize recorded = window.size();
    window.resize(recorded.width() + 100, recorded.height() + 70);
    // Growing by 100 widens the scale panel from 636 to 736 and clears the mark.
    QTRY_COMPARE(window.controls().PanelScale->width(), 736);
    QVERIFY(!window.controls().DefaultScreenSize1->isChecked());

    // trigger() runs the item as a menu click would, including its handler.
    window.controls().DefaultScreenSize1->trigger();
    QTRY_COMPARE(window.size(), recorded);
    QTRY_COMPARE(window.controls().PanelScale->width(), 636);
    QCOMPARE(window.centralWidget()->size(), defaultClient);
    QVERIFY(window.controls().DefaultScreenSize1->isChecked());
    // Still so once every pending size change has arrived.
    QTest::qWait(50);
    QVERIFY(window.controls().DefaultScreenSize1->isChecked());
    QCOMPARE(window.controls().PanelScale->width(), 636);
}

void TestMainWindow::defaultScreenSizeAtDefaultSizeChangesNothing()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    // Snapshot taken at the default size, before the item is triggered.
    const QStringList before = stateOf(window);
    // Triggering a checked, checkable action would normally uncheck it. The checks below require
    // the mark to end up checked and every entry in stateOf to be unchanged.
    window.controls().DefaultScreenSize1->trigger();
    QTest::qWait(50);
    QCOMPARE(stateOf(window), before);
    QVERIFY(window.controls().DefaultScreenSize1->isChecked());
}

// Reaching the default size again by hand does not count: only the menu item sets the mark.
void TestMainWindow::draggingBackToDefaultLeavesTheMarkOff()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const QSize recorded = window.size();
    window.resize(recorded.width() - 40, recorded.height());
    // Narrowing by 40 takes the scale panel from 636 to 596, which shows that the resize has been
    // handled before the size is put back.
    QTRY_COMPARE(window.controls().PanelScale->width(), 596);
    window.resize(recorded);
    QTRY_COMPARE(window.size(), recorded);
    QTRY_COMPARE(window.controls().PanelScale->width(), 636);
    QVERIFY(!window.controls().DefaultScreenSize1->isChecked());
}

void TestMainWindow::guitarCursorOnDesignedControls_data()
{
    QTest::addColumn<QString>("name");
    // For rows with true, cursorNumber must report 2 for the control itself; for rows with false
    // it must report something other than 2, while the control still shows the same bitmap cursor.
    QTest::addColumn<bool>("ownNumber"); // carries 2 from the design, or shows its parent's
    for (const char *name :
        { "window", "PanelScale", "Panel1", "GroupBox1", "GroupBox2", "GroupBox3", "cmbScales",
            "cmbChordKey", "cmbChordType", "Button1", "Button2", "btnClearFrets", "btnShowChord",
            "btnClearChords", "fldKey", "fldTuning", "Edit2", "Edit1", "txtMakeup", "fldChordName",
            "c1f1", "c2f3", "c3f4", "Panel2", "Panel5", "Panel3", "StaticText12", "StaticText14",
            "StaticText15", "StaticText16", "StaticText17", "Shape1", "client" })
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    // Labels, shapes, pictures and markers show the cursor of the control they sit on.
    for (const char *name : { "Label11", "Label7", "Shape4", "Shape6", "imgGuitar", "EString",
             "LabelE", "noteC", "NoteA4", "Label1", "Shape2", "Image4", "chord253" })
        QTest::newRow(name) << QString::fromLatin1(name) << false;
}

// Every listed control must show a 32 by 32 bitmap cursor with its hot spot at the top-left pixel.
void TestMainWindow::guitarCursorOnDesignedControls()
{
    QFETCH(QString, name);
    QFETCH(bool, ownNumber);
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QWidget *widget = control(window, name);
    QVERIFY(widget);
    // Compares the boolean result with the row's flag, so a single row form covers both groups.
    QCOMPARE(cursorNumber(widget) == 2, ownNumber);
    const QCursor shown = widget->cursor();
    QCOMPARE(shown.shape(), Qt::BitmapCursor);
    QCOMPARE(shown.pixmap().size(), QSize(32, 32));
    QCOMPARE(shown.hotSpot(), QPoint(0, 0));
    // The hot spot is the arrow's tip, a drawn pixel.
    QVERIFY(qAlpha(shown.pixmap().toImage().pixel(0, 0)) > 0);
}

// Controls that must have cursor number 0 and show the standard arrow.
void TestMainWindow::arrowOnOtherControls_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : { "StatusBar1", "StaticText7", "StaticText8", "StaticText9",
             "StaticText10", "StaticText11", "StaticText13", "StaticText18" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestMainWindow::arrowOnOtherControls()
{
    QFETCH(QString, name);
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QWidget *widget = control(window, name);
    QVERIFY(widget);
    QCOMPARE(cursorNumber(widget), 0);
    QCOMPARE(widget->cursor().shape(), Qt::ArrowCursor);
    // What sits on them shows the arrow too.
    for (QLabel *part : widget->findChildren<QLabel *>())
        QCOMPARE(part->cursor().shape(), Qt::ArrowCursor);
}

void TestMainWindow::arrowEverywhereWithoutTheCursorResource()
{
    // The guard's destructor runs however the test ends, including an early return from a failed
    // QVERIFY, so the resource and a cleared cursor cache are back before the next test.
    struct Restore
    {
        ~Restore()
        {
            restoreCursorResource();
            Screen::clearCursors();
        }
    } restore;
    // The resource is dropped and the cache cleared before the forms are built, so every cursor
    // lookup made while the window is set up fails.
    dropCursorResource();
    Screen::clearCursors();
    // The cursor name must now fail to load, which shows the resource is really gone.
    QVERIFY(!LoadCursor(QStringLiteral("ACOUSTIC1"), QPoint(0, 0)));

    Forms forms;
    TfrmGuitar &window = forms.guitar();
    // Screen holds no cursor under number 2.
    QVERIFY(!Screen::cursor(2));
    QList<QWidget *> all = window.findChildren<QWidget *>();
    all << &window;
    // Counts controls that still carry number 2. Requiring more than 30 shows the design numbers
    // are still set and only the shown cursor falls back to the arrow.
    int designedWithTwo = 0;
    for (QWidget *widget : all) {
        // Skipped because the size grip shows the resize arrow for its corner, not the plain
        // arrow.
        if (qobject_cast<QSizeGrip *>(widget))
            continue; // the grip shows the sizing arrow of its corner
        designedWithTwo += cursorNumber(widget) == 2;
        QVERIFY2(widget->cursor().shape() == Qt::ArrowCursor, qPrintable(widget->objectName()));
    }
    QVERIFY(designedWithTwo > 30);
}

// Opens the About box four times. Even rounds close it with its button and odd rounds with
// close(), so each way of closing is tried twice and reopening after either way is tested.
void TestMainWindow::aboutOpensAndClosesAgain()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    for (int round = 0; round < 4; ++round) {
        const bool byButton = round % 2 == 0;
        bool wasModal = false;
        QString caption;
        // whileModal triggers the menu item, then passes the dialog that appears to the second
        // lambda while it is shown; its result must be true for the round to pass.
        const bool opened = whileModal([&] { window.controls().About1->trigger(); },
            [&](QWidget *dialog) {
                // Modality and title are recorded while the dialog is shown, because after closing
                // the checks below can only see the closed state.
                wasModal = dialog == AboutForm && AboutForm->isVisible()
                    && AboutForm->windowModality() == Qt::ApplicationModal;
                caption = dialog->windowTitle();
                // A dialog other than the About box is closed so the round can end; wasModal then
                // stays false and the round fails.
                if (dialog != AboutForm)
                    dialog->close();
                else if (byButton)
                    QTest::mouseClick(AboutForm->ui.BitBtn1, Qt::LeftButton);
                else
                    dialog->close(); // the title bar's close box
            });
        QVERIFY(opened);
        QVERIFY(wasModal);
        QCOMPARE(caption, QStringLiteral("About Fretlark"));
        // After each round nothing modal remains, so the next trigger starts from the same state.
        QVERIFY(!AboutForm->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(window.isVisible());
    }
}

void TestMainWindow::aboutBoxAsDesigned()
{
    Forms forms;
    // AboutForm is read after Forms is constructed, when the About form exists but has not been
    // shown yet.
    TAboutForm &about = *AboutForm;
    bool centred = false;
    QVERIFY(whileModal([&] { forms.guitar().controls().About1->trigger(); },
        [&](QWidget *dialog) {
            // The centring check must happen while the dialog is shown; after close() the position
            // is read back but no longer matters.
            const QPoint screenCentre = dialog->screen()->availableGeometry().center();
            centred = dialog == &about
                && (about.frameGeometry().center() - screenCentre).manhattanLength() <= 2;
            dialog->close();
        }));
    QVERIFY(centred);
    QCOMPARE(about.windowTitle(), QStringLiteral("About Fretlark"));
    // Fixed outer size of 246 by 274. Of the title bar buttons, only the close button is allowed.
    QCOMPARE(about.size(), QSize(246, 274));
    QVERIFY(about.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(about.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(about.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(about.font().pixelSize(), 11);

    auto *panel = about.findChild<TPanel *>(QStringLiteral("Panel1"));
    QVERIFY(panel);
    // The lowered inner bevel gives the panel a sunken look inside the dialog.
    QCOMPARE(panel->geometry(), QRect(4, 2, 237, 239));
    QCOMPARE(panel->bevelInner(), TPanel::bvLowered);

    QLabel *title = about.ui.StaticText4;
    QCOMPARE(title->parentWidget(), panel);
    QCOMPARE(title->pos(), QPoint(9, 8));
    QCOMPARE(title->text(), QStringLiteral("Fretlark"));
    QCOMPARE(title->font().pixelSize(), 16);
    QVERIFY(title->font().bold());
    QCOMPARE(title->palette().color(QPalette::WindowText), captionNavy);
    QLabel *version = about.ui.StaticText3;
    QCOMPARE(version->pos(), QPoint(9, 30));
    QCOMPARE(version->text(), QStringLiteral("version 2.0 release 1"));
    QCOMPARE(version->font().pixelSize(), 12);
    QVERIFY(!version->font().bold());
    QCOMPARE(version->palette().color(QPalette::WindowText), captionNavy);

    QLabel *picture = about.ui.Image1;
    QCOMPARE(picture->geometry(), QRect(124, 76, 105, 73));
    // The picture's pixmap is 170 by 99 and is shrunk to the 105 by 73 label, because
    // hasScaledContents is set.
    QCOMPARE(picture->pixmap().size(), QSize(170, 99));
    QVERIFY(picture->hasScaledContents());

    // Credit lines: one line each, on the left, from top 44 to 172.
    int credits = 0;
    // Every label on the panel other than the title, the version and the picture counts as a
    // credit line.
    for (QLabel *line : panel->findChildren<QLabel *>()) {
        if (line == title || line == version || line == picture)
            continue;
        ++credits;
        // Credit tops must lie between 44 and 172, below the version line.
        QVERIFY2(line->y() >= 44 && line->y() <= 172, qPrintable(line->objectName()));
        // A credit line may not overlap the picture: it must end left of it or start below its
        // bottom edge.
        QVERIFY2(
            line->geometry().right() < picture->x() || line->y() > picture->geometry().bottom(),
            qPrintable(line->objectName()));
        QVERIFY(!line->text().contains(QLatin1Char('\n')));
        // Each credit's label is wide enough for its text on one line, so nothing is cut off.
        QVERIFY(line->width() >= line->fontMetrics().horizontalAdvance(line->text()));
    }
    // Requires at least two credit lines.
    QVERIFY(credits >= 2);

    // The button sits on the dialog, below the panel rather than on it, and shows text only.
    QPushButton *button = about.ui.BitBtn1;
    QCOMPARE(button->parentWidget(), &about);
    QCOMPARE(button->geometry(), QRect(84, 244, 75, 25));
    QCOMPARE(button->text(), QStringLiteral("Excellent"));
    QVERIFY(button->icon().isNull());
}

void TestMainWindow::hintsDoesNothing()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    // Picking a scale and double-clicking a note first gives stateOf something to compare, so a
    // change to markers or fields made by Hints would show.
    choose(window.controls().cmbScales, QStringLiteral("Dorian mode"));
    doubleClick(window.findChild<TMusic *>(QStringLiteral("noteD")));
    const QStringList before = stateOf(window);
    window.controls().Hints1->trigger();
    // Waits 20 ms so that any queued reaction to the trigger has run before the second snapshot.
    QTest::qWait(20);
    QCOMPARE(stateOf(window), before);
    QVERIFY(!window.controls().Hints1->isChecked());
    QVERIFY(!QApplication::activeModalWidget());
}

// Runs the real event loop so Exit has to end it the way it would in the program, not only hide
// the window.
void TestMainWindow::exitClosesTheWindow()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    // The program's message loop, as start-up runs it, until Exit closes the window.
    QTimer::singleShot(0, &window, [&] { window.controls().Exit1->trigger(); });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    // If Exit fails to end the loop, the give-up timer exits with 1 after 5 seconds, so the
    // QCOMPARE fails instead of hanging.
    QObject::connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    giveUp.start(5000);
    // 0 shows the loop ended through Exit and not through the give-up timer.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window.isVisible());
}

// Checks pixels of the client area as grabbed: teal seams, each panel's two bevel rings, the scale
// legend dots, the chord legend squares and two string pixels.
void TestMainWindow::seamsBevelsAndLegendAsDrawn()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const QImage image = grabbed(window.centralWidget());
    QCOMPARE(image.size(), defaultClient);

    // Columns 0 and 637 are teal from the top down to row 414, the last row above the status bar.
    for (int y = 0; y < 415; ++y) {
        QCOMPARE(pixel(image, 0, y), teal);
        QCOMPARE(pixel(image, 637, y), teal);
    }
    // Row 209 lies between the scale panel, whose last row is 0 + 209 - 1 = 208, and the chord
    // panel starting at 210.
    for (int x = 0; x < 638; ++x)
        QCOMPARE(pixel(image, x, 209), teal);

    // Each panel: a raised ring outside a lowered one.
    const QColor light = plain(window.controls().PanelScale->palette().color(QPalette::Light));
    const QColor dark = plain(window.controls().PanelScale->palette().color(QPalette::Dark));
    const QColor face = plain(window.controls().PanelScale->palette().color(QPalette::Button));
    // If light and dark were equal the ring checks below could not tell a raised edge from a
    // lowered one.
    QVERIFY(light != dark);
    // For each panel, the outer ring is light at top and left and dark at bottom and right; one
    // pixel in, the colours are swapped. For the chord panel at midX 251, pixel 251, 210 is light,
    // 251, 211 is dark and 251, 414 is dark.
    for (const QRect &panel : { QRect(1, 0, 636, 209), QRect(1, 210, 636, 205) }) {
        const int midX = panel.left() + 250;
        const int midY = panel.top() + 60;
        QCOMPARE(pixel(image, midX, panel.top()), light);
        QCOMPARE(pixel(image, midX, panel.top() + 1), dark);
        QCOMPARE(pixel(image, midX, panel.bottom()), dark);
        QCOMPARE(pixel(image, midX, panel.bottom() - 1), light);
        QCOMPARE(pixel(image, panel.left(), midY), light);
        QCOMPARE(pixel(image, panel.left() + 1, midY), dark);
        QCOMPARE(pixel(image, panel.right(), midY), dark);
        QCOMPARE(pixel(image, panel.right() - 1, midY), light);
        // Two pixels in from the left, the ring is over and the face colour shows.
        QCOMPARE(pixel(image, panel.left() + 2, midY), face);
    }

    // The legend: a white dot and a captionNavy dot, black-outlined, 9 pixels across in 13 × 9.
    const QPoint white = QPoint(1 + 104, 195);
    const QPoint root = QPoint(1 + 208, 195);
    QCOMPARE(pixel(image, white.x() + 6, white.y() + 4), QColor(Qt::white));
    QCOMPARE(pixel(image, root.x() + 6, root.y() + 4), captionNavy);
    for (const QPoint &mark : { white, root }) {
        // The outline's left and right edges are at +2 and +10, nine pixels across, and its top is
        // the shape's first row. +1 and +11 outside it show the face colour.
        QCOMPARE(pixel(image, mark.x() + 2, mark.y() + 4), QColor(Qt::black));
        QCOMPARE(pixel(image, mark.x() + 10, mark.y() + 4), QColor(Qt::black));
        QCOMPARE(pixel(image, mark.x() + 6, mark.y()), QColor(Qt::black));
        QCOMPARE(pixel(image, mark.x() + 1, mark.y() + 4), face);
        QCOMPARE(pixel(image, mark.x() + 11, mark.y() + 4), face);
    }
    // The chord legend: open and muted squares, a fingered dot.
    QCOMPARE(pixel(image, 1 + 20 + 4, 210 + 124 + 6), QColor(Qt::white));
    QCOMPARE(pixel(image, 1 + 20 + 4, 210 + 144 + 6), QColor(Qt::black));
    QCOMPARE(pixel(image, 1 + 20 + 4, 210 + 161 + 6), QColor(Qt::white));

    // A silver string between two fret columns, over the neck picture.
    QCOMPARE(pixel(image, 1 + 45, 153), silver);
    QCOMPARE(pixel(image, 1 + 45, 89), silver);
}

void TestMainWindow::diagramPanelsShowTheGridPicture()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const QImage image = grabbed(window.centralWidget());
    // Loads the grid picture from the resources and converts it to RGB32, so it compares pixel for
    // pixel with the grab.
    const QImage grid
        = QImage(QStringLiteral(":/chord_grid.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grid.size(), QSize(79, 91));
    // The picture is centred in its 81 × 93 control at 16, 4 of each panel.
    for (int panelLeft : { 304, 404, 504 }) {
        // The panels sit at 304, 404 and 504 in the chord panel, and the grid control at 16, 4
        // inside each. A 79 by 91 picture centred in 81 by 93 starts one pixel further in. For
        // Panel2 the origin is 1 + 304 + 16 + 1 = 322 and 210 + 28 + 4 + 1 = 243.
        const QPoint origin(1 + panelLeft + 16 + 1, 210 + 28 + 4 + 1);
        // The copied region must equal the picture exactly, so any scaling, shift or overdraw
        // fails the comparison.
        QCOMPARE(image.copy(QRect(origin, grid.size())), grid);
    }
}

void TestMainWindow::editBackgroundsAndBorders()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const QImage menuBar = grabbed(window.menuBar());
    // Samples the menu bar 5 pixels from its right end, halfway down, where no menu title is
    // drawn, and uses it as the reference background for the plain edits.
    const QColor menuColour = pixel(menuBar, menuBar.width() - 5, menuBar.height() / 2);

    struct Case
    {
        QLineEdit *edit;
        QColor background;
        bool blackLine;
    };
    // The two top-row fields show silver; the rest show the menu-bar colour. The first four also
    // need a one-pixel black line at their left, right and top edges.
    const Case cases[] = {
        { window.controls().fldKey, silver, true },
        { window.controls().fldTuning, silver, true },
        { window.controls().Edit2, menuColour, true },
        { window.controls().txtMakeup, menuColour, true },
        { window.controls().fldChordName, menuColour, false },
        { window.controls().Edit1, menuColour, false },
        { window.controls().c2f2, menuColour, false },
    };
    for (const Case &item : cases) {
        const QImage image = grabbed(item.edit);
        const int midY = image.height() / 2;
        // The background is sampled 4 pixels in from the right edge, at mid-height, past any
        // border or frame.
        QCOMPARE(pixel(image, image.width() - 4, midY), item.background);
        if (item.blackLine) {
            QCOMPARE(pixel(image, 0, midY), QColor(Qt::black));
            QCOMPARE(pixel(image, image.width() - 1, midY), QColor(Qt::black));
            QCOMPARE(pixel(image, image.width() / 2, 0), QColor(Qt::black));
        }
        // Every edit listed except fldChordName is read-only; fldChordName must be editable.
        QVERIFY2(item.edit->isReadOnly() == (item.edit != window.controls().fldChordName),
            qPrintable(item.edit->objectName()));
    }
    // No border at all around the chord name.
    const QImage name = grabbed(window.controls().fldChordName);
    // The chord name's left and top edge pixels already show the background colour, so no frame
    // line is drawn there.
    QCOMPARE(pixel(name, 0, name.height() / 2), menuColour);
    QCOMPARE(pixel(name, name.width() / 2, 0), menuColour);
}

// QTEST_MAIN supplies main(), which creates the QApplication and runs each private slot in turn,
// with every row of its _data slot.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
