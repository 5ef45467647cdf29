/*
 * Keeps a keyboard focus cell on one neck marker, moves it on key presses and left clicks, and
 * tells screen readers about it. The constructor makes this object the event filter of every
 * marker, so presses and tooltips on a marker pass through eventFilter first, and presses behind
 * the capo stop there. Each move goes through setFocusCell, which rejects cells out of range,
 * behind the capo or already focused, then moves the ring and announces the cell. After
 * startReporting has cached every cell's name and description, markersChanged queues one
 * reportChanges that sends only what differs.
 */
#include "NeckFocus.h"

#include "Music.h"
#include "NeckAccessible.h"
#include "NeckText.h"
#include "SoundingPitch.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyleHints>
#include <QToolTip>
#include <climits>

namespace {

// 6 strings by 23 frets, 138 cells: the children screen readers see, and the length of each Heard
// array.
constexpr int cellCount = neckStringCount * neckFretCount;

QPoint centreOf(const TMusic *marker)
{
    return marker->geometry().center();
}

} // namespace

// Indexed by cellIndex, the screen-reader order, not by string and fret.
struct NeckFocus::Heard
{
    std::array<QString, cellCount> names;
    std::array<QString, cellCount> descriptions;
};

NeckFocus::NeckFocus(const NeckMarkers &markers, const NeckSpelling &spelling,
    const NeckMarks &marks, QWidget *panel)
    : FocusRing(panel)
    , m_markers(markers)
    , m_spelling(spelling)
    , m_marks(marks)
{
    setObjectName(QStringLiteral("neckFocus"));
    installNeckAccessibility();
    for (const auto &string : m_markers) {
        for (TMusic *marker : string)
            marker->installEventFilter(this);
    }
    // Before any move the cell is string 0, fret 0, so the ring starts over that marker.
    placeOverFocusCell();
    raise();
}

NeckFocus::~NeckFocus() = default;

void NeckFocus::activate(int string, int fret)
{
    // Because setFocusCell ignores the cell already focused, acting on it again emits without a
    // second announcement.
    if (behindCapo(fret))
        return;
    setFocusCell(string, fret);
    if (m_marking)
        Q_EMIT markRequested(m_string, m_fret);
    else
        Q_EMIT activated(m_markers[m_string][m_fret]);
}

void NeckFocus::setCapo(int fret)
{
    // The focus cell stays on its string and moves to the first reachable fret only if the new
    // capo covers it.
    m_capo = fret;
    if (behindCapo(m_fret)) {
        m_fret = nearestFret();
        placeOverFocusCell();
        announceFocusCell();
    }
}

int NeckFocus::nearestFret() const
{
    int fret = 0;
    // Counts up from the open position and stops at fret 22 even if that too is behind the capo.
    while (behindCapo(fret) && fret < neckFretCount - 1)
        ++fret;
    return fret;
}

bool NeckFocus::behindCapo(int fret) const
{
    // Only the capo decides what can be reached: the open pitches play no part.
    return !reachableFret(NeckTuning { {}, m_capo }, fret);
}

QString NeckFocus::cellName(int string, int fret) const
{
    // A position behind the capo is named by string and fret only, without its marker's note.
    if (behindCapo(fret))
        return neckPositionName(string, fret);
    return neckCellName(string, fret, m_markers[string][fret]->Note());
}

NeckCellDescription NeckFocus::cellParts(int string, int fret) const
{
    NeckCellDescription description;
    description.look = neckCellLook(*m_markers[string][fret]);
    // The spoken spelling is added only to a lit position; an unlit one has none.
    if (!description.look.isEmpty())
        description.spelling = m_spelling.spokenText(string, fret);
    description.marked = m_marks.isMarked(string, fret);
    description.behindCapo = behindCapo(fret);
    return description;
}

QString NeckFocus::cellDescription(int string, int fret) const
{
    return cellParts(string, fret).text();
}

int NeckFocus::cellIndex(int string, int fret)
{
    // Strings are counted down so high E comes first: string 5, fret 0 gives 0; string 0, fret 22
    // gives 5 × 23 + 22 = 137, and stringOfCell(137) = 5 − 5 = 0, fretOfCell(137) = 22.
    return (neckStringCount - 1 - string) * neckFretCount + fret;
}

int NeckFocus::stringOfCell(int index)
{
    return neckStringCount - 1 - index / neckFretCount;
}

int NeckFocus::fretOfCell(int index)
{
    return index % neckFretCount;
}

bool NeckFocus::placeOf(const QObject *marker, int &string, int &fret) const
{
    // A linear search of all 138 markers; false when the object is no marker.
    for (int s = 0; s < neckStringCount; ++s) {
        for (int f = 0; f < neckFretCount; ++f) {
            if (m_markers[s][f] == marker) {
                string = s;
                fret = f;
                return true;
            }
        }
    }
    return false;
}

bool NeckFocus::eventFilter(QObject *watched, QEvent *event)
{
    int string = 0;
    int fret = 0;
    const bool press
        = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    // Returning true keeps the press and double-click from the marker, so nothing behind the capo
    // reacts.
    if (press && m_capo > 0 && placeOf(watched, string, fret) && behindCapo(fret))
        return true; // out of reach: the click goes nowhere
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
        && placeOf(watched, string, fret)) {
        // A click is no keyboard use: the ring waits for a key.
        wantRing(false);
        setFocusCell(string, fret);
        setFocus(Qt::MouseFocusReason);
        Q_EMIT pressed(m_markers[string][fret]);
        // The second press of a double-click, by the rule Qt finds double-clicks with, marks
        // nothing more: a double-click marks as one click does.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A press counts as second when it is on the same marker within the platform's
        // double-click interval. Storing null after a second press makes a third quick press count
        // as a first: with a 400 ms interval, presses at 0, 300 and 600 ms mark at 0 and 600.
        const bool secondPress = watched == m_lastPress.marker
            && mouse->timestamp() - m_lastPress.timestamp
                < ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        m_lastPress = { secondPress ? nullptr : watched, mouse->timestamp() };
        if (m_marking && !secondPress)
            Q_EMIT markRequested(string, fret);
    } else if (event->type() == QEvent::ToolTip && placeOf(watched, string, fret)) {
        const auto *help = static_cast<QHelpEvent *>(event);
        // The tooltip names the pitch by its sharp name alone, labels or not.
        NeckCellDescription shown = cellParts(string, fret);
        // Only the spelling is dropped; name, look, mark and capo state stay in the tooltip.
        shown.spelling.clear();
        QToolTip::showText(help->globalPos(), neckCellToolTip(cellName(string, fret), shown.text()),
            m_markers[string][fret]);
        // Consumed, so the marker shows no tooltip of its own.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Positions are found by where their markers are drawn, not by their fret numbers,
// so that the keys follow the screen however the neck is laid out.
int NeckFocus::fretToward(int side) const
{
    // Distances are multiplied by side, so only markers on the wanted side of the screen come out
    // positive; the nearest wins, and the cell stays put when none is found, as at either end of
    // the neck.
    const int from = centreOf(m_markers[m_string][m_fret]).x();
    int nearest = m_fret;
    int nearestDistance = INT_MAX;
    for (int fret = 0; fret < neckFretCount; ++fret) {
        if (behindCapo(fret))
            continue;
        const int distance = (centreOf(m_markers[m_string][fret]).x() - from) * side;
        if (distance > 0 && distance < nearestDistance) {
            nearest = fret;
            nearestDistance = distance;
        }
    }
    return nearest;
}

int NeckFocus::stringToward(int side) const
{
    // Compares drawn heights within the same fret, so no capo check is needed.
    const int from = centreOf(m_markers[m_string][m_fret]).y();
    int nearest = m_string;
    int nearestDistance = INT_MAX;
    for (int string = 0; string < neckStringCount; ++string) {
        const int distance = (centreOf(m_markers[string][m_fret]).y() - from) * side;
        if (distance > 0 && distance < nearestDistance) {
            nearest = string;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void NeckFocus::keyPressEvent(QKeyEvent *event)
{
    // Any modifier except the keypad one sends the key on unhandled, so modified keys work
    // elsewhere.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        wantRing(true);
        setFocusCell(m_string, fretToward(-1));
        break;
    case Qt::Key_Right:
        wantRing(true);
        setFocusCell(m_string, fretToward(1));
        break;
    case Qt::Key_Up:
        wantRing(true);
        setFocusCell(stringToward(-1), m_fret);
        break;
    case Qt::Key_Down:
        wantRing(true);
        setFocusCell(stringToward(1), m_fret);
        break;
    case Qt::Key_Home:
        wantRing(true);
        setFocusCell(m_string, nearestFret());
        break;
    case Qt::Key_End:
        wantRing(true);
        setFocusCell(m_string, neckFretCount - 1);
        break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        wantRing(true);
        // While marking, Enter and Return show the ring but do nothing else.
        if (!m_marking)
            activate(m_string, m_fret);
        break;
    case Qt::Key_Space:
        wantRing(true);
        activate(m_string, m_fret);
        break;
    default:
        QWidget::keyPressEvent(event);
        break;
    }
}

void NeckFocus::focusArrived()
{
    placeOverFocusCell();
    // After Qt has told screen readers that the neck has the focus, tell them which position.
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(this, &NeckFocus::announceFocusCell, Qt::QueuedConnection);
}

void NeckFocus::setFocusCell(int string, int fret)
{
    if (string < 0 || string >= neckStringCount || fret < 0 || fret >= neckFretCount
        || behindCapo(fret) || (string == m_string && fret == m_fret))
        return;
    m_string = string;
    m_fret = fret;
    placeOverFocusCell();
    announceFocusCell();
}

void NeckFocus::placeOverFocusCell()
{
    const TMusic *marker = m_markers[m_string][m_fret];
    // The marker's rectangle in panel coordinates, grown by the ring's width on every side.
    placeOver(QRect(marker->mapTo(parentWidget(), QPoint(0, 0)), marker->size())
                  .adjusted(-ringWidth, -ringWidth, ringWidth, ringWidth));
}

void NeckFocus::announceFocusCell()
{
    // Nothing is announced unless a screen reader is active and the neck has the keyboard focus.
    if (!QAccessible::isActive() || !hasFocus())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(cellIndex(m_string, m_fret));
    QAccessible::updateAccessibility(&event);
}

void NeckFocus::startReporting()
{
    // Called more than once, it keeps the first cache and its state.
    if (m_heard)
        return;
    m_heard = std::make_unique<Heard>();
    for (int index = 0; index < cellCount; ++index) {
        m_heard->names[index] = cellName(stringOfCell(index), fretOfCell(index));
        m_heard->descriptions[index] = cellDescription(stringOfCell(index), fretOfCell(index));
    }
}

void NeckFocus::markersChanged()
{
    // One report once the operation is over, however many markers it touched.
    if (!m_heard || m_reportPending || !QAccessible::isActive())
        return;
    m_reportPending = true;
    QMetaObject::invokeMethod(this, &NeckFocus::reportChanges, Qt::QueuedConnection);
}

void NeckFocus::reportChanges()
{
    // Cleared first, so a change made while reporting queues another report.
    m_reportPending = false;
    for (int index = 0; index < cellCount; ++index) {
        const int string = stringOfCell(index);
        const int fret = fretOfCell(index);
        const auto tell = [&](QString &heard, const QString &now, QAccessible::Event change) {
            if (heard == now)
                return;
            // The cache is updated even when no screen reader is active, so a later report does
            // not resend an old change.
            heard = now;
            if (!QAccessible::isActive())
                return;
            QAccessibleEvent event(this, change);
            event.setChild(index);
            QAccessible::updateAccessibility(&event);
        };
        tell(m_heard->names[index], cellName(string, fret), QAccessible::NameChanged);
        tell(m_heard->descriptions[index], cellDescription(string, fret),
            QAccessible::DescriptionChanged);
    }
}
