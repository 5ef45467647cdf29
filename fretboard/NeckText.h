#pragma once

// What the neck says of a position, to screen readers and in its tooltip.

#include <QString>

class TMusic;

// "Low E string, fret 8: C": the string, "open" or the fret, and the sharp name of the pitch.
QString neckCellName(int string, int fret, int pitch);
// "key note" while the marker shows navy, "in scale" while it shows white, empty while hidden;
// then "marked" for a position marked to be named as a chord, the parts joined by ", ".
QString neckCellDescription(const TMusic &marker, bool marked = false);
// The name, with the description in brackets when there is one.
QString neckCellToolTip(const QString &name, const QString &description);

// "High E string" ... "Low E string": the rows of the neck as drawn, top first.
QString neckRowName(int row);
// "open", "fret 1" ... "fret 22".
QString neckFretName(int fret);
