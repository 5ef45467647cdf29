// The main window's sound: a click on a neck position plays its note, a click on a chord
// diagram strums it, and the Sound menu plays the shown scale or a chord position. Sound that
// cannot be had is told once, on a menu command; clicks stay silent.

#include "flMainForm.h"

#include "ChordDiagrams.h"
#include "ChordNotes.h"
#include "MessageBox.h"
#include "Music.h"
#include "Neck.h"
#include "ScaleRun.h"
#include "SoundPlayer.h"
#include "SoundingPitch.h"

#include <array>

void TfrmGuitar::connectSound()
{
    m_sound = std::make_unique<SoundPlayer>();
    m_neck->setOnClick([this](TMusic *marker) { noteClick(marker); });
    m_chords->setOnPositionClick([this](int position) { chordPositionClick(position); });
    connect(ui.PlayScale1, &QAction::triggered, this, [this] { PlayScale1Click(ui.PlayScale1); });
    const std::array chordCommands { ui.PlayChord1, ui.PlayChord2, ui.PlayChord3 };
    for (int position = 0; position < int(chordCommands.size()); ++position) {
        connect(chordCommands[std::size_t(position)], &QAction::triggered, this,
            [this, position] { PlayChordClick(position); });
    }
    connect(ui.Mute1, &QAction::triggered, this, [this] { Mute1Click(ui.Mute1); });
    // A menu command given while loading hears of the outcome when it comes.
    connect(m_sound.get(), &SoundPlayer::unavailable, this, [this] {
        if (m_soundCommandWaiting)
            tellSoundUnavailable();
    });
}

void TfrmGuitar::noteClick(TMusic *marker)
{
    if (!m_neck->reachable(marker))
        return;
    const NeckTuning tuning = m_neck->tuning();
    for (int string = 0; string < neckStringCount; ++string) {
        for (int fret = 0; fret < neckFretCount; ++fret) {
            if (m_neck->marker(string, fret) == marker)
                m_sound->playNote(soundingMidi(tuning, string, fret));
        }
    }
}

void TfrmGuitar::chordPositionClick(int position)
{
    if (m_shownChord)
        m_sound->strum(shownChordMidi(position));
}

std::vector<int> TfrmGuitar::shownChordMidi(int position) const
{
    return chordPositionMidi(m_shownChord->key, m_shownChord->type, position, capo());
}

void TfrmGuitar::PlayScale1Click(QObject *)
{
    if (!m_shownScale)
        return;
    // The lowest note that sounds: the low string at the capo.
    const int lowestOpen = soundingMidi(m_neck->tuning(), 0, 0);
    playFromMenu(scaleRunMidi(m_shownScale->scale, m_shownScale->key, lowestOpen),
        SoundPlayer::scaleSpacingMs, SoundPlayer::scaleRingMs);
}

void TfrmGuitar::PlayChordClick(int position)
{
    if (!m_shownChord)
        return;
    playFromMenu(shownChordMidi(position), SoundPlayer::strumSpacingMs, SoundPlayer::strumRingMs);
}

void TfrmGuitar::Mute1Click(QObject *)
{
    m_sound->setMuted(ui.Mute1->isChecked());
}

void TfrmGuitar::playFromMenu(const std::vector<int> &notes, int spacingMs, int ringMs)
{
    // Muted, the user asked for no sound: nothing to tell either.
    if (m_sound->isMuted())
        return;
    m_sound->playNotes(notes, spacingMs, ringMs);
    switch (m_sound->status()) {
    case SoundPlayer::Status::Unavailable:
        tellSoundUnavailable();
        break;
    case SoundPlayer::Status::Loading:
        m_soundCommandWaiting = true;
        break;
    case SoundPlayer::Status::NotLoaded: // nothing to play
    case SoundPlayer::Status::Ready:
        break;
    }
}

void TfrmGuitar::tellSoundUnavailable()
{
    m_soundCommandWaiting = false;
    if (m_soundUnavailableTold)
        return;
    m_soundUnavailableTold = true;
    showInformation(this, m_sound->unavailableReason());
}

void TfrmGuitar::updateSoundCommands()
{
    ui.PlayScale1->setEnabled(m_shownScale.has_value());
    for (QAction *command : { ui.PlayChord1, ui.PlayChord2, ui.PlayChord3 })
        command->setEnabled(m_shownChord.has_value());
}
