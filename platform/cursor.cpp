/*
 * Keeps at most one override cursor from these calls: the wait cursor replaces an existing
 * override rather than stacking, and the arrow removes every override, including ones set
 * elsewhere.
 */
#include "platform/cursor.h"

#include <QApplication>
#include <QCursor>

void show_wait_cursor()
{
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void show_arrow_cursor()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

bool wait_cursor_shown()
{
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}
