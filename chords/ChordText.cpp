/*
 * Turns a decoded fingering and the fret box labels into text: a spoken description of a position
 * for screen readers, the capo suffix for a chord name, and a compact fret string. A pressed
 * string takes its fret number from the box over its column, so the text matches what the boxes
 * show rather than the shape code alone.
 */
#include "ChordText.h"

#include <QStringList>

namespace {

// Low E first, as a fingering's strings count.
constexpr auto stringNames
    = std::to_array<std::string_view>({ "low E", "A", "D", "G", "B", "high E" });
static_assert(stringNames.size() == guitarStringCount);

QString stringText(
    int string, const FingeredString &played, const std::array<QString, fretBoxCount> &fretLabels)
{
    const std::string_view name = stringNames[std::size_t(string)];
    const QString text = QString::fromLatin1(name.data(), qsizetype(name.size()));
    // A pressed string's column counts 1 to 4 over the dots, so column 1 reads the first box: with
    // that box saying "2", the G string reads "G fret 2".
    switch (played.play) {
    case StringPlay::open:
        return text + QStringLiteral(" open");
    case StringPlay::muted:
        return text + QStringLiteral(" not played");
    case StringPlay::pressed:
        return text + QStringLiteral(" fret ") + fretLabels[std::size_t(played.column - 1)];
    case StringPlay::unshown:
        break;
    }
    // An unshown string falls through the switch to "not shown".
    return text + QStringLiteral(" not shown");
}

} // namespace

QString chordPositionText(int position, const ChordFingering &fingering,
    const std::array<QString, fretBoxCount> &fretLabels, int capo)
{
    // Positions count from 0 and are read from 1; with a capo on the title names it first, as in
    // "Capo 2, position 1".
    const QString title = capo > 0
        ? QStringLiteral("Capo %1, position %2").arg(capo).arg(position + 1)
        : QStringLiteral("Position %1").arg(position + 1);
    if (!fingering.shown)
        return title + QStringLiteral(": no chord shown");
    QStringList strings;
    for (int string = 0; string < guitarStringCount; ++string)
        strings << stringText(string, fingering.strings[std::size_t(string)], fretLabels);
    // The fret range is the first and last box: boxes "1" to "4" give "Position 1, frets 1 to 4:
    // low E not played, A open, …".
    return title + QStringLiteral(", frets ") + fretLabels.front() + QStringLiteral(" to ")
        + fretLabels.back() + QStringLiteral(": ") + strings.join(QStringLiteral(", "));
}

QString capoNameText(int capo, const QString &shapesKey)
{
    // Starts with a space so it appends straight after the chord type.
    return QStringLiteral(" (capo %1: %2 shapes)").arg(capo).arg(shapesKey);
}

QString chordPositionFrets(
    const ChordFingering &fingering, const std::array<QString, fretBoxCount> &fretLabels)
{
    if (!fingering.shown)
        return {};
    QString frets;
    for (const FingeredString &played : fingering.strings) {
        switch (played.play) {
        case StringPlay::open:
            frets += QLatin1Char('0');
            break;
        case StringPlay::pressed: {
            const QString fret = fretLabels[std::size_t(played.column - 1)];
            // A fret of more than one character goes in parentheses so each string stays one unit:
            // boxes "10" and "12" give "x(10)(12)…".
            frets += fret.size() == 1 ? fret : QLatin1Char('(') + fret + QLatin1Char(')');
            break;
        }
        case StringPlay::muted:
        // Muted and unshown strings both read as "x".
        case StringPlay::unshown:
            frets += QLatin1Char('x');
            break;
        }
    }
    return frets;
}
