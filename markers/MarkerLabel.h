#pragma once

// A lit marker grown into a pill round a short text, its note's name or degree: the
// marker's own fill and outline, light text on a dark fill and dark text on a light one.
// The text comes from DejaVu Sans, which has the flat and sharp signs.

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;
class TShape;

inline constexpr int markerLabelHeight = 11;

QFont markerLabelFont(int pixelSize);

// The narrowest pill, as wide as high at least, that holds the text with that much room
// beside it inside the outline. Always an odd number of pixels wide, so that it centres
// on a marker exactly.
int markerLabelWidth(const QString &text, int pixelSize, int room);

// Paints the pill over the logical rectangle in whole device pixels, with the text centred
// in it, in the look the marker shows now.
void paintMarkerLabel(QPainter &painter, const QRect &logical, const QString &text, int pixelSize,
    const TShape &marker);
