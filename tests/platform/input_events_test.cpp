/*
 * Checks the conversions from Qt input to the shell's terms: mouse buttons to numbers, modifiers
 * to bits, X11 keycodes and Qt keys to key codes, and wheel deltas to whole steps.
 */
#include <gtest/gtest.h>

#include "platform/input_events.h"

TEST(InputEvents, ButtonsAndModifiersInTheShellsTerms)
{
    const struct {
        Qt::MouseButton qt;
        int shell;
    } buttons[] = {{Qt::LeftButton, 1}, {Qt::RightButton, 2}, {Qt::MiddleButton, 3}, {Qt::BackButton, 0}};
    // Left, right and middle map to 1, 2 and 3; any other button, such as Back, gives 0.
    for (const auto& b : buttons)
        EXPECT_EQ(button_number(b.qt), b.shell) << b.qt;

    EXPECT_EQ(modifier_bits(Qt::NoModifier), 0u);
    EXPECT_EQ(modifier_bits(Qt::ControlModifier), command_key);
    EXPECT_EQ(modifier_bits(Qt::ShiftModifier), shift_key);
    // Only Control and Shift have shell bits; Alt, Meta and the keypad flag are dropped.
    EXPECT_EQ(modifier_bits(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier), command_key | shift_key);
    EXPECT_EQ(modifier_bits(Qt::MetaModifier | Qt::KeypadModifier), 0u);
}

// Physical keys as X servers number them, to the shell's codes.
TEST(InputEvents, PhysicalKeysByX11Keycode)
{
    const struct {
        uint32_t x11;
        uint32_t code;
    } keys[] = {
        {42, 5},                                   // G
        {19, 29}, {10, 18}, {11, 19}, {12, 20},    // 0, 1, 2, 3
        {13, 21}, {14, 23}, {15, 22}, {16, 26},    // 4, 5, 6, 7
        {17, 28}, {18, 25},                        // 8, 9
        {9, 53},                                   // Escape
        {112, 116}, {117, 121},                    // Page Up, Page Down
        {113, 123}, {114, 124}, {116, 125}, {111, 126},  // Left, Right, Down, Up
        {87, key_code::other},                     // keypad 1
        {41, key_code::other},                     // F
        {0, key_code::other},
    };
    // Keys outside the table, keycode 0 included, give key_code::other.
    for (const auto& k : keys)
        EXPECT_EQ(key_code_of_x11(k.x11), k.code) << k.x11;
}

TEST(InputEvents, QtKeysWhereNoPhysicalKeyIsKnown)
{
    EXPECT_EQ(key_code_of_qt(Qt::Key_G, Qt::ShiftModifier), key_code::g);
    EXPECT_EQ(key_code_of_qt(Qt::Key_7, Qt::NoModifier), key_code::digit[7]);
    // The keypad flag turns a digit into other, while Shift on a letter or arrow is ignored.
    EXPECT_EQ(key_code_of_qt(Qt::Key_7, Qt::KeypadModifier), key_code::other);
    EXPECT_EQ(key_code_of_qt(Qt::Key_Escape, Qt::NoModifier), key_code::escape);
    EXPECT_EQ(key_code_of_qt(Qt::Key_PageDown, Qt::NoModifier), key_code::page_down);
    EXPECT_EQ(key_code_of_qt(Qt::Key_Up, Qt::ShiftModifier), key_code::up);
    EXPECT_EQ(key_code_of_qt(Qt::Key_A, Qt::NoModifier), key_code::other);
}

TEST(InputEvents, WheelStepsAddUpFineTurns)
{
    // carry holds what is left below a step between calls: 40 and 40 leave 80, and 50 brings it to
    // 130, which is one step of 120 with 10 carried.
    int carry = 0;
    EXPECT_EQ(wheel_steps(120, carry), 1);
    EXPECT_EQ(wheel_steps(-240, carry), -2);
    EXPECT_EQ(wheel_steps(40, carry), 0);
    EXPECT_EQ(wheel_steps(40, carry), 0);
    EXPECT_EQ(wheel_steps(50, carry), 1);  // 130 in all
    EXPECT_EQ(carry, 10);
    EXPECT_EQ(wheel_steps(0, carry), 0);
}
