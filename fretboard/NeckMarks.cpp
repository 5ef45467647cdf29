/*
 * Keeps at most one marked fret per string, each shown as a rounded square made a child of the
 * marker at that fret. setMarks touches only strings whose fret changed: losing a mark hides the
 * square, and a moved mark reuses the same square under the new marker.
 */
#include "NeckMarks.h"

#include "Music.h"

namespace {

constexpr int noMark = -1;

} // namespace

NeckMarks::NeckMarks(const NeckMarkers &markers)
    : m_markers(markers)
{ }

void NeckMarks::setMarks(const StringFrets &marks)
{
    for (int string = 0; string < neckStringCount; ++string) {
        const std::size_t at = std::size_t(string);
        // Any fret outside the neck becomes noMark, so -1 and a fret past the last one both leave
        // the string unmarked.
        const int fret = marks[at] >= 0 && marks[at] < neckFretCount ? marks[at] : noMark;
        if (fret == m_marks[at])
            continue;
        m_marks[at] = fret;
        TShape *&square = m_squares[at];
        if (fret == noMark) {
            if (square)
                square->hide();
            continue;
        }
        // A child of the marker it marks: drawn over it, placed and mirrored with it, and every
        // click goes through to it.
        TMusic *marker = m_markers[at][std::size_t(fret)];
        if (!square) {
            square = new TShape(marker);
            square->setObjectName(QStringLiteral("mark%1").arg(string));
            square->setShape(TShape::stRoundSquare);
            square->setBrushColor(markerMarked);
            square->setAttribute(Qt::WA_TransparentForMouseEvents);
        } else {
            // Qt's setParent leaves a widget hidden, so the show below is needed for a reused
            // square as well as a new one.
            square->setParent(marker);
        }
        square->setGeometry(marker->rect());
        square->show();
    }
}

bool NeckMarks::isMarked(int string, int fret) const
{
    // Stored frets are in range or -1, so fret >= 0 is the only bound needed to keep an unmarked
    // string from matching.
    return string >= 0 && string < neckStringCount && fret >= 0
        && m_marks[std::size_t(string)] == fret;
}
