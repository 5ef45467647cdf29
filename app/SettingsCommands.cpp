// The Settings menu's choices for the run: the left-handed view, the note labels
// and the tuning presets. Nothing of them is kept after the program ends.

#include "flMainForm.h"

#include "ChordDiagrams.h"
#include "Neck.h"
#include "NeckGrid.h"
#include "flRetune.h"
#include "flTunings.h"

namespace {

static_assert(tuningStringCount == neckStringCount);

// "Standard" stands for the neck's own standard tuning, which "Reset Standard" restores.
constexpr bool standardPresetIsStandardTuning()
{
    const TuningPreset &standard = tuningPresets[standardTuningPreset];
    for (int s = 0; s < neckStringCount; ++s) {
        if (standard.notes[s] != neckStrings[s].letter)
            return false;
    }
    return true;
}
static_assert(standardPresetIsStandardTuning());

QString qstr(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

void TfrmGuitar::makeTuningPresetItems()
{
    for (std::size_t preset = 0; preset < tuningPresets.size(); ++preset) {
        QAction *item = ui.TuningPresets1->addAction(
            QString::fromStdString(tuningPresetText(tuningPresets[preset])));
        item->setObjectName(QStringLiteral("TuningPreset%1").arg(preset + 1));
        connect(item, &QAction::triggered, this, [this, preset] { tuningPresetClick(preset); });
    }
}

void TfrmGuitar::LeftHanded1Click(QObject *)
{
    const bool mirrored = ui.LeftHanded1->isChecked();
    m_neck->setMirrored(mirrored);
    m_chords->setMirrored(mirrored);
}

void TfrmGuitar::NoteLabelsClick(QObject *Sender)
{
    if (Sender == ui.NoteLabelsNames1)
        m_neck->setNoteLabels(NoteLabels::Names);
    else if (Sender == ui.NoteLabelsDegrees1)
        m_neck->setNoteLabels(NoteLabels::Degrees);
    else if (Sender == ui.NoteLabelsNone1)
        m_neck->setNoteLabels(NoteLabels::None);
    updateScaleLine();
}

void TfrmGuitar::tuningPresetClick(std::size_t preset)
{
    if (preset == standardTuningPreset) {
        Button2Click(ui.Button2);
        return;
    }
    // As "Alternate Tuning" then "Retune" with the preset's entries.
    TfrmRetune::Entries entries;
    for (int s = 0; s < neckStringCount; ++s)
        entries[s] = qstr(tuningPresets[preset].notes[s]);
    btnClearFretsClick(nullptr);
    frmRetune->applyTuning(entries);
}
