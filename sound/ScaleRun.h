#pragma once

// The notes of "play the scale": up one octave from the key and back down.

#include <vector>

// MIDI notes of scale `scaleIndex` (0..14) in `key` (pitch class, A = 0), starting from the
// key's lowest note at or above `lowestOpenMidi` (the low E string's open pitch in force), up to
// the key an octave higher and back down to the start. Empty for a scale or key outside its
// range.
std::vector<int> scaleRunMidi(int scaleIndex, int key, int lowestOpenMidi);
