#ifndef ORRELIN_PLATFORM_WINDOW_LIST_H
#define ORRELIN_PLATFORM_WINDOW_LIST_H

// The main windows, front first. The layer keeps this order itself, from
// the windows' creation, activation and clicks, rather than asking the
// window manager: dialog windows never enter it, so the main window behind
// a dialog stays the front one while the user works in the dialog, and its
// menu shortcuts work there too.

#include <memory>
#include <vector>

class MainWindow;
class QWidget;

// Takes a new main window over and puts it in front.
MainWindow* add_main_window(std::unique_ptr<MainWindow> window);

// Puts a main window in front.
void bring_to_front(MainWindow* window);

// Removes a main window and deletes it once Qt is done with its events.
// The last one to go ends the event loop (unless Qt is told not to quit on
// the last window).
void remove_main_window(MainWindow* window);

// Closes every main window and ends the event loop with status 0. Qt's own
// quit would stop at the first window that does not accept its close
// event, which a main window never does: it closes itself.
void quit_application();

// The front main window; null when none is open.
MainWindow* front_main_window();
QWidget* front_main_widget();

std::vector<MainWindow*> main_windows();

// The main window a widget belongs to; null for a dialog's.
MainWindow* main_window_of(const QWidget* widget);

#endif
