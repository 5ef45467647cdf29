#pragma once

// What a chord diagram says to screen readers.

#include "ChordLayout.h"
#include "Fingering.h"

#include <QString>
#include <array>

// "Position 1, frets 1 to 4: low E not played, A open, D fret 2, G fret 2, B fret 2,
// high E open": the strings from low E up, pressed ones at the frets the fret boxes give.
// "Position 1: no chord shown" for a fingering not shown. position counts from 0. With a capo
// on (capo above 0) the sentence begins with it: "Capo 2, position 1, frets …".
QString chordPositionText(int position, const ChordFingering &fingering,
    const std::array<QString, fretBoxCount> &fretLabels, int capo = 0);

// What follows the chord's name while a capo is on: " (capo 2: C shapes)", with the key of
// the shapes drawn as the key list names it.
QString capoNameText(int capo, const QString &shapesKey);

// "x02220": the fingering's frets from the low E string up, pressed ones at the frets the fret
// boxes give, "0" for an open string, "x" for one not played, frets above 9 in brackets
// ("(10)"); the empty text for a fingering not shown.
QString chordPositionFrets(
    const ChordFingering &fingering, const std::array<QString, fretBoxCount> &fretLabels);
