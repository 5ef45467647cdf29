#pragma once

// What a chord diagram sounds: the notes of one position of a stored fingering, always in
// standard tuning as the diagrams are drawn, with the capo in force.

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
// one; empty outside the catalogue. With a capo on fret `capo` the chord still sounds in `key`:
// the diagrams then show the shapes of the key `capo` semitones below, their frets counted from
// the capo, and these are played there.
std::vector<int> chordPositionMidi(int key, int chordType, int position, int capo = 0);
