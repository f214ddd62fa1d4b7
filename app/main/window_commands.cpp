/*
 * Builds the commands that make and close main windows, put the scroll bars back to rest, and show
 * or hide the dialog windows. Dialog entries capture the global pointer itself by reference, so
 * each command acts on whatever window that pointer holds when the command runs.
 */
#include "app/main/command_table.h"

#include "app/main/dialog_windows.h"
#include "app/main/main_window_data.h"
#include "app/main/scroll_bars.h"
#include "platform/four_char_code.h"
#include "platform/handler_status.h"
#include "platform/window.h"

namespace {

CommandEntry show_dialog(uint32_t id, const std::unique_ptr<Window>& window)
{
    // Requires a window and returns 0 under Redraw::no; the pointer's address also goes into the
    // entry.
    return CommandEntry{id, Requires::window, Redraw::no, [&window](CommandContext&) {
                            window->select();
                            return 0;
                        },
                        &window};
}

CommandEntry hide_dialog(uint32_t id, const std::unique_ptr<Window>& window)
{
    return CommandEntry{id, Requires::window, Redraw::no, [&window](CommandContext&) {
                            window->hide();
                            return 0;
                        },
                        &window};
}

int new_window(CommandContext& context)
{
    NewMainWindow();
    // Marked handled here, unlike 'quit', whose status is left for the layer's default handling.
    context.status = handled;
    return 0;
}

int close_window(CommandContext& context)
{
    // The entry requires a front window, and that is the one closed.
    context.front->close();
    return 0;
}

} // namespace

std::vector<CommandEntry> WindowCommands()
{
    // Options, Annotate and Info have only hide entries here; the other dialogs come in show and
    // hide pairs.
    return {
        {four_char_code("new "), Requires::nothing, Redraw::no, new_window},
        // Passed on: the layer's default handling ends the event loop.
        {four_char_code("quit"), Requires::nothing, Redraw::no, [](CommandContext&) { return 0; }},
        {four_char_code("clos"), Requires::front, Redraw::no, close_window},
        {four_char_code("hscl"), Requires::front, Redraw::no,
         [](CommandContext& c) {
             // Resets only; no redraw follows under Redraw::no.
             ResetHorizontalScroll(*c.record);
             return 0;
         }},
        {four_char_code("vscl"), Requires::front, Redraw::no,
         [](CommandContext& c) {
             ResetVerticalScroll(*c.record);
             return 0;
         }},
        show_dialog(four_char_code("find"), gFindWindow),
        hide_dialog(four_char_code("fclo"), gFindWindow),
        show_dialog(four_char_code("hpcr"), gHybridizeWindow),
        hide_dialog(four_char_code("hclo"), gHybridizeWindow),
        show_dialog(four_char_code("hmol"), gLigaroWindow),
        hide_dialog(four_char_code("mclo"), gLigaroWindow),
        show_dialog(four_char_code("pkpr"), gPrimerWindow),
        hide_dialog(four_char_code("prcl"), gPrimerWindow),
        show_dialog(four_char_code("down"), gDownloadWindow),
        hide_dialog(four_char_code("dclo"), gDownloadWindow),
        show_dialog(four_char_code("expg"), gExportWindow),
        hide_dialog(four_char_code("excl"), gExportWindow),
        hide_dialog(four_char_code("oclo"), gOptionsWindow),
        hide_dialog(four_char_code("ancl"), gAnnotateWindow),
        hide_dialog(four_char_code("iclo"), gInfoWindow),
    };
}
