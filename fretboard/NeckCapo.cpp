#include "NeckCapo.h"

#include "DevicePixels.h"
#include "MirroredGroup.h"
#include "NeckGrid.h"

#include <QPainter>

namespace {

constexpr int barWidth = 6;
// Across the six strings and a little past the edges of the board.
constexpr int barTop = 74;
constexpr int barBottom = 168;
// The board between its edges at the nut, where it is narrowest.
constexpr int shadeTop = 79;
constexpr int shadeBottom = 165;

const QColor shade { 0, 0, 0, 130 };
const QColor pad { 38, 38, 42 };
const QColor padLit { 96, 96, 104 };
const QColor padShadow { 16, 16, 18 };

int columnLeft(int fret)
{
    return neckGrid[std::size_t(fret * neckStringCount)].left;
}

int columnRight(int fret)
{
    const NeckCell &cell = neckGrid[std::size_t(fret * neckStringCount)];
    return cell.left + cell.width;
}

// A fret wire lies in the middle of the gap between its fret's marker column and the next,
// the nut between the open strings' column and fret 1's.
int wireAfter(int fret)
{
    return (columnRight(fret) + columnLeft(fret + 1)) / 2;
}

} // namespace

NeckCapo::NeckCapo(int pictureLeft, QWidget *panel)
    : QWidget(panel)
    , m_pictureLeft(pictureLeft)
{
    setObjectName(QStringLiteral("neckCapo"));
    // A picture only: clicks go to the markers and the panel under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

QRect NeckCapo::barRect(int fret)
{
    return QRect(wireAfter(fret) - 1 - barWidth, barTop, barWidth, barBottom - barTop);
}

int NeckCapo::shadeRight(int fret)
{
    return wireAfter(fret - 1);
}

void NeckCapo::place(int fret, const MirroredGroup &neck)
{
    if (fret <= 0 || fret >= neckFretCount - 1) {
        hide();
        return;
    }
    const QRect bar = barRect(fret);
    const QRect area(m_pictureLeft, barTop, bar.right() + 1 - m_pictureLeft, bar.height());
    m_mirrored = neck.isMirrored();
    m_fret = fret;
    setGeometry(m_mirrored ? neck.mirrored(area) : area);
    show();
    update();
}

void NeckCapo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Laid out from the nut toward the bar; the left-handed view has the nut on the right.
    const auto across
        = [this](int left, int width) { return m_mirrored ? this->width() - left - width : left; };
    const int shadeWidth = shadeRight(m_fret) - m_pictureLeft;
    DevicePixels::fillSnapped(painter,
        QRectF(across(0, shadeWidth), shadeTop - barTop, shadeWidth, shadeBottom - shadeTop),
        shade);

    // The pad, lit from the nut's side as the fret wires are, its ends rounded by a pixel.
    const int left = width() - barWidth;
    const int h = height();
    DevicePixels::fillSnapped(painter, QRectF(across(left, barWidth), 1, barWidth, h - 2), pad);
    DevicePixels::fillSnapped(
        painter, QRectF(across(left + 1, barWidth - 2), 0, barWidth - 2, 1), pad);
    DevicePixels::fillSnapped(
        painter, QRectF(across(left + 1, barWidth - 2), h - 1, barWidth - 2, 1), pad);
    DevicePixels::fillSnapped(painter, QRectF(across(left, 1), 1, 1, h - 2), padLit);
    DevicePixels::fillSnapped(
        painter, QRectF(across(left + barWidth - 1, 1), 1, 1, h - 2), padShadow);
}
