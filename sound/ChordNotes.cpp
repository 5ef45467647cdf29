#include "ChordNotes.h"

#include "Fingering.h"
#include "flCapo.h"

std::array<int, soundStringCount> chordPositionFrets(int key, int chordType, int position)
{
    std::array<int, soundStringCount> frets;
    frets.fill(mutedString);
    const ChordFingering fingering = chordFingering(key, chordType, position);
    for (std::size_t string = 0; string < frets.size(); ++string) {
        const FingeredString &played = fingering.strings[string];
        if (played.play == StringPlay::open || played.play == StringPlay::pressed)
            frets[string] = played.fret < 0 ? mutedString : played.fret;
    }
    return frets;
}

std::vector<int> chordPositionMidi(int key, int chordType, int position, int capo)
{
    // The diagrams are drawn for standard tuning, and so they sound.
    NeckTuning tuning = standardNeckTuning;
    tuning.capo = capo;
    std::vector<int> notes;
    const auto frets = chordPositionFrets(capoShapesKey(key, capo), chordType, position);
    for (int string = 0; string < soundStringCount; ++string) {
        const int fret = frets[std::size_t(string)];
        if (fret == mutedString)
            continue;
        // An open string sounds at the capo; a pressed one is counted from it.
        notes.push_back(soundingMidi(tuning, string, fret == 0 ? 0 : capo + fret));
    }
    return notes;
}
