#include "ChordText.h"

#include <QStringList>

namespace {

// High E first, as the diagram's rows and a shape code's states run.
constexpr auto rowNames
    = std::to_array<std::string_view>({ "high E", "B", "G", "D", "A", "low E" });
static_assert(rowNames.size() == chordRowCount);

constexpr char stateOpen = '0';
constexpr char stateMuted = '5';

QString stringText(int row, char state, const std::array<QString, shapeLabelCount> &fretLabels)
{
    const std::string_view name = rowNames[std::size_t(row)];
    QString text = QString::fromLatin1(name.data(), qsizetype(name.size()));
    if (state == stateOpen)
        return text + QStringLiteral(" open");
    if (state == stateMuted)
        return text + QStringLiteral(" not played");
    if (state > stateOpen && state < stateMuted)
        return text + QStringLiteral(" fret ") + fretLabels[std::size_t(state - stateOpen - 1)];
    return text + QStringLiteral(" not shown");
}

} // namespace

QString chordPositionText(
    int position, std::string_view states, const std::array<QString, shapeLabelCount> &fretLabels)
{
    const QString title = QStringLiteral("Position %1").arg(position + 1);
    if (states.size() < std::size_t(chordRowCount))
        return title + QStringLiteral(": no chord shown");
    QStringList strings;
    for (int row = chordRowCount - 1; row >= 0; --row)
        strings << stringText(row, states[std::size_t(row)], fretLabels);
    return title + QStringLiteral(", frets ") + fretLabels.front() + QStringLiteral(" to ")
        + fretLabels.back() + QStringLiteral(": ") + strings.join(QStringLiteral(", "));
}

QString chordPositionFrets(
    std::string_view states, const std::array<QString, shapeLabelCount> &fretLabels)
{
    if (states.size() < std::size_t(chordRowCount))
        return {};
    QString frets;
    for (int row = chordRowCount - 1; row >= 0; --row) {
        const char state = states[std::size_t(row)];
        if (state == stateOpen) {
            frets += QLatin1Char('0');
        } else if (state > stateOpen && state < stateMuted) {
            const QString fret = fretLabels[std::size_t(state - stateOpen - 1)];
            frets += fret.size() == 1 ? fret : QLatin1Char('(') + fret + QLatin1Char(')');
        } else {
            frets += QLatin1Char('x');
        }
    }
    return frets;
}
