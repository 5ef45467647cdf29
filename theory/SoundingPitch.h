#pragma once

// What a place on the neck sounds. A tuning is the six open-string pitch classes and the fret a
// capo clamps; this is the one place that decides which places can sound and at what pitch, as
// a MIDI note (middle C = 60). Strings count from the low E string (0), frets from the open
// string (0) to the highest.

#include "flTunings.h"

#include <array>

inline constexpr int highestFret = 22;

struct NeckTuning
{
    std::array<int, guitarStringCount> openPitches {}; // pitch classes (A = 0), low E first
    int capo = 0;                                      // the fret the capo clamps; 0 for none
};

inline constexpr NeckTuning standardNeckTuning { { 7, 0, 5, 10, 2, 7 }, 0 };

// Standard tuning sounds E2 A2 D3 G3 B3 E4, low E first.
inline constexpr auto standardOpenMidi = std::to_array<int>({ 40, 45, 50, 55, 59, 64 });
static_assert(standardOpenMidi.size() == guitarStringCount);

// A preset's notes, no capo.
NeckTuning presetTuning(const TuningPreset &preset);

// The fret that sounds when `fret` is played: the capo's for the open string, the fret itself at
// or above the capo. -1 for a fret behind the capo, which cannot sound, or off the neck.
int soundingFret(const NeckTuning &tuning, int fret);

// Whether the neck's position at `fret` is in reach with the tuning's capo: it sounds as
// itself, at or above the capo. Behind the capo it is not, the open string included, which
// then sounds the capo's fret.
bool reachableFret(const NeckTuning &tuning, int fret);

// MIDI note of pitch class `pitch` (A = 0) in the octave of MIDI note 0, 0..11.
int pitchClassToMidiClass(int pitch);

// Pitch class (A = 0) of a MIDI note.
int midiPitchClass(int midi);

// Open pitch of `string` tuned to pitch class `pitch`, no capo: that note in the octave nearest
// the string's standard open pitch. A note six semitones away both ways is tuned down, since
// slackening a string is safer than tightening it. -1 for a string or pitch outside its range.
int openStringMidi(int string, int pitch);

// MIDI note that `fret` on `string` sounds in `tuning`; -1 where nothing sounds: a fret behind
// the capo, a string or fret off the neck, an open pitch outside 0..11.
int soundingMidi(const NeckTuning &tuning, int string, int fret);

// Pitch class (A = 0) that `fret` on `string` sounds, what a neck marker there carries; -1 where
// nothing sounds.
int soundingPitchClass(const NeckTuning &tuning, int string, int fret);
