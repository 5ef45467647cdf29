// The Settings menu's choices for the run: the left-handed view, the tuning
// presets and the capo. Nothing of them is kept after the program ends.

#include "flMainForm.h"

#include "ChordDiagrams.h"
#include "Neck.h"
#include "NeckGrid.h"
#include "flCapo.h"
#include "flRetune.h"
#include "flTunings.h"

#include <QActionGroup>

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

void TfrmGuitar::makeCapoItems()
{
    auto *group = new QActionGroup(ui.Capo1);
    for (int fret = noCapo; fret <= highestCapoFret; ++fret) {
        QAction *item = ui.Capo1->addAction(
            fret == noCapo ? QStringLiteral("&None") : QStringLiteral("Fret &%1").arg(fret));
        item->setObjectName(
            fret == noCapo ? QStringLiteral("CapoNone") : QStringLiteral("CapoFret%1").arg(fret));
        item->setCheckable(true);
        item->setChecked(fret == noCapo);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, fret] { setCapo(fret); });
        m_capoItems.push_back(item);
    }
}

bool TfrmGuitar::setCapo(int fret)
{
    if (fret < noCapo || fret > highestCapoFret)
        return false;
    m_capoItems[std::size_t(fret)]->setChecked(true);
    if (fret == capo())
        return true;
    m_neck->setCapo(fret);
    m_chords->setCapo(fret);
    // What is on show follows; the key field and the lists are left as they are.
    if (m_shownScale)
        m_neck->relightScale(m_shownScale->scale, m_shownScale->key);
    if (m_shownChord) {
        m_chords->clear();
        drawChord(m_shownChord->key, m_shownChord->type);
    }
    Q_EMIT capoChanged(fret);
    return true;
}

int TfrmGuitar::capo() const
{
    return m_neck->capo();
}

void TfrmGuitar::LeftHanded1Click(QObject *)
{
    const bool mirrored = ui.LeftHanded1->isChecked();
    m_neck->setMirrored(mirrored);
    m_chords->setMirrored(mirrored);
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
