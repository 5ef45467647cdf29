// The main window's Tools → Name a Chord: the window that names a shape marked on the neck,
// made on first use. While it is open the neck shows its marks, and a click or Space on the
// neck marks a position; closing it takes the marks away.

#include "flMainForm.h"

#include "ChordDiagrams.h"
#include "ChordNameWindow.h"
#include "FrettedShape.h"
#include "Music.h"
#include "Neck.h"
#include "NeckFocus.h"
#include "SoundPlayer.h"
#include "SoundingPitch.h"

#include <QComboBox>

void TfrmGuitar::NameAChord1Click(QObject *)
{
    if (!m_chordNamer)
        makeChordNamer();
    m_chordNamer->setTuning(m_neck->tuning());
    m_neck->setMarking(true);
    m_neck->setMarks(m_chordNamer->shape());
    m_chordNamer->show();
    m_chordNamer->raise();
    m_chordNamer->activateWindow();
}

void TfrmGuitar::makeChordNamer()
{
    m_chordNamer = new ChordNameWindow(this);
    connect(m_chordNamer, &ChordNameWindow::shapeChanged, this, [this] {
        if (m_neck->isMarking())
            m_neck->setMarks(m_chordNamer->shape());
    });
    connect(m_chordNamer, &ChordNameWindow::closed, this, [this] {
        m_neck->setMarking(false);
        m_neck->setMarks(unplayedShape);
    });
    connect(m_chordNamer, &ChordNameWindow::showInDiagramsRequested, this,
        [this](int key, int chordType) {
            ui.cmbChordKey->setCurrentIndex(key);
            ui.cmbChordType->setCurrentIndex(chordType);
            btnShowChordClick(ui.btnShowChord);
        });
    connect(
        m_chordNamer, &ChordNameWindow::playRequested, this, [this](const std::vector<int> &notes) {
            playFromMenu(notes, SoundPlayer::strumSpacingMs, SoundPlayer::strumRingMs);
        });
    // A capo changes which frets the fields take.
    connect(this, &TfrmGuitar::capoChanged, m_chordNamer, [this] { tuningChanged(); });
    connect(
        m_neck->focus(), &NeckFocus::markRequested, m_chordNamer, &ChordNameWindow::togglePosition);
}

void TfrmGuitar::tuningChanged()
{
    if (m_chordNamer)
        m_chordNamer->setTuning(m_neck->tuning());
}
