#pragma once

// Positions the user has marked on the neck, at most one per string: a square in a colour of its
// own over the position's marker, on top of a scale shown, which it leaves as it is. Nothing is
// made until the first mark.

#include "NeckGrid.h"

#include <array>

class TMusic;
class TShape;

using NeckMarkers = std::array<std::array<TMusic *, neckFretCount>, neckStringCount>;

// A fret per string, low E first; a string whose fret is off the neck (-1) has no mark.
using StringFrets = std::array<int, neckStringCount>;

class NeckMarks
{
public:
    // The markers are those of the neck, which outlives the marks.
    explicit NeckMarks(const NeckMarkers &markers);

    // Marks these frets; frets outside the neck mark nothing.
    void setMarks(const StringFrets &marks);
    const StringFrets &marks() const { return m_marks; }
    bool isMarked(int string, int fret) const;

private:
    const NeckMarkers &m_markers;
    StringFrets m_marks { -1, -1, -1, -1, -1, -1 };     // none
    std::array<TShape *, neckStringCount> m_squares {}; // owned by the marker they sit on
};
