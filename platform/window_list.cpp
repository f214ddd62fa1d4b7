#include "platform/window_list.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include "platform/command_dispatcher.h"
#include "platform/main_window.h"

namespace {

std::vector<MainWindow*>& windows()
{
    static std::vector<MainWindow*> list;  // front first; each owned here
    return list;
}

// The menus of the front main window answer their shortcuts wherever the
// focus is, a dialog included; those of the others only in their own
// window, so that no key is claimed twice.
void shortcuts_follow_front()
{
    for (MainWindow* w : windows()) {
        const Qt::ShortcutContext context = w == windows().front() ? Qt::ApplicationShortcut : Qt::WindowShortcut;
        for (QAction* action : w->qt_widget()->findChildren<QAction*>())
            action->setShortcutContext(context);
    }
}

// The menus and their shortcuts follow a change of the front main window.
void front_changed()
{
    shortcuts_follow_front();
    CommandDispatcher::instance().update_all();
}

}

MainWindow* add_main_window(std::unique_ptr<MainWindow> window)
{
    MainWindow* added = window.release();
    windows().insert(windows().begin(), added);
    front_changed();
    return added;
}

void bring_to_front(MainWindow* window)
{
    auto& list = windows();
    auto at = std::find(list.begin(), list.end(), window);
    if (at == list.end() || at == list.begin())
        return;
    std::rotate(list.begin(), at, at + 1);
    front_changed();
}

void remove_main_window(MainWindow* window)
{
    auto& list = windows();
    auto at = std::find(list.begin(), list.end(), window);
    if (at == list.end())
        return;
    list.erase(at);
    window->qt_widget()->hide();
    // The window may be inside one of its own event handlers: it goes once
    // the event loop is back.
    QMetaObject::invokeMethod(qApp, [window] { delete window; }, Qt::QueuedConnection);
    front_changed();
    // The main windows hold the menus: without one nothing could be done
    // but the program would go on running.
    if (list.empty() && QGuiApplication::quitOnLastWindowClosed())
        QCoreApplication::quit();
}

void quit_application()
{
    for (MainWindow* w : main_windows())
        w->close();
    // Queued behind the windows' deletion.
    QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

MainWindow* front_main_window()
{
    return windows().empty() ? nullptr : windows().front();
}

QWidget* front_main_widget()
{
    MainWindow* front = front_main_window();
    return front ? front->qt_widget() : nullptr;
}

std::vector<MainWindow*> main_windows()
{
    return windows();
}

MainWindow* main_window_of(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    const QWidget* top = widget->window();
    for (MainWindow* w : windows())
        if (w->qt_widget() == top)
            return w;
    return nullptr;
}
