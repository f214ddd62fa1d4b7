/*
 * Turns a key of a main window into one of its page's operations, and asks for a redraw only when
 * that operation returns nonzero; every key is reported handled, known or not.
 */
#include "app/main/input_routing.h"

#include <algorithm>
#include <iterator>

#include "app/main/main_window_data.h"
#include "platform/handler_status.h"

namespace {

// The digit a key types, or -1 for another key.
int digit_of(uint32_t code)
{
    // The index of the matching entry in key_code::digit is the digit, so a code equal to the
    // fourth entry gives 3.
    const uint32_t* at = std::find(std::begin(key_code::digit), std::end(key_code::digit), code);
    return at == std::end(key_code::digit) ? -1 : int(at - std::begin(key_code::digit));
}

// The page's operation of a key; its result says whether to redraw.
int act_on_key(GenomePage& page, const KeyEvent& event)
{
    const bool shift = (event.modifiers & shift_key) != 0;
    switch (event.code) {
    case key_code::g:
        if (!shift)
            return 0;
        page.go_to(-1);
        page.m_typed_number = -1;
        return 1;
    case key_code::escape: {
        const int result = page.clear_selection(1);
        page.m_typed_number = -1;
        return result;
    }
    case key_code::page_up: return page.scroll_up();
    case key_code::page_down: return page.scroll_down();
    case key_code::left: return page.shift_left();
    case key_code::right: return page.shift_right();
    case key_code::up: return shift ? page.shift_up() : page.zoom_in();
    case key_code::down: return shift ? page.shift_down() : page.zoom_out();
    }
    // Only keys the switch passed over reach this point; a digit goes to type_digit but asks for
    // no redraw.
    const int digit = digit_of(event.code);
    if (digit >= 0)
        page.type_digit(digit);
    return 0;
}

} // namespace

int HandleKeyEvent(MainWindowData& record, const KeyEvent& event)
{
    if (act_on_key(record.current_page(), event) != 0)
        record.redraw();
    return handled;
}
