#ifndef ORRELIN_PLATFORM_LIST_VIEW_H
#define ORRELIN_PLATFORM_LIST_VIEW_H

// A list of text rows of which the user may select several (click,
// shift-click, control-click), like the Download window's results.

#include <string>
#include <vector>

#include <QPointer>

#include <QListWidget>

class ListView {
public:
    ListView() = default;
    explicit ListView(QListWidget* list) : list(list) {}

    explicit operator bool() const { return !list.isNull(); }
    QListWidget* qt_widget() const { return list; }

    // Replaces every row; rows are numbered from 1 in this order.
    void set_rows(const std::vector<std::string>& rows) const;
    int row_count() const;
    std::string row(int number) const;

    bool is_selected(int number) const;
    void set_selected(int number, bool selected) const;

private:
    QPointer<QListWidget> list;
};

#endif
