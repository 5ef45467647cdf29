#pragma once

// The capo: a bar clamped across all six strings at a fret, which then sound from there
// as open strings do from the nut.

inline constexpr int noCapo = 0;
// The stored chord shapes reach fret 14: a capo above 8 would put some of them past the
// neck's 22 frets.
inline constexpr int highestCapoFret = 8;

// The key whose shapes, played with the capo on fret `capo`, sound in `key` (pitch classes,
// A = 0): `capo` semitones below it. `key` for no capo, and for a key outside 0..11.
int capoShapesKey(int key, int capo);
