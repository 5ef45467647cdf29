#include "NeckPitch.h"

namespace {

// Pitch class 0 is A, and A is 9 above C in MIDI's octaves.
constexpr int midiClassOfA = 9;

bool isPitchClass(int pitch)
{
    return pitch >= 0 && pitch < pitchClassCount;
}

} // namespace

int pitchClassToMidiClass(int pitch)
{
    return (pitch + midiClassOfA) % pitchClassCount;
}

int openStringMidi(int string, int pitch)
{
    if (string < 0 || string >= soundStringCount || !isPitchClass(pitch))
        return -1;
    const int standard = standardOpenMidi[string];
    const int up = (pitchClassToMidiClass(pitch) - standard % pitchClassCount + pitchClassCount)
        % pitchClassCount;
    constexpr int halfOctave = pitchClassCount / 2;
    return up < halfOctave ? standard + up : standard + up - pitchClassCount;
}

int neckMidiPitch(const OpenPitchClasses &openPitches, int string, int fret)
{
    if (string < 0 || string >= soundStringCount || fret < 0 || fret > soundHighestFret)
        return -1;
    const int open = openStringMidi(string, openPitches[string]);
    return open < 0 ? -1 : open + fret;
}
