#ifndef ORRELIN_PLATFORM_WINDOW_H
#define ORRELIN_PLATFORM_WINDOW_H

// A window of the program, made from the interface files: a main window or
// one of the floating dialog windows that all main windows share. Controls
// are found by ControlID within the window.

#include <memory>
#include <string>

#include "platform/command.h"
#include "platform/control.h"
#include "platform/control_id.h"
#include "platform/list_view.h"
#include "platform/text_view.h"

class QWidget;

class Window {
public:
    // Takes the top-level widget over.
    explicit Window(QWidget* widget);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    QWidget* qt_widget() const { return widget; }

    std::string title() const;
    // The bytes of a title are read as UTF-8, or as Latin-1 when they are
    // not valid UTF-8.
    void set_title(const std::string& title) const;

    void show() const;  // without taking the focus from the window in front
    void select() const;  // shows it, brings it to the front and gives it the focus
    void hide() const;
    bool is_visible() const;

    Control control(ControlID id) const;
    TextView text_view(ControlID id) const;
    ListView list_view(ControlID id) const;

    // The item of the window's menus that sends the command; no item when
    // none does.
    MenuItem menu_item(uint32_t command) const;

protected:
    QWidget* widget;
};

// Makes a dialog window float: it stays out of the main windows' order, so
// the front main window stays in front while the user works in the dialog.
std::unique_ptr<Window> make_dialog_window(QWidget* widget);

#endif
