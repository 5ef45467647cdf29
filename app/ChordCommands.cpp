// The main window's operations on the chord diagrams.

#include "flMainForm.h"

#include "ChordDiagrams.h"
#include "MessageBox.h"
#include "flCapo.h"
#include "flChordInf.h"

void TfrmGuitar::btnShowChordClick(QObject *)
{
    if (!m_chords->chordSelected()) {
        showInformation(this, ChordDiagrams::noChordSelectedText());
        return;
    }
    m_chords->clearName();
    btnClearFretsClick(ui.btnClearChords);
    drawChord(m_chords->selectedKey(), m_chords->selectedType());
    m_shownChord = ShownChord { m_chords->selectedKey(), m_chords->selectedType() };
    updateSoundCommands();
}

void TfrmGuitar::drawChord(int key, int chordType)
{
    m_chords->showName(key, chordType);
    showMakeup(chordType);
    // With a capo on, the shapes to play are those of the key as far below as the capo is up.
    const std::string code = chordShape(capoShapesKey(key, capo()), chordType);
    TurnOnChords(code);
    showFretNums(code);
}

void TfrmGuitar::showMakeup(int chordType)
{
    m_chords->showMakeup(chordType);
}

void TfrmGuitar::TurnOnChords(const std::string &shapeCode)
{
    m_chords->TurnOnChords(shapeCode);
}

void TfrmGuitar::showFretNums(const std::string &shapeCode)
{
    m_chords->showFretNums(shapeCode);
}
