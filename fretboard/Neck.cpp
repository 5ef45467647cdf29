/*
 * Builds the guitar neck's markers in the scale panel and keeps the state the neck's features
 * share. The constructor makes one TMusic per grid cell at its standard pitch, indexes the markers
 * by string and fret, by fret alone (m_fretOf) and by standard pitch, fills the scale list, and
 * makes the NeckFocus with the same markers, spelling and marks. Picture, string bars, letters and
 * markers join one MirroredGroup, so setMirrored moves them together. Whatever changes what
 * markers show, such as retuning, marks, labels or the capo, then tells the focus through
 * markersChanged or setCapo. Reach follows tuning(): the open-string markers' pitches plus the
 * capo.
 */
#include "Neck.h"

#include "Music.h"
#include "NeckCapo.h"
#include "NeckFocus.h"
#include "NeckLabels.h"
#include "SoundingPitch.h"
#include "TextConversion.h"
#include "flCapo.h"
#include "flScaleInf.h"
#include "ui_flMainForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// The neck's grid must match the music model; fret 0 is the open string, hence highestFret + 1.
static_assert(neckStringCount == guitarStringCount && neckFretCount == highestFret + 1);

// The neck's standard pitches are the ones standard tuning sounds.
constexpr bool openPitchesAreStandardTuning()
{
    for (int s = 0; s < neckStringCount; ++s) {
        if (neckStrings[std::size_t(s)].openPitch != standardNeckTuning.openPitches[std::size_t(s)])
            return false;
    }
    return true;
}
static_assert(openPitchesAreStandardTuning());

// The neck is mirrored about its picture's centre line: left plus right edge.
int pictureMirrorSum(const QWidget *picture)
{
    // For example, a picture at x 10 and 600 wide gives 620, its left edge 10 plus its right edge
    // 610.
    return 2 * picture->x() + picture->width();
}

} // namespace

NeckControls neckControlsOf(const Ui::TfrmGuitar &ui)
{
    // Letters and string bars are listed low E first, as NeckControls expects.
    return {
        ui.PanelScale,
        ui.Label11,
        { ui.LabelE, ui.LabelA, ui.LabelD, ui.LabelG, ui.LabelB, ui.LabelE2 },
        ui.fldTuning,
        ui.fldKey,
        ui.Edit2,
        ui.cmbScales,
        ui.imgGuitar,
        { ui.EString, ui.AString, ui.DString, ui.GString, ui.BString, ui.EStringHigh },
    };
}

Neck::Neck(const NeckControls &controls)
    : m_controls(controls)
    , m_marks(m_markers)
    , m_mirror(pictureMirrorSum(controls.picture))
{
    for (const NeckCell &cell : neckGrid) {
        auto *marker = new TMusic(m_controls.panel);
        marker->setObjectName(qstr(cell.name));
        marker->setGeometry(cell.left, cell.top, cell.width, neckMarkerHeight);
        marker->setShape(TShape::stCircle);
        marker->setNote(cell.standardPitch);
        connect(marker, &TMusic::OnDblClick, this, [this](TMusic *sender) {
            // Double-clicks on markers behind the capo, or made while marking, are dropped.
            if (reachable(sender) && !m_marking)
                Q_EMIT doubleClicked(sender);
        });
        if (m_controls.markersBelow)
            marker->stackUnder(m_controls.markersBelow);
        m_markers[cell.string][cell.fret] = marker;
        // Lets reachable(marker) find a marker's fret without searching the grid.
        m_fretOf.emplace(marker, cell.fret);
    }
    for (std::size_t pitch = 0; pitch < pitchGroupNames.size(); ++pitch) {
        for (std::string_view name : pitchGroupNames[pitch]) {
            // Empty names are skipped, so groups can hold different numbers of markers.
            if (name.empty())
                continue;
            // Every name is a cell of the grid: the build checks it.
            const NeckCell &cell = neckGrid[std::size_t(neckCellIndex(name))];
            m_pitchGroups[pitch].push_back(m_markers[cell.string][cell.fret]);
        }
    }
    for (std::string_view name : scaleNames)
        m_controls.scales->addItem(qstr(name));
    // The list starts with no scale chosen.
    m_controls.scales->setCurrentIndex(-1);

    // Made after every marker exists, since it is handed the filled array.
    m_focus = new NeckFocus(m_markers, m_spelling, m_marks, m_controls.panel);
    connect(m_focus, &NeckFocus::activated, this, &Neck::doubleClicked);
    connect(m_focus, &NeckFocus::pressed, this, &Neck::clicked);
    // Every part drawn over the picture joins the group, so mirroring cannot leave one behind.
    m_mirror.add(m_controls.picture);
    for (QWidget *string : m_controls.strings)
        m_mirror.add(string);
    for (QLabel *letter : m_controls.letters)
        m_mirror.add(letter);
    for (const auto &string : m_markers)
        for (TMusic *marker : string)
            m_mirror.add(marker);
}

void Neck::setMarking(bool marking)
{
    m_marking = marking;
    m_focus->setMarking(marking);
}

void Neck::setMarks(const StringFrets &marks)
{
    m_marks.setMarks(marks);
    m_focus->markersChanged();
}

void Neck::setMirrored(bool mirrored)
{
    m_mirror.setMirrored(mirrored);
    // The labels and the capo are not in the group, so they are redrawn and placed again here.
    if (m_labels)
        m_labels->update();
    if (m_capoView)
        m_capoView->place(m_capo, m_mirror);
}

void Neck::setNoteLabels(NoteLabels labels)
{
    // Setting the same labels again changes nothing.
    if (labels == m_spelling.labels())
        return;
    m_spelling.setLabels(labels);
    // The labels widget is made the first time labels turn on and afterwards only hidden.
    if (!m_labels && m_spelling.labelsOn()) {
        m_labels = new NeckLabels(m_markers, m_spelling, m_controls.picture);
        // Over the markers, under the scale controls and the focus ring.
        if (m_controls.markersBelow)
            m_labels->stackUnder(m_controls.markersBelow);
    }
    if (m_labels)
        m_labels->setVisible(m_spelling.labelsOn());
    labelsChanged();
}

void Neck::labelsChanged()
{
    if (m_labels)
        m_labels->update();
    m_focus->markersChanged();
}

void Neck::setCapo(int fret)
{
    // The same fret, or one out of range, is ignored; 0 takes the capo off.
    if (fret == m_capo || fret < 0 || fret > highestCapoFret)
        return;
    m_capo = fret;
    // The capo widget is made only for the first capo above 0; after that it is kept and moved,
    // even back to 0.
    if (!m_capoView && fret > 0) {
        // The neck is mirrored about the picture's centre: the picture stays where it is.
        m_capoView = new NeckCapo(m_controls.picture->x(), m_controls.panel);
        // Over the picture and the strings, under the letters and the markers.
        m_capoView->stackUnder(m_controls.letters.front());
    }
    if (m_capoView)
        m_capoView->place(fret, m_mirror);
    // Runs after m_capo is set, since reachable() reads the capo through tuning().
    putOutUnreachable();
    m_focus->setCapo(fret);
    labelsChanged();
}

QString Neck::noScaleSelectedText()
{
    return QStringLiteral("Please select a scale/mode first");
}

void Neck::tuneStandard()
{
    for (int string = 0; string < neckStringCount; ++string) {
        // Scans the whole grid for each string's cells.
        for (const NeckCell &cell : neckGrid) {
            if (cell.string == string)
                m_markers[string][cell.fret]->setNote(cell.standardPitch);
        }
        setStringLetter(string, qstr(neckStrings[string].letter));
    }
    setTuningText(qstr(standardTuningText));
    m_focus->markersChanged();
}

void Neck::transposeString(int string, int offset)
{
    TMarkerMessage message = transposeMessage(offset);
    for (TMusic *marker : m_markers[string])
        marker->Dispatch(message);
    m_focus->markersChanged();
}

void Neck::setStringLetter(int string, const QString &letter)
{
    m_controls.letters[string]->setText(letter);
}

void Neck::setTuningText(const QString &text)
{
    m_controls.tuning->setText(text);
}

bool Neck::isStandardTuning() const
{
    // Reads the tuning field's text, not the markers' pitches.
    return m_controls.tuning->text() == qstr(standardTuningText);
}

NeckTuning Neck::tuning() const
{
    NeckTuning inForce;
    for (int string = 0; string < neckStringCount; ++string)
        inForce.openPitches[std::size_t(string)] = m_markers[string][0]->Note();
    inForce.capo = m_capo;
    return inForce;
}

bool Neck::reachable(int fret) const
{
    return reachableFret(tuning(), fret);
}

bool Neck::reachable(const TMusic *marker) const
{
    const auto found = m_fretOf.find(marker);
    // A marker this neck did not make counts as out of reach.
    return found != m_fretOf.end() && reachable(found->second);
}
