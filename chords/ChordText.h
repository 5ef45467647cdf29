#pragma once

// What a chord diagram says to screen readers.

#include "ChordLayout.h"

#include <QString>
#include <array>
#include <string_view>

// "Position 1, frets 1 to 4: low E not played, A open, D fret 2, G fret 2, B fret 2,
// high E open": the strings from low E up, with the frets the fret boxes give.
// states: the diagram's six string states as its shape code has them, high E first;
// none for an empty diagram ("Position 1: no chord shown"). position counts from 0.
QString chordPositionText(
    int position, std::string_view states, const std::array<QString, shapeLabelCount> &fretLabels);

// "x02220": the frets of a position from the low E string up, as its diagram shows
// them, "0" for an open string, "x" for one not played, frets above 9 in brackets
// ("(10)"); the empty text for an empty diagram. states and fretLabels as above.
QString chordPositionFrets(
    std::string_view states, const std::array<QString, shapeLabelCount> &fretLabels);
