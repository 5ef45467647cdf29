/*
 * Sizes and paints the text pill that stands in for a lit marker. markerLabelWidth and
 * paintMarkerLabel both measure the text through inkOf, so the pill's width and the text's
 * centring rest on the same tight ink box. Painting first snaps the logical rectangle to whole
 * device pixels and draws a prerendered rounded image there. It then draws the text in a
 * contrasting pen, with its origin rounded to a device pixel.
 */
#include "MarkerLabel.h"

#include "DevicePixels.h"
#include "RoundShapes.h"
#include "TShape.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <cmath>

namespace {

// The ink of a text, measured once per text and size.
QRectF inkOf(const QString &text, int pixelSize)
{
    // One function-local cache, shared by every call and never cleared; the key joins size and
    // text, so pixel size 9 and text "Am" give "9 Am".
    static QHash<QString, QRectF> measured;
    const QString key = QString::number(pixelSize) + QLatin1Char(' ') + text;
    const auto found = measured.constFind(key);
    if (found != measured.constEnd())
        return *found;
    const QRectF ink = QFontMetricsF(markerLabelFont(pixelSize)).tightBoundingRect(text);
    measured.insert(key, ink);
    return ink;
}

// Where a logical point lies nearest a device pixel corner.
QPointF onDevicePixel(const QPainter &painter, QPointF logical)
{
    const QTransform toDevice = painter.deviceTransform();
    const QPointF device = toDevice.map(logical);
    return toDevice.inverted().map(QPointF(std::round(device.x()), std::round(device.y())));
}

} // namespace

QFont markerLabelFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

int markerLabelWidth(const QString &text, int pixelSize, int room)
{
    constexpr int outline = 1;
    // Worked example: ink 8.2 wide with room 1 gives ceil 9 + 2*(1+1) = 13, which stays 13; ink 6
    // with room 1 gives 10, raised to the minimum 11.
    const int width = qMax(
        markerLabelHeight, int(std::ceil(inkOf(text, pixelSize).width())) + 2 * (outline + room));
    return width % 2 == 0 ? width + 1 : width;
}

void paintMarkerLabel(QPainter &painter, const QRect &logical, const QString &text, int pixelSize,
    const TShape &marker)
{
    const QColor fill = marker.brushColor();
    // Radius half the snapped height turns both ends into semicircles, and the outline width is
    // chosen from the painter's device pixel ratio.
    const QRect device = DevicePixels::snapped(painter, QRectF(logical));
    DevicePixels::drawImage(painter, device.topLeft(),
        roundedRectImage(device.size(), device.height() / 2.0,
            deviceOutlineWidth(DevicePixels::ratio(painter)), fill, marker.penColor()));

    // save and restore keep the font and pen set here from reaching the caller's painter.
    painter.save();
    painter.setFont(markerLabelFont(pixelSize));
    // Lightness runs 0..255, so fills below the midpoint 128 count as dark and get white text.
    painter.setPen(fill.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black));
    const QRectF ink = inkOf(text, pixelSize);
    // tightBoundingRect is relative to the baseline origin, so subtracting the ink's centre from
    // the rectangle's centre puts the visible glyphs, not the font's line box, in the middle.
    painter.drawText(onDevicePixel(painter, QRectF(logical).center() - ink.center()), text);
    painter.restore();
}
