/*
 * Reduces a marker's brush and pen to one of five looks that tests compare, and names or letters
 * each look for failure messages and diagram rows. PaintCounter observes paint events on whatever
 * widget it filters.
 */
#include "MarkerTesting.h"

#include "Music.h"

#include <QEvent>

Look lookOf(const TShape &marker)
{
    // Styles are tested before colour, so a hidden marker that keeps its navy fill still reads
    // Hidden; a clear brush with a solid pen falls through to Other.
    if (marker.brushStyle() == TShape::bsClear && marker.penStyle() == TShape::psClear)
        return Look::Hidden;
    if (marker.brushStyle() != TShape::bsSolid || marker.penStyle() != TShape::psSolid)
        return Look::Other;
    if (marker.brushColor() == QColor(Qt::white))
        return Look::White;
    if (marker.brushColor() == markerNavy)
        return Look::Navy;
    if (marker.brushColor() == QColor(Qt::black))
        return Look::Black;
    // Any solid fill outside white, navy and black, such as markerMarked, reads Other.
    return Look::Other;
}

QString lookName(Look look)
{
    switch (look) {
    case Look::Hidden:
        return QStringLiteral("hidden");
    case Look::White:
        return QStringLiteral("white");
    case Look::Navy:
        return QStringLiteral("navy");
    case Look::Black:
        return QStringLiteral("black");
    case Look::Other:
        break;
    }
    return QStringLiteral("other");
}

char lookLetter(Look look)
{
    switch (look) {
    case Look::Hidden:
        return '.';
    case Look::White:
        return 'W';
    case Look::Navy:
        return 'N';
    case Look::Black:
        return 'B';
    case Look::Other:
        break;
    }
    return '?';
}

bool PaintCounter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        ++paints;
    // Returning false lets every paint reach the widget; the counter only watches.
    return false;
}
