// The main window's operations on the chord diagrams.

#include "flMainForm.h"

#include "ChordDiagrams.h"
#include "MessageBox.h"
#include "flChordInf.h"

void TfrmGuitar::btnShowChordClick(QObject *)
{
    if (!m_chords->chordSelected()) {
        showInformation(this, ChordDiagrams::noChordSelectedText());
        return;
    }
    m_chords->clearName();
    btnClearFretsClick(ui.btnClearChords);
    m_chords->showName();
    showMakeup(m_chords->selectedType());
    const std::string code = chordShape(m_chords->selectedKey(), m_chords->selectedType());
    TurnOnChords(code);
    showFretNums(code);
    m_shownChord = ShownChord { m_chords->selectedKey(), m_chords->selectedType() };
    updateSoundCommands();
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
