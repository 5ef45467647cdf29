#pragma once

// The real pitch, as a MIDI note number (middle C = 60), of a place on the neck. Strings count
// from the low E string (0) to the high E string (5), frets from the open string (0) to 22.

#include "flUtils.h"

#include <array>

inline constexpr int soundStringCount = 6;
inline constexpr int soundHighestFret = 22;

// Standard tuning sounds E2 A2 D3 G3 B3 E4, low E first.
inline constexpr auto standardOpenMidi = std::to_array<int>({ 40, 45, 50, 55, 59, 64 });
static_assert(standardOpenMidi.size() == soundStringCount);

// The six open-string pitch classes in force (A = 0), low E first.
using OpenPitchClasses = std::array<int, soundStringCount>;

// MIDI note of pitch class `pitch` (A = 0) in the octave of MIDI note 0, 0..11.
int pitchClassToMidiClass(int pitch);

// Open pitch of `string` tuned to pitch class `pitch`: that note in the octave nearest the
// string's standard open pitch. A note six semitones away both ways is tuned down, since
// slackening a string is safer than tightening it. -1 for a string or pitch outside its range.
int openStringMidi(int string, int pitch);

// Pitch of `fret` on `string` when the strings are tuned to `openPitches`; -1 for a string, fret
// or pitch class outside its range.
int neckMidiPitch(const OpenPitchClasses &openPitches, int string, int fret);
