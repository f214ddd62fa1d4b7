#ifndef ORRELIN_TESTS_SUPPORT_GUI_HARNESS_H
#define ORRELIN_TESTS_SUPPORT_GUI_HARNESS_H

// Drives the program's real windows from tests. The application object is
// started once for the whole test program, with scripted modal services in
// place (tests/support/scripted_dialogs.h) and the interface files compiled
// in. It needs an X display: ctest runs the GUI test programs under
// tests/support/with_xvfb, and so can a developer (tests/CMakeLists.txt
// registers them that way); the OSMesa drawing tests need none.
//
//   Gui& gui = Gui::start();
//   gui.dialogs.clear();
//   MainWindow* w = gui.interface_file().create_main_window(
//       [](MainWindow& window) { return std::make_unique<MyHandler>(window); });
//   gui.wait_until([&] { return drawn > 0; });
//   gui.click(*w, 40, 30, Qt::RightButton);
//   gui.send_command("ffnd");
//   gui.press_button(*find_window, "fnxt");
//   QImage frame = gui.frame(*w);
//   EXPECT_EQ(gui.dialogs.alerts->messages().size(), 0u);
//
// Positions are pixels of the window's view from its top-left corner.

#include <functional>
#include <string>
#include <vector>

#include <QImage>
#include <Qt>

#include "platform/control_id.h"
#include "platform/interface_file.h"
#include "tests/support/scripted_dialogs.h"

class MainWindow;
class Window;

class Gui {
public:
    // The one application object of the test program, started on first use.
    static Gui& start();

    ScriptedDialogs dialogs;
    const InterfaceFile& interface_file() const { return ui; }

    // Runs the events waiting now, posted and deferred ones included.
    void process_events() const;
    // How long a test waits for what the program does before it fails.
    // Only a failing test ever waits that long, so it stays far above what
    // the sanitizer build needs on a busy two-core machine.
    static constexpr int patience_ms = 120000;

    // Runs events until done() holds; false when timeout_ms passed first.
    bool wait_until(const std::function<bool()>& done, int timeout_ms = patience_ms) const;

    // Sends a command now, as a menu item would (no item); its status.
    int send_command(const std::string& id) const;
    // Posts a command and runs the events.
    void post_command(const std::string& id, bool high_priority = false) const;
    // Clicks the window's button that sends the command; false when none.
    bool press_button(const Window& window, const std::string& command) const;
    // Picks an item of a pop-up menu as the user does (its command runs).
    void choose_item(const Window& window, ControlID popup, int item) const;
    // Triggers the front main window's menu item that sends the command;
    // false when none.
    bool choose_menu_item(const std::string& command) const;

    void press(MainWindow& w, Qt::MouseButton button, int x, int y, Qt::KeyboardModifiers m = {}) const;
    void release(MainWindow& w, Qt::MouseButton button, int x, int y, Qt::KeyboardModifiers m = {}) const;
    void click(MainWindow& w, int x, int y, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers m = {}) const;
    void double_click(MainWindow& w, int x, int y) const;
    // Moves the mouse, with the buttons held (a drag) or none.
    void move(MainWindow& w, int x, int y, Qt::MouseButtons held = {}) const;
    // Turns the wheel by angle (120 a notch; positive away from the user).
    void wheel(MainWindow& w, int x, int y, int angle) const;
    void key(MainWindow& w, Qt::Key key, Qt::KeyboardModifiers m = {}) const;
    // Drops files (as URLs) on the window.
    void drop_files(MainWindow& w, const std::vector<std::string>& paths) const;

    // A fresh frame of the window's view, as shown.
    QImage frame(MainWindow& w) const;

    // Closes every main window and runs the events that delete them.
    void close_main_windows() const;

private:
    Gui();
    InterfaceFile ui;
};

#endif
