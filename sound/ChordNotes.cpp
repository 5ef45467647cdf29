#include "ChordNotes.h"

#include "Fingering.h"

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

std::vector<int> chordPositionMidi(int key, int chordType, int position)
{
    // The diagrams are drawn for standard tuning, and so they sound.
    std::vector<int> notes;
    const auto frets = chordPositionFrets(key, chordType, position);
    for (int string = 0; string < soundStringCount; ++string) {
        if (frets[std::size_t(string)] != mutedString)
            notes.push_back(soundingMidi(standardNeckTuning, string, frets[std::size_t(string)]));
    }
    return notes;
}
