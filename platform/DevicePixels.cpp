#include "DevicePixels.h"

#include <QColor>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace {

// Runs paint with a world transform under which one unit is one device pixel.
template <typename Paint> void inDevicePixels(QPainter &painter, Paint paint)
{
    const QTransform world = painter.worldTransform();
    painter.save();
    painter.setWorldTransform(painter.deviceTransform().inverted() * world);
    paint();
    painter.restore();
}

int nearestEdge(qreal device)
{
    return int(std::floor(device + 0.5));
}

} // namespace

namespace DevicePixels {

qreal ratio(const QPainter &painter)
{
    // Taken from the transform rather than the device: a widget painted into a
    // picture of another density (QWidget::render) paints on itself, redirected.
    const QTransform toDevice = painter.worldTransform().inverted() * painter.deviceTransform();
    return toDevice.m11();
}

QRect snapped(const QPainter &painter, const QRectF &logical)
{
    const QRectF device = painter.deviceTransform().mapRect(logical);
    const QPoint topLeft(nearestEdge(device.left()), nearestEdge(device.top()));
    const QPoint bottomRight(nearestEdge(device.right()), nearestEdge(device.bottom()));
    return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

QRect inside(const QPainter &painter, const QRectF &logical)
{
    // A hair of slack so that a logical edge landing on a device edge is not lost to rounding.
    const QRectF device = painter.deviceTransform().mapRect(logical);
    const int left = int(std::ceil(device.left() - 1e-6));
    const int top = int(std::ceil(device.top() - 1e-6));
    const int right = int(std::floor(device.right() + 1e-6));
    const int bottom = int(std::floor(device.bottom() + 1e-6));
    return QRect(left, top, qMax(0, right - left), qMax(0, bottom - top));
}

void fill(QPainter &painter, const QRect &device, const QColor &colour)
{
    if (device.isEmpty())
        return;
    inDevicePixels(painter, [&] { painter.fillRect(device, colour); });
}

void fillSnapped(QPainter &painter, const QRectF &logical, const QColor &colour)
{
    fill(painter, snapped(painter, logical), colour);
}

void ring(QPainter &painter, const QRect &logical, const QColor &topLeft, const QColor &bottomRight)
{
    const QRectF r(logical);
    fillSnapped(painter, QRectF(r.left(), r.top(), r.width(), 1), topLeft);
    fillSnapped(painter, QRectF(r.left(), r.top(), 1, r.height()), topLeft);
    fillSnapped(painter, QRectF(r.left(), r.bottom() - 1, r.width(), 1), bottomRight);
    fillSnapped(painter, QRectF(r.right() - 1, r.top(), 1, r.height()), bottomRight);
}

void drawImage(QPainter &painter, QPoint device, const QImage &image)
{
    inDevicePixels(painter, [&] { painter.drawImage(device, image); });
}

} // namespace DevicePixels
