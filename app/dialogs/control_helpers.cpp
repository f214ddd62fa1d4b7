/*
 * Wraps the platform Window and Control calls in helpers keyed by ControlID. Each helper finds its
 * control through find_control, which turns a null window or a missing control into a thrown
 * message naming the helper, and then reads or writes the control's value or text.
 * SetStaticTextConrol takes the Control itself and reports a missing one by a return code instead
 * of a throw.
 */
#include "app/dialogs/control_helpers.h"

#include <charconv>
#include <cstdint>

#include <QWidget>

#include "model/ascii_text.h"
#include "platform/services.h"
#include "platform/window.h"

namespace {

[[noreturn]] void fail(const char* helper, const char* what)
{
    // The static string keeps the thrown pointer readable after the stack unwinds; each failure
    // overwrites the message of the one before.
    static std::string message;  // outlives the throw, as a message text must
    message = std::string("main:") + helper + ": " + what;
    throw message.c_str();
}

// The control, or the helper's failure naming what is missing.
Control find_control(const char* helper, const Window* window, ControlID id)
{
    if (!window)
        fail(helper, "NULL window reference");
    Control control = window->control(id);
    if (!control)
        fail(helper, "Unable to get control");
    return control;
}

} // namespace

bool CheckboxConrolToBool(const Window* window, ControlID id)
{
    return find_control("CheckboxConrolToBool", window, id).value() != 0;
}

float EditTextConrolToFloat(const Window* window, ControlID id)
{
    const std::string text = find_control("EditTextConrolToFloat", window, id).text();
    // atof would follow the user's locale, which Qt sets: a typed "0.05"
    // must read the same in every country.
    const char* p = text.data();
    const char* end = p + text.size();
    // from_chars takes neither blanks nor a leading '+', so both are skipped here first; " +0.05x"
    // reads 0.05, stopping at the x.
    while (p < end && is_space(*p))
        ++p;
    if (p < end && *p == '+')
        ++p;
    double value = 0;
    // Text that from_chars cannot start a number from, such as "" or "abc", gives 0.
    if (std::from_chars(p, end, value).ec != std::errc())
        return 0;
    return float(value);
}

int32_t EditTextConrolToInt(const Window* window, ControlID id)
{
    return read_typed_int32(find_control("EditTextConrolToInt", window, id).text());
}

std::string EditTextConrolToString(const Window* window, ControlID id)
{
    return find_control("EditTextConrolToString", window, id).text();
}

int16_t StringToEditTextConrol(const Window* window, ControlID id, const std::string& text)
{
    find_control("StringToEditTextConrol", window, id).set_text(text);
    return 0;
}

int16_t IntToEditTextConrol(const Window* window, ControlID id, int32_t value)
{
    find_control("IntToEditTextConrol", window, id).set_text(std::to_string(value));
    return 0;
}

int16_t SetStaticTextConrol(const Control& control, const std::string& text, bool redraw)
{
    if (!control)
        return -50;
    control.set_text(alert_text(text));
    if (redraw)
        control.qt_widget()->repaint();
    return 0;
}
