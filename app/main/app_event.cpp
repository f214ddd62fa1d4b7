/*
 * Routes every command. Menu update queries go to update_menu_item. Other commands are looked up
 * in the command table, checked against their needs and run inside guarded, then followed by a
 * redraw when the entry's Redraw rule accepts the result. The context carries the front window,
 * its record and the status, which stays not handled unless the operation sets it; that status is
 * the handler's answer.
 */
#include "app/main/app_event.h"

#include "app/main/command_table.h"
#include "app/main/main_window_data.h"
#include "platform/entry_guard.h"
#include "platform/four_char_code.h"
#include "platform/window_list.h"

// Starts null.
const InterfaceFile* gMainNib = nullptr;

namespace {

bool needs_met(const CommandEntry& entry, const CommandContext& context)
{
    switch (entry.needs) {
    case Requires::nothing: return true;
    case Requires::front:
    case Requires::record:
    // front, record and page all come down to having a record, which every main window holds.
    case Requires::page: return context.record != nullptr;
    // Tests the dialog window the entry points to.
    case Requires::window: return *entry.window != nullptr;
    }
    return false;
}

bool redraws(Redraw redraw, int result)
{
    switch (redraw) {
    case Redraw::no: return false;
    case Redraw::always: return true;
    case Redraw::nonzero: return result != 0;
    // Results such as 2 or -1 redraw under nonzero but not under one.
    case Redraw::one: return result == 1;
    }
    return false;
}

// Three items of the window menu need a main window; 'info' and 'gogo'
// then stand disabled and checked.
int update_menu_item(const Command& command, bool main_window_open)
{
    const uint32_t id = command.id;
    const bool marked = id == four_char_code("info") || id == four_char_code("gogo");
    if (id == four_char_code("clos") || marked) {
        command.item.set_enabled(main_window_open);
        if (marked && !main_window_open)
            command.item.set_checked(true);
    }
    // Every update query is answered as handled, whichever item it names.
    return handled;
}

} // namespace

int HandleAppEvent(CommandEventKind kind, const Command& command)
{
    MainWindow* front = front_main_window();
    if (kind == CommandEventKind::update_status)
        return update_menu_item(command, front != nullptr);
    const CommandEntry* entry = FindCommand(command.id);
    if (!entry)
        return not_handled;
    CommandContext context{command, front, GetMainWindowData(front), not_handled};
    if (!needs_met(*entry, context))
        return not_handled;
    guarded([&] {
        const int result = entry->operation(context);
        // record is checked again because a command needing nothing, or only a dialog window, can
        // run with no main window open.
        if (redraws(entry->redraw, result) && context.record)
            context.record->redraw();
    });
    // A failure caught by guarded leaves status as the operation left it.
    return context.status;
}
