#include "NeckLabels.h"

#include "MarkerLabel.h"
#include "Music.h"
#include "NeckSpelling.h"

#include <QPainter>
#include <cmath>

namespace {

constexpr int largestTextPixels = 8;
constexpr int smallestTextPixels = 7;
// Toward the body, where positions are 14 pixels apart, the text may be smaller still.
constexpr int firstCrowdedFret = 17;
constexpr int smallestCrowdedTextPixels = 6;
// Room beside the text inside the outline: as much as fits, at least a pixel but at the
// smallest text.
constexpr int widestRoom = 2;

} // namespace

NeckLabels::NeckLabels(const NeckMarkers &markers, const NeckSpelling &spelling, QWidget *picture)
    : Overlay(picture->parentWidget())
    , m_markers(markers)
    , m_spelling(spelling)
{
    setObjectName(QStringLiteral("neckLabels"));
    setGeometry(picture->geometry());
}

NeckLabels::Placed NeckLabels::placed(int string, int fret) const
{
    const TMusic *marker = m_markers[std::size_t(string)][std::size_t(fret)];
    const QString text = m_spelling.labelText(string, fret);
    if (text.isEmpty() || marker->brushStyle() != TShape::bsSolid)
        return {};

    // Wherever the markers are now, mirrored or not.
    const auto centreOf
        = [this](const TMusic *at) { return QRectF(at->geometry()).center() - QPointF(pos()); };
    const QPointF centre = centreOf(marker);
    // Half of it on either side of the centre: a pixel short of the next position's
    // label, whose width keeps to the same rule, and inside the picture.
    qreal widest = 2 * qMin(centre.x(), width() - centre.x());
    for (const int next : { fret - 1, fret + 1 }) {
        if (next >= 0 && next < neckFretCount) {
            const qreal apart = std::abs(
                centreOf(m_markers[std::size_t(string)][std::size_t(next)]).x() - centre.x());
            widest = qMin(widest, apart - 1);
        }
    }

    const int smallest = fret >= firstCrowdedFret ? smallestCrowdedTextPixels : smallestTextPixels;
    int pixelSize = smallest;
    int width = 0;
    for (int size = largestTextPixels; size >= smallest && width == 0; --size) {
        for (int room = widestRoom; room >= (size == smallest ? 0 : 1) && width == 0; --room) {
            const int wanted = markerLabelWidth(text, size, room);
            if (wanted <= widest) {
                width = wanted;
                pixelSize = size;
            }
        }
    }
    if (width == 0) // never with the labels in use, but a label must not overlap
        width = int(std::floor(widest));
    const QRect rect(qRound(centre.x() - width / 2.0), qRound(centre.y() - markerLabelHeight / 2.0),
        width, markerLabelHeight);
    return { rect, pixelSize, text };
}

void NeckLabels::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (int string = 0; string < neckStringCount; ++string) {
        for (int fret = 0; fret < neckFretCount; ++fret) {
            const Placed label = placed(string, fret);
            if (!label.rect.isEmpty())
                paintMarkerLabel(painter, label.rect, label.text, label.pixelSize,
                    *m_markers[std::size_t(string)][std::size_t(fret)]);
        }
    }
}
