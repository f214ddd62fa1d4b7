/*
 * Translates Qt's mouse buttons, modifiers, keys and wheel angles into the shell's numbering. A
 * key goes by its physical place when the X11 platform supplies a scan code, and by Qt's key value
 * otherwise. Only the keys listed in key_code get a code of their own; every other key gives
 * key_code::other. Wheel steps keep a remainder between calls in a carry owned by the caller.
 */
#include "platform/input_events.h"

#include <QGuiApplication>
#include <QKeyEvent>

int button_number(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 3;
    // X1, X2 and all other buttons give 0.
    default: return 0;
    }
}

uint32_t modifier_bits(Qt::KeyboardModifiers modifiers)
{
    uint32_t bits = 0;
    // Only Ctrl and Shift are reported; Alt and Meta never reach the shell.
    if (modifiers & Qt::ControlModifier)
        bits |= command_key;
    if (modifiers & Qt::ShiftModifier)
        bits |= shift_key;
    return bits;
}

uint32_t key_code_of_x11(uint32_t keycode)
{
    // X11 keycodes are the kernel's evdev codes plus 8.
    switch (keycode) {
    case 42: return key_code::g;
    case 9: return key_code::escape;
    case 112: return key_code::page_up;
    case 117: return key_code::page_down;
    case 113: return key_code::left;
    case 114: return key_code::right;
    case 116: return key_code::down;
    case 111: return key_code::up;
    }
    // Keycode 10 gives digit[1] and 18 gives digit[9]; 19 is handled on its own because the row
    // ends with 0.
    if (keycode >= 10 && keycode <= 18)  // the digit row: 1 to 9, then 0
        return key_code::digit[keycode - 9];
    if (keycode == 19)
        return key_code::digit[0];
    return key_code::other;
}

uint32_t key_code_of_qt(int key, Qt::KeyboardModifiers modifiers)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return modifiers & Qt::KeypadModifier ? key_code::other : key_code::digit[key - Qt::Key_0];
    switch (key) {
    case Qt::Key_G: return key_code::g;
    case Qt::Key_Escape: return key_code::escape;
    case Qt::Key_PageUp: return key_code::page_up;
    case Qt::Key_PageDown: return key_code::page_down;
    case Qt::Key_Left: return key_code::left;
    case Qt::Key_Right: return key_code::right;
    case Qt::Key_Down: return key_code::down;
    case Qt::Key_Up: return key_code::up;
    }
    return key_code::other;
}

KeyEvent key_event_of(const QKeyEvent& event)
{
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    // A scan code of 0, as synthesised events have, falls back to the Qt key even on X11.
    const uint32_t code = x11 && event.nativeScanCode() != 0 ? key_code_of_x11(event.nativeScanCode())
                                                              : key_code_of_qt(event.key(), event.modifiers());
    return KeyEvent{code, modifier_bits(event.modifiers())};
}

int wheel_steps(int angle_y, int& carry)
{
    carry += angle_y;
    // Division truncates toward zero, so the carry keeps the sign of what is left: from carry 0,
    // angle 200 gives 1 step and carry 80, then angle -100 gives 0 steps and carry -20.
    const int steps = carry / 120;
    carry -= steps * 120;
    return steps;
}
