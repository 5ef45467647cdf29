#pragma once

// What the neck says of a position, to screen readers and in its tooltip.

#include <QString>

class TMusic;

// "Low E string, fret 8: C": the string, "open" or the fret, and the sharp name of the pitch.
QString neckCellName(int string, int fret, int pitch);
// "Low E string, fret 1": a position that does not sound, behind the capo.
QString neckPositionName(int string, int fret);
// Its parts joined by ", ": "key note" while the marker shows navy, "in scale" while it shows
// white, nothing while hidden; then "marked" for a position marked to be named as a chord, and
// "behind the capo" for a position there. Empty for none.
QString neckCellDescription(const TMusic &marker, bool marked, bool behindCapo);
// The name, with the description in brackets when there is one.
QString neckCellToolTip(const QString &name, const QString &description);

// "High E string" ... "Low E string": the rows of the neck as drawn, top first.
QString neckRowName(int row);
// "open", "fret 1" ... "fret 22".
QString neckFretName(int fret);
