#pragma once

// What a chord diagram sounds: the notes of one position of a stored fingering, always in
// standard tuning as the diagrams are drawn.

#include "Fingering.h"
#include "NeckPitch.h"

#include <array>
#include <vector>

inline constexpr int chordDiagramCount = shapePositionCount;
inline constexpr int mutedString = -1;

// Fret of each string, low E first: 0 open, 1..14 pressed, mutedString when not played. All
// muted for a key, type or position (0..2) outside its range.
std::array<int, soundStringCount> chordPositionFrets(int key, int chordType, int position);

// MIDI notes of the strings that sound, in strumming order from the low E string to the high
// one; empty outside the catalogue.
std::vector<int> chordPositionMidi(int key, int chordType, int position);
