#include "TShape.h"

#include "DevicePixels.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <map>
#include <tuple>

TShape::TShape(QWidget *parent)
    : QWidget(parent)
{ }

void TShape::setShape(ShapeType shape)
{
    if (m_shape == shape)
        return;
    m_shape = shape;
    update();
}

void TShape::setBrushStyle(BrushStyle style)
{
    if (m_brushStyle == style)
        return;
    m_brushStyle = style;
    update();
}

void TShape::setBrushColor(const QColor &color)
{
    if (m_brushColor == color)
        return;
    m_brushColor = color;
    update();
}

void TShape::setPenStyle(PenStyle style)
{
    if (m_penStyle == style)
        return;
    m_penStyle = style;
    update();
}

void TShape::setPenColor(const QColor &color)
{
    if (m_penColor == color)
        return;
    m_penColor = color;
    update();
}

namespace {

// Whether pixel (x, y) of a side-by-side square lies inside the round shape.
// Tested at pixel centres, so the shape is the same on all four sides.
bool insideRoundShape(TShape::ShapeType shape, int side, int x, int y)
{
    const qreal px = x + 0.5;
    const qreal py = y + 0.5;
    // A circle is a rounded square whose corners take half the side.
    const qreal radius = shape == TShape::stCircle ? side / 2.0 : side / 4.0;
    const qreal cx = qBound(radius, px, side - radius);
    const qreal cy = qBound(radius, py, side - radius);
    const qreal dx = px - cx;
    const qreal dy = py - cy;
    // A little slack keeps the pixels that the curve just grazes.
    return dx * dx + dy * dy <= (radius + 0.2) * (radius + 0.2);
}

// Circles and rounded squares are only a few pixels across: set their pixels
// directly, crisp and symmetric, rather than leave them to the rasteriser's
// rounding. The outline is the pixels within outlineWidth steps across or
// down of the outside. An invalid colour leaves those pixels transparent. The
// few looks in use are made once and shared.
QImage roundShapeImage(
    TShape::ShapeType shape, int side, int outlineWidth, const QColor &fill, const QColor &outline)
{
    using Key = std::tuple<int, int, int, QRgb, bool, QRgb, bool>;
    static std::map<Key, QImage> made;
    const Key key { shape, side, outlineWidth, fill.rgba(), fill.isValid(), outline.rgba(),
        outline.isValid() };
    if (const auto found = made.find(key); found != made.end())
        return found->second;

    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < side && y < side && insideRoundShape(shape, side, x, y);
    };
    auto onEdge = [&](int x, int y) {
        for (int dy = -outlineWidth; dy <= outlineWidth; ++dy) {
            const int across = outlineWidth - qAbs(dy);
            for (int dx = -across; dx <= across; ++dx) {
                if (!inside(x + dx, y + dy))
                    return true;
            }
        }
        return false;
    };
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (!inside(x, y))
                continue;
            const bool edge = onEdge(x, y);
            const QColor &colour = edge && outline.isValid() ? outline : fill;
            if (colour.isValid())
                image.setPixelColor(x, y, colour);
        }
    }
    made.emplace(key, image);
    return image;
}

// On a denser screen the outline keeps its logical width in whole device pixels.
int deviceOutlineWidth(qreal ratio)
{
    return qMax(1, qRound(ratio));
}

// A PDF or SVG file gets outlines and fills, which stay sharp at any size.
bool paintsVectors(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    return engine && (engine->type() == QPaintEngine::Pdf || engine->type() == QPaintEngine::SVG);
}

} // namespace

void TShape::paintEvent(QPaintEvent *)
{
    if (m_brushStyle == bsClear && m_penStyle == psClear)
        return;

    QPainter painter(this);
    if (paintsVectors(painter)) {
        paintAsVectors(painter);
        return;
    }
    if (DevicePixels::ratio(painter) != 1.0) {
        paintInDevicePixels(painter);
        return;
    }
    if (m_shape == stRectangle) {
        painter.setBrush(m_brushStyle == bsSolid ? QBrush(m_brushColor) : QBrush(Qt::NoBrush));
        painter.setPen(m_penStyle == psSolid ? QPen(m_penColor, 0) : QPen(Qt::NoPen));
        // QPainter outlines a rectangle one pixel past its right and bottom edges.
        painter.drawRect(m_penStyle == psSolid ? rect().adjusted(0, 0, -1, -1) : rect());
        return;
    }

    const int side = qMin(width(), height());
    painter.drawImage((width() - side) / 2, (height() - side) / 2,
        roundShapeImage(m_shape, side, 1, m_brushStyle == bsSolid ? m_brushColor : QColor(),
            m_penStyle == psSolid ? m_penColor : QColor()));
}

// The same look drawn in the device's own pixels, so a scaled screen shows sharp
// edges and round shapes as symmetric as at scale 1.
void TShape::paintInDevicePixels(QPainter &painter)
{
    const QColor fill = m_brushStyle == bsSolid ? m_brushColor : QColor();
    const QColor outline = m_penStyle == psSolid ? m_penColor : QColor();
    const int outlineWidth = deviceOutlineWidth(DevicePixels::ratio(painter));

    if (m_shape == stRectangle) {
        const QRect area = DevicePixels::snapped(painter, QRectF(rect()));
        if (!outline.isValid()) {
            DevicePixels::fill(painter, area, fill);
            return;
        }
        const int w = outlineWidth;
        DevicePixels::fill(painter, QRect(area.left(), area.top(), area.width(), w), outline);
        DevicePixels::fill(
            painter, QRect(area.left(), area.bottom() - w + 1, area.width(), w), outline);
        DevicePixels::fill(painter, QRect(area.left(), area.top(), w, area.height()), outline);
        DevicePixels::fill(
            painter, QRect(area.right() - w + 1, area.top(), w, area.height()), outline);
        if (fill.isValid())
            DevicePixels::fill(painter, area.adjusted(w, w, -w, -w), fill);
        return;
    }

    // The round shapes stay wholly inside the control, as near its centre as whole
    // device pixels allow.
    const QRect area = DevicePixels::inside(painter, QRectF(rect()));
    const int side = qMin(area.width(), area.height());
    if (side <= 0)
        return;
    const QPointF centre = painter.deviceTransform().map(QRectF(rect()).center());
    auto start = [side](qreal middle, int first, int room) {
        return qBound(first, qRound(middle - side / 2.0), first + room - side);
    };
    const QPoint topLeft(
        start(centre.x(), area.left(), area.width()), start(centre.y(), area.top(), area.height()));
    DevicePixels::drawImage(
        painter, topLeft, roundShapeImage(m_shape, side, outlineWidth, fill, outline));
}

// The same look as outlines and fills: the outline one pixel wide just inside the
// control, the round shapes the largest centred square's circle or rounded square.
void TShape::paintAsVectors(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(m_brushStyle == bsSolid ? QBrush(m_brushColor) : QBrush(Qt::NoBrush));
    painter.setPen(m_penStyle == psSolid ? QPen(m_penColor, 1.0) : QPen(Qt::NoPen));
    const qreal inset = m_penStyle == psSolid ? 0.5 : 0.0;
    if (m_shape == stRectangle) {
        painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
        return;
    }
    const int side = qMin(width(), height());
    const QRectF square = QRectF((width() - side) / 2, (height() - side) / 2, side, side)
                              .adjusted(inset, inset, -inset, -inset);
    if (m_shape == stCircle) {
        painter.drawEllipse(square);
        return;
    }
    const qreal radius = side / 4.0 - inset;
    painter.drawRoundedRect(square, radius, radius);
}
