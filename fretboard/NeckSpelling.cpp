/*
 * Spells the scale shown on the neck and answers each position's label text, spoken text and the
 * scale line from that one snapshot. scaleShown spells the scale once and stores, for each
 * position, the index of its marker's pitch in the spelled scale, judged by whether the marker is
 * solid at that moment; cleared drops the snapshot. Each query goes through degreeAt, which
 * returns -1 while labels are off, nothing is shown or the position is off the neck, so the texts
 * then come back empty.
 */
#include "NeckSpelling.h"

#include "Music.h"
#include "Spelling.h"

struct NeckSpelling::Shown
{
    int scale;
    int key;
    SpelledScale spelled;
    // The index of each position's degree in the spelled scale, -1 where it is not lit.
    std::array<std::array<int, neckFretCount>, neckStringCount> degrees;
};

NeckSpelling::NeckSpelling() = default;
NeckSpelling::~NeckSpelling() = default;

void NeckSpelling::scaleShown(int scale, int key, const NeckMarkers &markers)
{
    // The snapshot is filled in full before it replaces the old one at the end.
    auto shown = std::make_unique<Shown>(Shown { scale, key, spellScale(scale, key), {} });
    for (int string = 0; string < neckStringCount; ++string) {
        for (int fret = 0; fret < neckFretCount; ++fret) {
            const TMusic *marker = markers[std::size_t(string)][std::size_t(fret)];
            shown->degrees[std::size_t(string)][std::size_t(fret)]
                = marker->brushStyle() == TShape::bsSolid
                ? shown->spelled.indexOfPitch(marker->Note())
                : -1;
        }
    }
    m_shown = std::move(shown);
}

void NeckSpelling::cleared()
{
    m_shown.reset();
}

int NeckSpelling::degreeAt(int string, int fret) const
{
    // Labels being off counts as no degree, so every text below goes empty without checking labels
    // itself.
    if (!labelsOn() || !m_shown || string < 0 || string >= neckStringCount || fret < 0
        || fret >= neckFretCount)
        return -1;
    return m_shown->degrees[std::size_t(string)][std::size_t(fret)];
}

QString NeckSpelling::labelText(int string, int fret) const
{
    const int degree = degreeAt(string, fret);
    if (degree < 0)
        return {};
    const std::size_t i = std::size_t(degree);
    // One index picks both the note and its degree: notes and degrees of the spelled scale are
    // read in step.
    return QString::fromStdString(m_labels == NoteLabels::Names
            ? noteText(m_shown->spelled.notes[i])
            : degreeText(m_shown->spelled.degrees[i]));
}

QString NeckSpelling::spokenText(int string, int fret) const
{
    const int degree = degreeAt(string, fret);
    if (degree < 0)
        return {};
    const std::size_t i = std::size_t(degree);
    return QString::fromStdString(spokenNote(m_shown->spelled.notes[i]) + ", degree "
        + spokenDegree(m_shown->spelled.degrees[i]));
}

QString NeckSpelling::scaleLine() const
{
    if (!labelsOn() || !m_shown)
        return {};
    return QString::fromStdString(spelledScaleLine(m_shown->scale, m_shown->key));
}
