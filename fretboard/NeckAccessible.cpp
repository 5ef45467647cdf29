/*
 * Presents the neck to accessibility tools as a table. neckFactory makes a NeckTable for each
 * NeckFocus object, and the table exposes one NeckCell per string and fret: the row is the string,
 * the column is the fret, and the index is row × neckFretCount + column. Cells are made only when
 * asked for, registered with QAccessible, and their ids kept in m_cells until the table's
 * destructor removes them. Each cell holds a QPointer to the NeckFocus, so once the neck is gone
 * it reports invalid and empty. Names, focus and actions all go through NeckFocus: cellName,
 * setFocusCell and activate.
 */
#include "NeckAccessible.h"

#include "AccessiblePanel.h"
#include "Music.h"
#include "NeckFocus.h"
#include "NeckText.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <array>

namespace {

// One cell per string and fret, the open position included.
constexpr int cellCount = neckStringCount * neckFretCount;

// One position of the neck.
class NeckCell : public QAccessibleInterface,
                 public QAccessibleTableCellInterface,
                 public QAccessibleActionInterface
{
public:
    NeckCell(NeckFocus *neck, int index)
        : m_neck(neck)
        , m_index(index)
    { }

    // The QPointer turns null when the NeckFocus is destroyed, which makes the cell invalid.
    bool isValid() const override { return !m_neck.isNull(); }
    // A cell has no QObject of its own; it lives only as this interface.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_neck ? m_neck->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_neck ? QAccessible::queryAccessibleInterface(m_neck) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text kind) const override
    {
        if (!m_neck)
            return {};
        switch (kind) {
        case QAccessible::Name:
            return m_neck->cellName(string(), fret());
        case QAccessible::Description:
            return m_neck->cellDescription(string(), fret());
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override { }

    QRect rect() const override
    {
        if (!m_neck)
            return {};
        const TMusic *marker = m_neck->marker(string(), fret());
        // The marker's place on the screen, the coordinates accessibility tools expect.
        return QRect(marker->mapToGlobal(QPoint(0, 0)), marker->size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        if (m_neck) {
            state.invisible = !m_neck->isVisible();
            // Only one cell is focused, and only while the neck widget has keyboard focus.
            state.focused = m_neck->hasFocus() && m_neck->focusString() == string()
                && m_neck->focusFret() == fret();
        }
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    // Worked out from the index, neckFretCount cells to a row: with 23 frets a row, index 25 is
    // row 1, column 2.
    int columnIndex() const override { return m_index % neckFretCount; }
    int rowIndex() const override { return m_index / neckFretCount; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    // Pressing a position does what a double-click on it does.
    QStringList actionNames() const override { return { pressAction(), setFocusAction() }; }
    void doAction(const QString &action) override
    {
        if (!m_neck)
            return;
        // Both actions move the focus cell and the keyboard focus to this position; only the press
        // action then activates it.
        m_neck->setFocusCell(string(), fret());
        m_neck->setFocus(Qt::OtherFocusReason);
        if (action == pressAction())
            m_neck->activate(string(), fret());
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        // Return is the key advertised for pressing.
        if (action == pressAction())
            return { QStringLiteral("Return") };
        return {};
    }

private:
    int string() const { return NeckFocus::stringOfCell(m_index); }
    int fret() const { return NeckFocus::fretOfCell(m_index); }

    QPointer<NeckFocus> m_neck;
    int m_index;
};

class NeckTable : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit NeckTable(NeckFocus *neck)
        : QAccessibleWidget(neck, QAccessible::Table, QStringLiteral("Neck"))
    {
        neck->startReporting();
    }

    ~NeckTable() override
    {
        // An id of 0 marks a cell that was never made, so there is nothing to remove.
        for (QAccessible::Id id : m_cells) {
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description)
            return QStringLiteral("The arrow keys move over the positions, Home and End go to "
                                  "the ends of a string, Enter shows the selected scale in the "
                                  "key of the position.");
        return QAccessibleWidget::text(kind);
    }

    // The markers' area, not the small widget that draws the focus ring.
    QRect rect() const override
    {
        // Starts empty; uniting with each marker's screen rectangle gives the box around all of
        // them.
        QRect area;
        for (int string = 0; string < neckStringCount; ++string) {
            for (int fret = 0; fret < neckFretCount; ++fret) {
                const TMusic *marker = neck()->marker(string, fret);
                area |= QRect(marker->mapToGlobal(QPoint(0, 0)), marker->size());
            }
        }
        return area;
    }

    int childCount() const override { return cellCount; }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= cellCount)
            return nullptr;
        return cell(index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        // The cast is needed because uniqueId takes a non-const interface; the search then matches
        // it against the stored ids.
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
        for (int index = 0; index < cellCount; ++index) {
            if (m_cells[std::size_t(index)] == id)
                return index;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int index = 0; index < cellCount; ++index) {
            // Scanning makes every cell it passes, up to the one under the point.
            if (cell(index)->rect().contains(x, y))
                return cell(index);
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // No cell counts as focused while the neck lacks keyboard focus.
        if (!neck()->hasFocus())
            return nullptr;
        return cell(NeckFocus::cellIndex(neck()->focusString(), neck()->focusFret()));
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        // Out-of-range rows or columns give no cell instead of reading past the array.
        if (row < 0 || row >= neckStringCount || column < 0 || column >= neckFretCount)
            return nullptr;
        return cell(row * neckFretCount + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return neckFretName(column); }
    QString rowDescription(int row) const override { return neckRowName(row); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return neckFretCount; }
    int rowCount() const override { return neckStringCount; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override { }

private:
    // The widget given to the constructor, always a NeckFocus.
    NeckFocus *neck() const { return static_cast<NeckFocus *>(widget()); }

    // Made the first time they are asked for, then kept until the neck goes.
    QAccessibleInterface *cell(int index) const
    {
        QAccessible::Id &id = m_cells[std::size_t(index)];
        // 0 means not made yet: the cell is made and registered once, then found again by its id.
        if (!id)
            id = QAccessible::registerAccessibleInterface(new NeckCell(neck(), index));
        return QAccessible::accessibleInterface(id);
    }

    // Mutable so const accessors such as child() can make cells the first time they are asked for.
    mutable std::array<QAccessible::Id, cellCount> m_cells {};
};

QAccessibleInterface *neckFactory(const QString &className, QObject *object)
{
    // Matched by class name, so every other object gets nullptr and is left to other factories.
    if (className == QLatin1String("NeckFocus"))
        return new NeckTable(static_cast<NeckFocus *>(object));
    return nullptr;
}

} // namespace

void installNeckAccessibility()
{
    // The lambda runs only on the first call, installing the panels' factories before the neck's.
    static const bool installed = [] {
        installAccessiblePanels();
        QAccessible::installFactory(neckFactory);
        return true;
    }();
    // Only silences the unused-variable warning.
    Q_UNUSED(installed);
}
