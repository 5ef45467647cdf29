#pragma once

// What the neck says of a position, to screen readers and in its tooltip.

#include <QString>

class TMusic;

// "Low E string, fret 8: C": the string, "open" or the fret, and the sharp name of the pitch.
QString neckCellName(int string, int fret, int pitch);
// "Low E string, fret 1": a position that does not sound, behind the capo.
QString neckPositionName(int string, int fret);
// "key note" while the marker shows navy, "in scale" while it shows white, empty while hidden.
QString neckCellLook(const TMusic &marker);

// What screen readers hear of a position beside its name: the parts it has, in this
// order, joined by ", ". A part added to what a position says takes its place here.
struct NeckCellDescription
{
    QString look;            // "key note", "in scale"
    QString spelling;        // "B flat, degree 1", while labels are on
    bool marked = false;     // "marked", while naming a chord
    bool behindCapo = false; // "behind the capo"

    QString text() const;
};

// The name, with the description in brackets when there is one.
QString neckCellToolTip(const QString &name, const QString &description);

// "High E string" ... "Low E string": the rows of the neck as drawn, top first.
QString neckRowName(int row);
// "open", "fret 1" ... "fret 22".
QString neckFretName(int fret);
