/*
 * Builds the picture titles, clipboard chord line and file names by looking up keys, scales and
 * chord types in the name tables by index. An index outside a table throws std::out_of_range from
 * at().
 */
#include "AreaTexts.h"

#include "flChordInf.h"
#include "flScaleInf.h"
#include "flUtils.h"

namespace {

QString qstr(std::string_view text)
{
    // The length is passed, so the view need not end in a null.
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

QString scaleTitle(int scale, int key)
{
    return QString::fromStdString(keyDisplayName(key)) + QLatin1Char(' ')
        + qstr(scaleNames.at(std::size_t(scale)));
}

QString chordsTitle(int key, int chordType)
{
    return qstr(keyNames.at(std::size_t(key))) + QLatin1Char(' ')
        + qstr(chordTypeNames.at(std::size_t(chordType))) + QStringLiteral(" chords");
}

QString chordLine(int key, int chordType, int capo, const QStringList &positionFrets)
{
    QString chord = qstr(keyNames.at(std::size_t(key))) + QLatin1Char(' ')
        + qstr(chordTypeNames.at(std::size_t(chordType)));
    // At fret zero or below the capo part is left out.
    if (capo > 0)
        chord += QStringLiteral(", capo %1").arg(capo);
    return chord + QStringLiteral(": ") + positionFrets.join(QLatin1Char(' '));
}

QString pictureFileName(const QString &title, const QString &suffix)
{
    QString name = title;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return name + QLatin1Char('.') + suffix;
}
