/*
 * Exposes the chord diagrams to assistive tools as a list with one child element per diagram
 * position. A factory, installed once, hands out a ChordPositions interface for a ChordFocus
 * object; that interface registers a ChordPosition child the first time each position is asked for
 * and keeps its id, so the same child is returned each time after. Each child asks the ChordFocus
 * for its name, rectangle and state at call time, through a guarded pointer, so it answers empty
 * once the widget is gone. Building the list interface also calls startReporting, which begins the
 * name-change reports that ChordFocus sends.
 */
#include "ChordAccessible.h"

#include "AccessiblePanel.h"
#include "ChordFocus.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <array>

namespace {

// One diagram.
class ChordPosition : public QAccessibleInterface
{
public:
    // Keeps only the position index; everything it reports is asked of the diagrams when a tool
    // asks.
    ChordPosition(ChordFocus *diagrams, int position)
        : m_diagrams(diagrams)
        , m_position(position)
    { }

    bool isValid() const override { return !m_diagrams.isNull(); }
    // The element has no QObject of its own.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        // The window is that of the focus widget's top-level window.
        return m_diagrams ? m_diagrams->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        // The parent is whatever interface the factory made for the focus widget, the
        // ChordPositions list.
        return m_diagrams ? QAccessible::queryAccessibleInterface(m_diagrams) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text kind) const override
    {
        // Only the Name text is given; every other kind of text is empty.
        if (!m_diagrams || kind != QAccessible::Name)
            return {};
        return m_diagrams->positionText(m_position);
    }
    void setText(QAccessible::Text, const QString &) override { }

    QRect rect() const override
    {
        if (!m_diagrams)
            return {};
        // Screen coordinates: the panel's top-left corner mapped to global, with the panel's own
        // size.
        const QWidget *panel = m_diagrams->panel(m_position);
        return QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // Always focusable; focused only while the diagrams widget holds keyboard focus and its
        // ring is on this position.
        state.focusable = true;
        if (m_diagrams) {
            state.invisible = !m_diagrams->isVisible();
            state.focused = m_diagrams->hasFocus() && m_diagrams->focusPosition() == m_position;
        }
        return state;
    }

private:
    QPointer<ChordFocus> m_diagrams;
    int m_position;
};

class ChordPositions : public QAccessibleWidget
{
public:
    explicit ChordPositions(ChordFocus *diagrams)
        : QAccessibleWidget(diagrams, QAccessible::List, QStringLiteral("Chord diagrams"))
    {
        // From here on the focus widget compares each position's text against what it held at this
        // moment.
        diagrams->startReporting();
    }

    ~ChordPositions() override
    {
        for (QAccessible::Id id : m_positions) {
            // An id of 0 means that position was never asked for, so nothing was registered for
            // it.
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    // The three diagrams, not the widget that draws the focus ring.
    QRect rect() const override
    {
        // Starting from an empty QRect, |= yields the union of the three panel rectangles.
        QRect area;
        for (int index = 0; index < chordPositionCount; ++index)
            area |= position(index)->rect();
        return area;
    }

    int childCount() const override { return chordPositionCount; }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= chordPositionCount)
            return nullptr;
        return position(index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        // A child made elsewhere, or not yet registered, matches no stored id and gives -1.
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
        for (int index = 0; index < chordPositionCount; ++index) {
            if (m_positions[std::size_t(index)] == id)
                return index;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // x and y are screen coordinates, as the children's rectangles are.
        for (int index = 0; index < chordPositionCount; ++index) {
            if (position(index)->rect().contains(x, y))
                return position(index);
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        if (!diagrams()->hasFocus())
            return nullptr;
        return position(diagrams()->focusPosition());
    }

private:
    // widget() is the ChordFocus passed to the constructor.
    ChordFocus *diagrams() const { return static_cast<ChordFocus *>(widget()); }

    // Made the first time they are asked for, then kept until the diagrams go.
    QAccessibleInterface *position(int index) const
    {
        // A reference into the mutable array, so a const lookup can still register the child and
        // store its id.
        QAccessible::Id &id = m_positions[std::size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new ChordPosition(diagrams(), index));
        return QAccessible::accessibleInterface(id);
    }

    mutable std::array<QAccessible::Id, chordPositionCount> m_positions {};
};

QAccessibleInterface *chordFactory(const QString &className, QObject *object)
{
    // Only an exact class-name match is served; returning null for anything else lets Qt try its
    // other factories.
    if (className == QLatin1String("ChordFocus"))
        return new ChordPositions(static_cast<ChordFocus *>(object));
    return nullptr;
}

} // namespace

void installChordAccessibility()
{
    // The static local runs the lambda once only, so each ChordFocus constructor may call this and
    // only the first call installs anything; the panel factories go in before the chord one.
    static const bool installed = [] {
        installAccessiblePanels();
        QAccessible::installFactory(chordFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
