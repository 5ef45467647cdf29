/*
 * Runs the focus ring over the chord diagrams. It keeps one focus position, moves it with Left and
 * Right in the order the panels are drawn on screen, turns left-button presses anywhere on a panel
 * into pressed signals, and keeps screen readers informed. Presses are caught by event filters
 * installed at construction on each panel and on every widget then inside it. Once startReporting
 * has taken a snapshot of the three texts, diagramsChanged queues one reportChanges, which sends a
 * NameChanged for each position whose text now differs from the snapshot.
 */
#include "ChordFocus.h"

#include "ChordAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <climits>

ChordFocus::ChordFocus(const std::array<QWidget *, chordPositionCount> &panels,
    std::function<QString(int position)> describe, QWidget *area)
    : FocusRing(area)
    , m_panels(panels)
    , m_describe(std::move(describe))
{
    setObjectName(QStringLiteral("chordFocus"));
    installChordAccessibility();
    for (QWidget *panel : m_panels) {
        // Filters go only on the panels and the children they have now; a widget added to a panel
        // later is not watched.
        panel->installEventFilter(this);
        const auto parts = panel->findChildren<QWidget *>();
        for (QWidget *part : parts)
            part->installEventFilter(this);
    }
    placeOverFocusPosition();
    // Raised so the ring is stacked above the panels it sits over.
    raise();
}

ChordFocus::~ChordFocus() = default;

bool ChordFocus::eventFilter(QObject *watched, QEvent *event)
{
    // The filter never consumes an event: every path ends in the base result, so the press still
    // reaches its widget.
    if (event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    const auto *press = static_cast<QMouseEvent *>(event);
    // A press a child passes on reaches the filter again at its panel with the same timestamp; the
    // timestamp check makes the second arrival do nothing.
    if (press->button() != Qt::LeftButton || press->timestamp() == m_lastPressTimestamp)
        return QWidget::eventFilter(watched, event);
    for (int position = 0; position < chordPositionCount; ++position) {
        const QWidget *panel = m_panels[std::size_t(position)];
        // For a watched object that is not a widget the cast gives null, and isAncestorOf is then
        // false.
        if (watched == panel || panel->isAncestorOf(qobject_cast<QWidget *>(watched))) {
            m_lastPressTimestamp = press->timestamp();
            Q_EMIT pressed(position);
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ChordFocus::setFocusPosition(int position)
{
    // Out-of-range or unchanged positions are ignored, so nothing moves and nothing is announced.
    if (position < 0 || position >= chordPositionCount || position == m_position)
        return;
    m_position = position;
    placeOverFocusPosition();
    announceFocusPosition();
}

// By where the diagrams are drawn, not by their numbers.
int ChordFocus::positionToward(int side) const
{
    const int from = m_panels[std::size_t(m_position)]->geometry().center().x();
    int nearest = m_position;
    int nearestDistance = INT_MAX;
    for (int position = 0; position < chordPositionCount; ++position) {
        // side is -1 for left and 1 for right, and only panels on that side give a positive
        // distance. With centres at 50, 160 and 270 and the ring on the middle one, Left gives
        // distances 110, 0 and -110, so position 0 wins; with no panel on that side the position
        // stays.
        const int distance
            = (m_panels[std::size_t(position)]->geometry().center().x() - from) * side;
        if (distance > 0 && distance < nearestDistance) {
            nearest = position;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void ChordFocus::keyPressEvent(QKeyEvent *event)
{
    // Only the keypad modifier is allowed; Shift+Left and the like go to FocusRing.
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (plain && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        wantRing(true);
        setFocusPosition(positionToward(event->key() == Qt::Key_Left ? -1 : 1));
        return;
    }
    FocusRing::keyPressEvent(event);
}

void ChordFocus::focusArrived()
{
    placeOverFocusPosition();
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(this, &ChordFocus::announceFocusPosition, Qt::QueuedConnection);
}

void ChordFocus::placeOverFocusPosition()
{
    const QWidget *panel = m_panels[std::size_t(m_position)];
    // The panel's origin is mapped into the ring's parent, the widget the ring is placed in.
    placeOver(QRect(panel->mapTo(parentWidget(), QPoint(0, 0)), panel->size()));
}

void ChordFocus::announceFocusPosition()
{
    if (!QAccessible::isActive() || !hasFocus())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    // The child index picks the position's element under the list interface.
    event.setChild(m_position);
    QAccessible::updateAccessibility(&event);
}

void ChordFocus::startReporting()
{
    // Only the first call takes the snapshot; until then m_heard is null and diagramsChanged
    // queues nothing.
    if (m_heard)
        return;
    m_heard = std::make_unique<std::array<QString, chordPositionCount>>();
    for (int position = 0; position < chordPositionCount; ++position)
        (*m_heard)[std::size_t(position)] = positionText(position);
}

void ChordFocus::diagramsChanged()
{
    // One report once the operation is over.
    if (!m_heard || m_reportPending || !QAccessible::isActive())
        return;
    // Several changes made before the event loop runs share this one queued report.
    m_reportPending = true;
    QMetaObject::invokeMethod(this, &ChordFocus::reportChanges, Qt::QueuedConnection);
}

void ChordFocus::reportChanges()
{
    // Cleared first, so a change made after this point queues another report.
    m_reportPending = false;
    for (int position = 0; position < chordPositionCount; ++position) {
        QString &heard = (*m_heard)[std::size_t(position)];
        const QString now = positionText(position);
        if (heard == now)
            continue;
        // The snapshot is updated even when no tool is listening any more, so later reports
        // compare against the latest text.
        heard = now;
        if (!QAccessible::isActive())
            continue;
        QAccessibleEvent event(this, QAccessible::NameChanged);
        event.setChild(position);
        QAccessible::updateAccessibility(&event);
    }
}
