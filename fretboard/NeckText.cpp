/*
 * Builds the English wording that screen readers and tooltips give for neck positions. Names are
 * put together from a string name, a fret name and a pitch name; neckCellLook reads only the
 * marker's brush style and colour, and NeckCellDescription joins whichever of its parts are
 * present in a fixed order.
 */
#include "NeckText.h"

#include "Music.h"
#include "NeckGrid.h"
#include "flUtils.h"

#include <QStringList>

#include <array>
#include <string_view>

namespace {

// Low E first, as the grid counts strings.
constexpr auto stringNames
    = std::to_array<std::string_view>({ "Low E", "A", "D", "G", "B", "High E" });
static_assert(stringNames.size() == neckStringCount);

QString stringName(int string)
{
    if (string < 0 || string >= neckStringCount)
        return {};
    const std::string_view name = stringNames[std::size_t(string)];
    // The string names are plain ASCII, so reading them as Latin-1 is exact.
    return QString::fromLatin1(name.data(), qsizetype(name.size())) + QStringLiteral(" string");
}

} // namespace

QString neckCellName(int string, int fret, int pitch)
{
    return neckPositionName(string, fret) + QStringLiteral(": ")
        + QString::fromStdString(pitchToNote(pitch));
}

QString neckPositionName(int string, int fret)
{
    return stringName(string) + QStringLiteral(", ") + neckFretName(fret);
}

QString neckCellLook(const TMusic &marker)
{
    if (marker.brushStyle() != TShape::bsSolid)
        return {};
    // Only a solid brush can be described, and then only in navy or white; a solid marker of any
    // other colour says nothing.
    if (marker.brushColor() == markerNavy)
        return QStringLiteral("key note");
    if (marker.brushColor() == QColor(Qt::white))
        return QStringLiteral("in scale");
    return {};
}

QString NeckCellDescription::text() const
{
    QStringList parts;
    for (const QString &part : { look, spelling }) {
        if (!part.isEmpty())
            parts << part;
    }
    if (marked)
        parts << QStringLiteral("marked");
    if (behindCapo)
        parts << QStringLiteral("behind the capo");
    return parts.join(QStringLiteral(", "));
}

QString neckCellToolTip(const QString &name, const QString &description)
{
    if (description.isEmpty())
        return name;
    return name + QStringLiteral(" (") + description + QLatin1Char(')');
}

QString neckRowName(int row)
{
    // Rows run top to bottom from high E, so row 0 names string 5 and row 5 names string 0, the
    // low E.
    return stringName(neckStringCount - 1 - row);
}

QString neckFretName(int fret)
{
    // Fret 0 reads "open"; fret 12 reads "fret 12".
    return fret == 0 ? QStringLiteral("open") : QStringLiteral("fret %1").arg(fret);
}
