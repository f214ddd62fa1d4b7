#ifndef ORRELIN_PLATFORM_CONTROL_H
#define ORRELIN_PLATFORM_CONTROL_H

// One control of a window, found by its ControlID, read and written in the
// shell's terms whatever the widget:
//
//   widget                     value                       text
//   scroll bar, slider         its position                -
//   check box                  0 off, 1 on, 2 mixed        -
//   pop-up menu (combo box)    item number, from 1         the item's title
//   edit text (line edit)      -                           its text
//   static text (label)        -                           its text
//   text view                  -                           its whole text
//
// A Control that names no widget is false; reading it gives 0 or the empty
// text and writing it does nothing. Texts are bytes in the system encoding.

#include <functional>
#include <string>

#include <QPointer>
#include <QWidget>

// The part of a bar or slider the user is working: the arrows, the page
// areas on either side of the thumb, or the thumb itself.
enum class ControlPart { up_arrow, down_arrow, page_up, page_down, thumb };

struct Bounds {
    int left, top, width, height;
    bool operator==(const Bounds& o) const
    {
        return left == o.left && top == o.top && width == o.width && height == o.height;
    }
};

class Control {
public:
    Control() = default;
    explicit Control(QWidget* widget) : widget(widget) {}

    explicit operator bool() const { return !widget.isNull(); }
    QWidget* qt_widget() const { return widget; }

    int value() const;
    int minimum() const;
    int maximum() const;
    // Sets the value without running the control's live action or command.
    void set_value(int value) const;

    std::string text() const;
    void set_text(const std::string& text) const;

    void activate() const { set_active(true); }
    void deactivate() const { set_active(false); }
    void set_active(bool active) const;
    bool is_active() const;

    // Place and size in the window's content, in pixels.
    Bounds bounds() const;
    void set_bounds(const Bounds& b) const;

    // Calls action while the user works a scroll bar or a slider, with the
    // part in use. A scroll bar is a joystick: an arrow or page click leaves
    // its value where it was, for the action to read and reset; dragging the
    // thumb moves it. A slider has moved when the action runs.
    void set_live_action(std::function<void(ControlPart)> action) const;

private:
    QPointer<QWidget> widget;
};

#endif
