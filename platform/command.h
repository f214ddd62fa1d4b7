#ifndef ORRELIN_PLATFORM_COMMAND_H
#define ORRELIN_PLATFORM_COMMAND_H

// A command as the shell receives it: its four-character ID and, when a menu
// item sent it, that item, whose check mark and enabling the shell may set.
// In the interface files a menu item (QAction) or a button sends a command
// through its string property "command" (e.g. "ffnd"); a pop-up menu
// (QComboBox) with that property sends it for the item the user settles on.

#include <cstdint>

#include <QAction>
#include <QPointer>

class MenuItem {
public:
    MenuItem() = default;
    explicit MenuItem(QAction* action) : action(action) {}

    explicit operator bool() const { return !action.isNull(); }

    // Each does nothing on no item (a command from a button).
    void set_checked(bool checked) const;
    void set_enabled(bool enabled) const;
    bool is_checked() const;
    bool is_enabled() const;

    // The item offset places below this one in its menu (above for a
    // negative offset), separators not counted; no item past either end.
    MenuItem neighbour(int offset) const;

private:
    QPointer<QAction> action;
};

struct Command {
    uint32_t id;
    MenuItem item;  // no item when a button or the program sent it
};

// What a handler of commands is asked: to carry a command out, or to say
// whether a menu item is enabled and checked (the menu is about to show).
enum class CommandEventKind { process, update_status };

#endif
