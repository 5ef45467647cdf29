#pragma once

// The real pitch, as a MIDI note number (middle C = 60), of a place on the neck, in the names the
// sound has always used. What a place sounds is decided in theory's SoundingPitch; these only
// hand on to it.

#include "SoundingPitch.h"

#include <array>

inline constexpr int soundStringCount = guitarStringCount;
inline constexpr int soundHighestFret = highestFret;

// The six open-string pitch classes in force (A = 0), low E first.
using OpenPitchClasses = std::array<int, soundStringCount>;

// Pitch of `fret` on `string` when the strings are tuned to `openPitches` with no capo; -1 for a
// string, fret or pitch class outside its range.
int neckMidiPitch(const OpenPitchClasses &openPitches, int string, int fret);
