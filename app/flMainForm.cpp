/*
 * Builds the main window and handles its frame. The constructor lays out the design, makes the
 * neck and chord diagrams from its controls and wires every button and menu command. It then runs
 * FormCreate, which empties both areas and records the starting sizes. FormResize measures from
 * those sizes, widening the scale panel by as much as the window has grown, and Default Screen
 * Size returns to them. The created flag keeps resize events that come before FormCreate away from
 * FormResize, whose recorded sizes are still zero then.
 */
#include "flMainForm.h"

#include "ChordDiagrams.h"
#include "ChordFocus.h"
#include "CursorTable.h"
#include "ItemHeight.h"
#include "Music.h"
#include "Neck.h"
#include "NeckFocus.h"
#include "ScreenPlacement.h"
#include "SoundPlayer.h"
#include "WindowFonts.h"
#include "flAbout.h"

#include <QComboBox>
#include <QResizeEvent>

// Set and cleared by TApplicationForms; the print unit reaches the window through it.
TfrmGuitar *frmGuitar = nullptr;
int printPercent = 100;

namespace {

// The design's client area; the window's height adds the menu bar's height to it.
constexpr QSize clientSize { 638, 434 };

} // namespace

TfrmGuitar::TfrmGuitar(QWidget *parent)
    : QMainWindow(parent)
{
    ui.setupUi(this);
    applyFonts(this, mainWindowFonts);
    for (QComboBox *list : { ui.cmbScales, ui.cmbChordKey, ui.cmbChordType })
        setItemHeight(list, listItemHeight);
    // With a menu bar hint 22 high, for example, the window starts 638 by 456.
    resize(clientSize.width(), menuBar()->sizeHint().height() + clientSize.height());
    // The neck and the diagrams must exist before connectControls, which connects their signals
    // and puts their focus widgets in the Tab order.
    m_neck = std::make_unique<Neck>(neckControlsOf(ui));
    m_chords = std::make_unique<ChordDiagrams>(chordControlsOf(ui));
    connectControls();
    FormCreate(this);
    // Set last, so FormResize runs only once the default sizes have been recorded.
    created = true;
}

TfrmGuitar::~TfrmGuitar() = default;

void TfrmGuitar::connectControls()
{
    connect(
        m_neck.get(), &Neck::doubleClicked, this, [this](TMusic *marker) { noteDblClick(marker); });
    // The neck and the chord diagrams are one Tab stop each: the neck right after
    // the Scale/Mode list, the diagrams right after Clear Chords.
    QWidget::setTabOrder(ui.cmbScales, m_neck->focus());
    QWidget::setTabOrder(ui.btnClearChords, m_chords->focus());
    connect(ui.btnClearFrets, &QPushButton::clicked, this,
        [this] { btnClearFretsClick(ui.btnClearFrets); });
    // Clear Chords shares the Clear Frets handler, which tells the two apart by sender.
    connect(ui.btnClearChords, &QPushButton::clicked, this,
        [this] { btnClearFretsClick(ui.btnClearChords); });
    connect(ui.btnShowChord, &QPushButton::clicked, this,
        [this] { btnShowChordClick(ui.btnShowChord); });
    connect(ui.Button1, &QPushButton::clicked, this, [this] { Button1Click(ui.Button1); });
    connect(ui.Button2, &QPushButton::clicked, this, [this] { Button2Click(ui.Button2); });

    connectSound();

    connect(ui.DefaultScreenSize1, &QAction::triggered, this,
        [this] { DefaultScreenSize1Click(ui.DefaultScreenSize1); });
    connect(ui.Exit1, &QAction::triggered, this, [this] { Exit1Click(ui.Exit1); });
    connect(ui.About1, &QAction::triggered, this, [this] { About1Click(ui.About1); });
    connect(
        ui.NameAChord1, &QAction::triggered, this, [this] { NameAChord1Click(ui.NameAChord1); });
    connect(
        ui.LeftHanded1, &QAction::triggered, this, [this] { LeftHanded1Click(ui.LeftHanded1); });
    // Each Note Labels item passes itself, so one handler tells them apart.
    for (QAction *labels : ui.NoteLabelsGroup1->actions())
        connect(labels, &QAction::triggered, this, [this, labels] { NoteLabelsClick(labels); });
    makeTuningPresetItems();
    makeCapoItems();
    connect(ui.Print1, &QAction::triggered, this, [this] { Print1Click(ui.Print1); });
    connect(ui.PrintChords1, &QAction::triggered, this, [this] { Print1Click(ui.PrintChords1); });
    connect(
        ui.PrintScreen1, &QAction::triggered, this, [this] { PrintScreen1Click(ui.PrintScreen1); });
    connect(
        ui.PrintSetup1, &QAction::triggered, this, [this] { PrintSetup1Click(ui.PrintSetup1); });
    connect(ui.Export1, &QAction::triggered, this, [this] { Export1Click(ui.Export1); });
    connect(ui.CopyScale1, &QAction::triggered, this, [this] { CopyAreaClick(ui.CopyScale1); });
    connect(ui.CopyChords1, &QAction::triggered, this, [this] { CopyAreaClick(ui.CopyChords1); });
}

void TfrmGuitar::FormCreate(QObject *)
{
    // Clearing each area by its own button leaves no scale or chord shown and disables the Sound
    // commands.
    btnClearFretsClick(ui.btnClearFrets);
    btnClearFretsClick(ui.btnClearChords);
    // Taken after the constructor's resize, these are what Default Screen Size returns to and what
    // FormResize measures growth from.
    defaultHeight = height();
    defaultWidth = width();
    defaultScaleWidth = ui.PanelScale->width();
    // Cursor number 2 gets the guitar cursor only when it loads.
    if (const auto guitar = LoadCursor(QStringLiteral("ACOUSTIC1"), QPoint(0, 0)))
        Screen::installCursor(2, *guitar);
    // The client area around the two panels is the window's own.
    setCursorNumber(this, 2);
    setCursorNumber(ui.client, 2);
    applyCursorNumbers(this);
}

void TfrmGuitar::btnClearFretsClick(QObject *Sender)
{
    // The key field is emptied for every sender.
    ui.fldKey->clear();
    // Any other sender, null included, clears neither area, yet still ends the shown scale.
    if (Sender == ui.btnClearFrets) {
        m_neck->clear();
        updateScaleLine();
    } else if (Sender == ui.btnClearChords) {
        m_chords->clear();
    }
    // A retune (no sender) leaves the lit markers, but no longer the scale they showed.
    if (Sender != ui.btnClearChords)
        m_shownScale.reset();
    else
        m_shownChord.reset();
    updateSoundCommands();
}

void TfrmGuitar::setStatusText(const QString &text)
{
    // Any other text replaces the scale line, so the flag drops.
    m_statusShowsScaleLine = false;
    ui.StatusBar1->setPanelText(0, text);
}

void TfrmGuitar::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (created)
        FormResize(this);
}

void TfrmGuitar::showEvent(QShowEvent *event)
{
    // Centred on the first show only; later shows keep the window where it was.
    if (!placed) {
        centerOnScreen(this);
        placed = true;
    }
    QMainWindow::showEvent(event);
}

// The scale panel takes all of the window's growth: if it started 600 wide in a 638 window, at 700
// wide it becomes 662. Any size but the recorded one also clears the Default Screen Size check
// mark.
void TfrmGuitar::FormResize(QObject *)
{
    // Worked from the window's own size: under X11 the frame is the window
    // manager's, and there may be none.
    ui.PanelScale->resize(defaultScaleWidth + (width() - defaultWidth), ui.PanelScale->height());
    if (height() != defaultHeight || width() != defaultWidth)
        ui.DefaultScreenSize1->setChecked(false);
}

void TfrmGuitar::DefaultScreenSize1Click(QObject *)
{
    // One resize rather than height then width: the window system may report
    // the in-between size after the check mark is set, and it would clear it.
    resize(defaultWidth, defaultHeight);
    ui.DefaultScreenSize1->setChecked(true);
}

void TfrmGuitar::Exit1Click(QObject *)
{
    close();
}

void TfrmGuitar::About1Click(QObject *)
{
    // Modal: returns when the About box closes; AboutForm is set by TApplicationForms.
    AboutForm->exec();
}
