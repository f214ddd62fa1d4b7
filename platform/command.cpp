/*
 * Wraps a QAction held by QPointer, so every call first checks for a deleted or absent action and
 * then does nothing, returns false or gives no item.
 */
#include "platform/command.h"

#include <QAction>
#include <QMenu>

void MenuItem::set_checked(bool checked) const
{
    if (action) {
        // Made checkable first, since Qt ignores setChecked on a non-checkable action.
        action->setCheckable(true);
        action->setChecked(checked);
    }
}

void MenuItem::set_enabled(bool enabled) const
{
    if (action)
        action->setEnabled(enabled);
}

bool MenuItem::is_checked() const
{
    return action && action->isChecked();
}

bool MenuItem::is_enabled() const
{
    return action && action->isEnabled();
}

MenuItem MenuItem::neighbour(int offset) const
{
    if (!action)
        return MenuItem();
    for (QObject* owner : action->associatedObjects()) {
        QMenu* menu = qobject_cast<QMenu*>(owner);
        if (!menu)
            continue;
        QList<QAction*> items = menu->actions();
        // Separators are removed, so offsets count items only: offset 1 from the last item gives
        // no item.
        items.removeIf([](const QAction* item) { return item->isSeparator(); });
        const qsizetype at = items.indexOf(action) + offset;
        if (at >= 0 && at < items.size())
            return MenuItem(items[at]);
        return MenuItem();
    }
    return MenuItem();
}
