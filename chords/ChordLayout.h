#pragma once

// Where the 30 markers of each chord diagram sit inside its panel, the same
// in all three panels. Rows are strings, high E at the top; column 0 is the
// open/muted square left of the grid, columns 1 to 4 the fret dots.

#include <array>

inline constexpr int chordPositionCount = 3;
inline constexpr int chordRowCount = 6;
// Fret number boxes under each diagram, one per fret column.
inline constexpr int fretBoxCount = 4;
inline constexpr int chordColumnCount = 5;
inline constexpr int chordMarkerWidth = 13;
inline constexpr int chordMarkerHeight = 9;

struct ChordRow
{
    int squareTop; // column 0
    int dotTop;    // columns 1 to 4
};

inline constexpr auto chordRows = std::to_array<ChordRow>({
    { 12, 13 }, // 1 high E
    { 26, 26 }, // 2 B
    { 39, 39 }, // 3 G
    { 52, 52 }, // 4 D
    { 65, 66 }, // 5 A
    { 78, 78 }, // 6 low E
});
static_assert(chordRows.size() == chordRowCount);

inline constexpr auto chordColumnLefts = std::to_array({ 2, 21, 40, 59, 78 });
static_assert(chordColumnLefts.size() == chordColumnCount);
