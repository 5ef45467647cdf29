/*
 * Draws small rounded rectangles pixel by pixel into images that are kept for reuse.
 * roundedRectImage tests each pixel with insideRoundedRect, paints outline colour where a pixel's
 * neighbourhood reaches outside the shape and fill colour elsewhere, and stores the result in a
 * static map keyed on every argument, so a repeated call returns the stored image.
 * deviceOutlineWidth turns a device pixel ratio into a whole outline width.
 */
#include "RoundShapes.h"

#include <map>
#include <tuple>

namespace {

// Whether pixel (x, y) lies inside the rounded rectangle. Tested at pixel centres, so the
// shape is the same on all four sides.
bool insideRoundedRect(QSize size, qreal radius, int x, int y)
{
    // With size 8×8 and radius 4, pixel (0,0) is tested at (0.5,0.5), measured from (4,4): 24.5
    // exceeds 4.2² = 17.64, so it is outside; pixel (0,3) gives 12.25 + 0.25 = 12.5, inside.
    const qreal px = x + 0.5;
    const qreal py = y + 0.5;
    // Clamping to the inner rectangle finds the nearest corner centre; pixels along the straight
    // sides get a distance of zero on one axis.
    const qreal cx = qBound(radius, px, size.width() - radius);
    const qreal cy = qBound(radius, py, size.height() - radius);
    const qreal dx = px - cx;
    const qreal dy = py - cy;
    // A little slack keeps the pixels that the curve just grazes.
    return dx * dx + dy * dy <= (radius + 0.2) * (radius + 0.2);
}

} // namespace

QImage roundedRectImage(
    QSize size, qreal radius, int outlineWidth, const QColor &fill, const QColor &outline)
{
    using Key = std::tuple<int, int, qreal, int, QRgb, bool, QRgb, bool>;
    // Entries are never removed; the few looks in use keep the map small.
    static std::map<Key, QImage> made;
    // Validity is part of the key, so an invalid colour is never mistaken for a valid one with the
    // same rgba value.
    const Key key { size.width(), size.height(), radius, outlineWidth, fill.rgba(), fill.isValid(),
        outline.rgba(), outline.isValid() };
    if (const auto found = made.find(key); found != made.end())
        return found->second;

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size.width() && y < size.height()
            && insideRoundedRect(size, radius, x, y);
    };
    // A pixel is outline when any pixel within outlineWidth steps, counted across plus down, is
    // outside; pixels beyond the image count as outside, and an outlineWidth of 0 makes no outline
    // at all.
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
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (!inside(x, y))
                continue;
            const bool edge = onEdge(x, y);
            // An edge pixel with no valid outline colour takes the fill instead.
            const QColor &colour = edge && outline.isValid() ? outline : fill;
            if (colour.isValid())
                image.setPixelColor(x, y, colour);
        }
    }
    made.emplace(key, image);
    return image;
}

int deviceOutlineWidth(qreal ratio)
{
    // A ratio of 1.5 gives 2 pixels, 1.25 gives 1, and any ratio gives at least 1.
    return qMax(1, qRound(ratio));
}
