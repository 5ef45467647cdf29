/*
 * Maps neck places to MIDI notes. soundingFret applies the capo, and openStringMidi puts each
 * tuned open pitch class in an octave near standard tuning. soundingMidi adds the two, converting
 * between the A = 0 count of pitch classes and MIDI's C = 0 count.
 */
#include "SoundingPitch.h"

namespace {

// Pitch class 0 is A, and A is 9 above C in MIDI's octaves.
constexpr int midiClassOfA = 9;

bool isPitchClass(int pitch)
{
    return pitch >= 0 && pitch < pitchClassCount;
}

bool isString(int string)
{
    return string >= 0 && string < guitarStringCount;
}

} // namespace

NeckTuning presetTuning(const TuningPreset &preset)
{
    NeckTuning tuning;
    for (std::size_t string = 0; string < preset.notes.size(); ++string)
        tuning.openPitches[string] = noteToPitch(preset.notes[string]);
    return tuning;
}

int soundingFret(const NeckTuning &tuning, int fret)
{
    // A capo off the neck silences every fret. With capo 3, fret 0 sounds fret 3, fret 2 sounds
    // nothing and fret 5 sounds as 5.
    if (fret < 0 || fret > highestFret || tuning.capo < 0 || tuning.capo > highestFret)
        return -1;
    if (fret == 0)
        return tuning.capo;
    return fret >= tuning.capo ? fret : -1;
}

bool reachableFret(const NeckTuning &tuning, int fret)
{
    return fret >= 0 && soundingFret(tuning, fret) == fret;
}

int pitchClassToMidiClass(int pitch)
{
    return (pitch + midiClassOfA) % pitchClassCount;
}

int midiPitchClass(int midi)
{
    // The second modulo keeps negative notes in range. Note 60 gives (60 - 9) % 12 = 3, which is
    // C.
    return ((midi - midiClassOfA) % pitchClassCount + pitchClassCount) % pitchClassCount;
}

int openStringMidi(int string, int pitch)
{
    if (!isString(string) || !isPitchClass(pitch))
        return -1;
    const int standard = standardOpenMidi[std::size_t(string)];
    // This is how far the wanted class lies above the standard open note, 0..11. For drop D on
    // string 0, D is class 5 and MIDI class 2, and E2 is 40 with class 4, so up is 10. Being six
    // or more, it tunes down: 40 + 10 - 12 = 38.
    const int up = (pitchClassToMidiClass(pitch) - standard % pitchClassCount + pitchClassCount)
        % pitchClassCount;
    constexpr int halfOctave = pitchClassCount / 2;
    return up < halfOctave ? standard + up : standard + up - pitchClassCount;
}

int soundingMidi(const NeckTuning &tuning, int string, int fret)
{
    const int sounding = soundingFret(tuning, fret);
    if (!isString(string) || sounding < 0)
        return -1;
    const int open = openStringMidi(string, tuning.openPitches[std::size_t(string)]);
    return open < 0 ? -1 : open + sounding;
}

int soundingPitchClass(const NeckTuning &tuning, int string, int fret)
{
    const int midi = soundingMidi(tuning, string, fret);
    return midi < 0 ? -1 : midiPitchClass(midi);
}
