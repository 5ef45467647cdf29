#pragma once

// Round shapes only a few pixels across, made pixel by pixel: crisp and symmetric,
// where a rasteriser's rounding would leave them lopsided or blurred.

#include <QColor>
#include <QImage>
#include <QSize>

// A rectangle of that size with corners of that radius (half the shorter side makes a
// circle or a pill). The outline is the pixels within outlineWidth steps across or down
// of the outside. An invalid colour leaves its pixels transparent. The few looks in use
// are made once and shared.
QImage roundedRectImage(
    QSize size, qreal radius, int outlineWidth, const QColor &fill, const QColor &outline);

// On a denser screen an outline keeps its logical width in whole device pixels.
int deviceOutlineWidth(qreal ratio);
