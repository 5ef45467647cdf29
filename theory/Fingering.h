#pragma once

// A stored fingering read once: for one position of a shape code, what each string does and the
// fret numbers the diagram's four columns stand for. The diagrams, their screen-reader text, the
// sound and printing all read this and never the code's characters.

#include "flChordInf.h"

#include <array>
#include <string>
#include <string_view>

// Positions 1 to 3 of a shape code, counted here from 0.
inline constexpr int shapePositionCount = 3;
// A position's block: six string states, high E first, then four fret labels.
inline constexpr int shapeBlockLength = 10;
inline constexpr int shapeStateCount = guitarStringCount;
inline constexpr int shapeLabelCount = 4;
static_assert(shapePositionCount * shapeBlockLength == shapeCodeLength);

// What one string does in a fingering.
enum class StringPlay
{
    open,    // sounds open
    pressed, // pressed in one of the four diagram columns
    muted,   // not played
    unshown, // the code holds no state for it (never in the catalogue): nothing is drawn
};

struct FingeredString
{
    StringPlay play = StringPlay::unshown;
    int column = 0; // diagram column 1..4 when pressed, 0 otherwise
    int fret = -1;  // 0 open; the fret its column's label names when pressed; -1 otherwise
};

struct ChordFingering
{
    // False when the code had no six states for this position: nothing to draw or read.
    bool shown = false;
    // Low E string first (index 0), as the neck and the tunings count strings. The diagrams draw
    // row r (0 = high E) from strings[diagramRowString(r)].
    std::array<FingeredString, guitarStringCount> strings {};
    // The four column labels as the fret boxes show them ("0".."14"); a character that is no
    // label stands as itself, a missing one is empty.
    std::array<std::string, shapeLabelCount> labelTexts {};
    // The fret each column label names, -1 where it names none.
    std::array<int, shapeLabelCount> labelFrets { -1, -1, -1, -1 };
};

// Diagram rows run from the high E string down; strings count from the low E string up.
constexpr int diagramRowString(int row)
{
    return guitarStringCount - 1 - row;
}

// Fret that one label character names: '0'..'9', then 'A'..'E' for 10..14; -1 for any other.
int labelFret(char label);

// Position `position` (0..2) of a shape code; not shown for a position outside the code.
ChordFingering decodeFingering(std::string_view shapeCode, int position);

// Position `position` (0..2) of the stored fingering of `chordType` in `key`; not shown outside
// the catalogue.
ChordFingering chordFingering(int key, int chordType, int position);
