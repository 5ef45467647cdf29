/*
 * Gives every TPanel widget an accessibility object whose children leave out decoration.
 * installAccessiblePanels registers the factory once, and Qt calls panelFactory when an assistive
 * tool asks about a widget. Each child query rebuilds the filtered list from the widget's current
 * children, so controls added or removed later show at once. Child indexes are positions in that
 * filtered list, not in children().
 */
#include "AccessiblePanel.h"

#include "Overlay.h"
#include "TPanel.h"
#include "TShape.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

class AccessiblePanel : public QAccessibleWidget
{
public:
    explicit AccessiblePanel(QWidget *panel)
        : QAccessibleWidget(panel)
    { }

    // Recomputed on each call, so the count always matches what child can return.
    int childCount() const override { return int(controls().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = controls();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        // A child that is not a widget, or that is decoration, is absent from the list and yields
        // -1.
        return int(controls().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    // The child controls, in the order Qt lists a widget's children, less the decoration.
    QList<QWidget *> controls() const
    {
        QList<QWidget *> shown;
        for (QObject *child : widget()->children()) {
            auto *control = qobject_cast<QWidget *>(child);
            // Top-level windows parented to the panel are left out along with decoration.
            if (control && !control->isWindow() && !isDecoration(control))
                shown.append(control);
        }
        return shown;
    }
};

QAccessibleInterface *panelFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TPanel") && object && object->isWidgetType())
        return new AccessiblePanel(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

bool isDecoration(const QWidget *control)
{
    if (qobject_cast<const TShape *>(control) || qobject_cast<const Overlay *>(control))
        return true;
    const auto *label = qobject_cast<const QLabel *>(control);
    // A label counts as decoration only with empty text and a picture; a label with both text and
    // a picture stays.
    return label && label->text().isEmpty() && !label->pixmap().isNull();
}

void installAccessiblePanels()
{
    // A local static is initialised once even with concurrent first callers, so the factory is
    // installed a single time however often this runs.
    static const bool installed = [] {
        QAccessible::installFactory(panelFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
