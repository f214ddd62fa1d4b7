/*
 * Routes each mouse event of a main window to one of its page's gestures by kind and button, asks
 * for a redraw when the gesture returns nonzero, and reports every event handled. Moves and drags
 * also put CursorReadout into the window title.
 */
#include "app/main/input_routing.h"

#include "app/dialogs/report_text.h"
#include "app/main/main_window_data.h"
#include "platform/cursor.h"
#include "platform/handler_status.h"

namespace {

int primary_down(GenomePage& page, const MouseEvent& event)
{
    // The modifiers come before the click count: a command-click toggles
    // even as the second click of a double click.
    if (event.modifiers & command_key)
        return page.mouse_toggle_down(event.x, event.y);
    // Filled by the translate or info gesture; a shift-click that yields no text leaves the Info
    // window as it was.
    std::string text;
    if (event.modifiers & shift_key) {
        const int result = page.mouse_translate_down(event.x, event.y, text);
        if (!text.empty())
            ShowInfoText(text);
        return result;
    }
    // A single click selects; any other count shows information, with a fixed message when the
    // page gives none.
    if (event.click_count == 1)
        return page.mouse_select_down(event.x, event.y);
    const int result = page.mouse_info_down(event.x, event.y, text);
    ShowInfoText(text.empty() ? "No information to display" : text);
    return result;
}

int button_down(GenomePage& page, const MouseEvent& event)
{
    switch (event.button) {
    case 1: return primary_down(page, event);
    case 2: return page.mouse_zoom_down(event.x, event.y);
    case 3: return page.mouse_pan_down(event.x, event.y);
    }
    // Other buttons do nothing and ask for no redraw.
    return 0;
}

int button_up(GenomePage& page, const MouseEvent& event)
{
    switch (event.button) {
    case 1: return page.mouse_select_up(event.x, event.y);
    case 2: return page.mouse_zoom_up(event.x, event.y);
    case 3: return page.mouse_pan_up(event.x, event.y);
    }
    return 0;
}

} // namespace

int HandleMouseEvent(MainWindowData& record, const MouseEvent& event)
{
    show_arrow_cursor();
    GenomePage& page = record.current_page();
    int result = 0;
    switch (event.kind) {
    case MouseKind::down:
        result = button_down(page, event);
        break;
    case MouseKind::up:
        result = button_up(page, event);
        break;
    case MouseKind::wheel:
        // A zero delta is skipped, so the page never sees it.
        if (event.wheel_delta != 0)
            result = page.mouse_wheel(event.x, event.y, event.wheel_delta);
        break;
    case MouseKind::moved:
    case MouseKind::dragged:
        result = page.mouse_moved(event.x, event.y);
        record.window.set_title(CursorReadout(page));
        break;
    }
    if (result != 0)
        record.redraw();
    return handled;
}
