/*
 * Connects a main window's scroll bars to its page: each live action hands the page's pan or zoom
 * operation a value taken from the bar and the bar's range, then returns clicked parts to
 * kScrollRest.
 */
#include "app/main/scroll_bars.h"

#include "app/main/main_window_data.h"

namespace {

// The value the page is given for the part of the bar in use.
int bar_value(const Control& bar, ControlPart part)
{
    switch (part) {
    // From rest at 50 the up arrow gives 49 and a page down gives 60; the thumb gives the bar's
    // own value.
    case ControlPart::up_arrow: return bar.value() - 1;
    case ControlPart::down_arrow: return bar.value() + 1;
    case ControlPart::page_up: return bar.value() - 10;
    case ControlPart::page_down: return bar.value() + 10;
    case ControlPart::thumb: break;
    }
    return bar.value();
}

typedef int (GenomePage::*BarOperation)(const int& value, const int& range);

void scroll_action(MainWindowData& record, const Control& bar, ControlPart part, BarOperation operation,
                   int32_t GenomePage::*last_value)
{
    GenomePage& page = record.current_page();
    (page.*operation)(bar_value(bar, part), bar.maximum() - bar.minimum());
    // The bar and the page's last value snap back only for clicks; a dragged thumb leaves both as
    // the operation and the user left them.
    if (part != ControlPart::thumb) {
        page.*last_value = kScrollRest;
        bar.set_value(kScrollRest);
    }
    record.redraw();
}

void reset(MainWindowData& record, ControlID id, int32_t GenomePage::*last_value)
{
    record.window.control(id).set_value(kScrollRest);
    record.page.*last_value = kScrollRest;
}

} // namespace

void HorizontalScrollAction(MainWindowData& record, const Control& bar, ControlPart part)
{
    scroll_action(record, bar, part, &GenomePage::pan_by_bar, &GenomePage::m_last_hbar);
}

void VerticalScrollAction(MainWindowData& record, const Control& bar, ControlPart part)
{
    scroll_action(record, bar, part, &GenomePage::zoom_by_bar, &GenomePage::m_last_vbar);
}

void ResetHorizontalScroll(MainWindowData& record)
{
    reset(record, kMainHScroll, &GenomePage::m_last_hbar);
}

void ResetVerticalScroll(MainWindowData& record)
{
    reset(record, kMainVScroll, &GenomePage::m_last_vbar);
}

void AttachScrollBarActions(MainWindow& window)
{
    // Each bar works on its own window's page, which is the front one while
    // the user holds the mouse in it.
    const Control horizontal = window.control(kMainHScroll);
    // A window lacking either bar throws before any action is attached.
    if (!horizontal)
        throw "main:ResizeGL: Unable to get horizontal scroll bar control";
    const Control vertical = window.control(kMainVScroll);
    if (!vertical)
        throw "main:ResizeGL: Unable to get vertical scroll bar control";
    horizontal.set_live_action([&window, horizontal](ControlPart part) {
        // The window is captured by reference and the bar by value; a window with no record
        // ignores the action.
        if (MainWindowData* record = GetMainWindowData(&window))
            HorizontalScrollAction(*record, horizontal, part);
    });
    vertical.set_live_action([&window, vertical](ControlPart part) {
        if (MainWindowData* record = GetMainWindowData(&window))
            VerticalScrollAction(*record, vertical, part);
    });
}
