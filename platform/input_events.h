#ifndef ORRELIN_PLATFORM_INPUT_EVENTS_H
#define ORRELIN_PLATFORM_INPUT_EVENTS_H

// Mouse and keys in the shell's terms, translated once, here, from Qt's:
// buttons primary (left), secondary (right) and tertiary (middle); the
// command modifier (Ctrl) and Shift; click counts; wheel steps, positive
// when the wheel turns away from the user; and keys by their physical
// place, under the codes of the shell's key table.

#include <cstdint>

#include <Qt>

class QKeyEvent;

enum class MouseKind { down, up, moved, dragged, wheel };

// Modifier bits.
constexpr uint32_t command_key = 0x100;
constexpr uint32_t shift_key = 0x200;

struct MouseEvent {
    MouseKind kind;
    int button;            // 1 primary, 2 secondary, 3 tertiary; 0 for other buttons and moves
    int x, y;              // pixels in the view, from its top-left corner, y downward
    uint32_t modifiers;    // command_key, shift_key
    int click_count;       // 1 for a single click, 2 for a double click, ...
    int wheel_delta;       // wheel steps
};

// Codes of the keys the shell acts on.
namespace key_code {
constexpr uint32_t g = 5;
constexpr uint32_t digit[10] = {29, 18, 19, 20, 21, 23, 22, 26, 28, 25};  // 0 to 9, main keyboard
constexpr uint32_t escape = 53;
constexpr uint32_t page_up = 116;
constexpr uint32_t page_down = 121;
constexpr uint32_t left = 123;
constexpr uint32_t right = 124;
constexpr uint32_t down = 125;
constexpr uint32_t up = 126;
constexpr uint32_t other = 0xffff;  // a key the shell has no use for
}

struct KeyEvent {
    uint32_t code;       // key_code::...
    uint32_t modifiers;  // command_key, shift_key
};

int button_number(Qt::MouseButton button);
uint32_t modifier_bits(Qt::KeyboardModifiers modifiers);

// The code of the physical key with this X11 keycode (evdev numbering,
// as X servers on Linux give it); key_code::other for the rest.
uint32_t key_code_of_x11(uint32_t keycode);

// The code of a Qt key where no physical keycode is known (synthesised
// events); the digits of the numeric keypad are not the digit keys.
uint32_t key_code_of_qt(int key, Qt::KeyboardModifiers modifiers);

KeyEvent key_event_of(const QKeyEvent& event);

// Wheel steps from Qt's angle (in eighths of a degree, 120 a notch). Fine
// steps of a touchpad add up in carry until they make a notch.
int wheel_steps(int angle_y, int& carry);

#endif
