/*
 * Wraps a QListWidget through a QPointer, so every call does nothing or answers empty once the
 * widget is gone; row numbers start at 1 and map to Qt's 0-based items.
 */
#include "platform/list_view.h"

#include <QListWidget>

void ListView::set_rows(const std::vector<std::string>& rows) const
{
    if (!list)
        return;
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->clear();
    for (const std::string& text : rows)
        list->addItem(QString::fromLocal8Bit(text.data(), qsizetype(text.size())));
}

int ListView::row_count() const
{
    return list ? list->count() : 0;
}

std::string ListView::row(int number) const
{
    // Row 1 is item 0; for a number out of range Qt gives a null item, so the answer is an empty
    // string.
    QListWidgetItem* item = list ? list->item(number - 1) : nullptr;
    return item ? item->text().toLocal8Bit().toStdString() : std::string();
}

bool ListView::is_selected(int number) const
{
    QListWidgetItem* item = list ? list->item(number - 1) : nullptr;
    return item && item->isSelected();
}

void ListView::set_selected(int number, bool selected) const
{
    if (QListWidgetItem* item = list ? list->item(number - 1) : nullptr)
        item->setSelected(selected);
}
