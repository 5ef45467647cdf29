#pragma once

#include <QRect>

class QColor;
class QImage;
class QPainter;

// Painting in whole device pixels. On a screen of higher density one logical
// pixel covers 1.5 or 2 device pixels, and a line or a small mark painted in
// logical pixels comes out blurred, uneven or half clipped. These helpers snap
// to the device pixel grid of the painter's device instead, so edges stay sharp
// and neighbouring rectangles meet without a gap at any scale.
namespace DevicePixels {

// Device pixels per logical pixel where the painter paints.
qreal ratio(const QPainter &painter);

// The device pixels a logical rectangle covers: each edge goes to the nearest
// device pixel edge, so rectangles that share an edge share it on the device.
QRect snapped(const QPainter &painter, const QRectF &logical);

// The largest device rectangle that lies wholly inside a logical one.
QRect inside(const QPainter &painter, const QRectF &logical);

// Fills a rectangle of device pixels.
void fill(QPainter &painter, const QRect &device, const QColor &colour);

// Fills the device pixels a logical rectangle covers (see snapped()).
void fillSnapped(QPainter &painter, const QRectF &logical, const QColor &colour);

// Fills the one-logical-pixel ring just inside a logical rectangle, each side
// snapped: the top and left side in one colour, then the bottom and right one.
void ring(
    QPainter &painter, const QRect &logical, const QColor &topLeft, const QColor &bottomRight);

// Copies an image pixel for pixel, its top-left pixel at a device pixel.
void drawImage(QPainter &painter, QPoint device, const QImage &image);

} // namespace DevicePixels
