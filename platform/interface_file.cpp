/*
 * Loads Qt Designer interface files from a folder into widgets and wraps them as dialog windows or
 * main windows. The path is folder/name.ui, and a missing or unreadable file throws a C string
 * made by load_failure. check, create_dialog and create_main_window all go through load. A main
 * window goes to the window list, which owns it, before it is shown.
 */
#include "platform/interface_file.h"

#include <QFile>
#include <QUiLoader>
#include <QWidget>

#include "platform/command_dispatcher.h"
#include "platform/main_window.h"
#include "platform/window.h"
#include "platform/window_list.h"

namespace {

const char* load_failure(const std::string& path, const QString& reason)
{
    // The message lives in a static so that the returned pointer still points at it while the
    // exception travels; each failure overwrites the one before.
    static std::string message;
    message = "Unable to load the interface file " + path + ": " + reason.toStdString();
    return message.c_str();
}

}

InterfaceFile::InterfaceFile(const std::string& folder) : folder(folder) {}

void InterfaceFile::check(const std::vector<std::string>& names) const
{
    for (const std::string& name : names)
        delete load(name);
}

QWidget* InterfaceFile::load(const std::string& name) const
{
    const std::string path = folder + "/" + name + ".ui";
    QFile file(QString::fromStdString(path));
    if (!file.open(QFile::ReadOnly))
        throw load_failure(path, file.errorString());
    QUiLoader loader;
    QWidget* widget = loader.load(&file);
    if (!widget)
        throw load_failure(path, loader.errorString());
    return widget;
}

std::unique_ptr<Window> InterfaceFile::create_dialog(const std::string& name) const
{
    std::unique_ptr<Window> window = make_dialog_window(load(name));
    CommandDispatcher::instance().bind(window->qt_widget());
    return window;
}

MainWindow* InterfaceFile::create_main_window(
    const std::function<std::unique_ptr<MainWindowHandler>(MainWindow&)>& make_handler) const
{
    QWidget* widget = load("MainWindow");
    std::unique_ptr<MainWindow> window;
    try {
        window = std::make_unique<MainWindow>(widget);
    } catch (...) {
        delete widget;
        throw;
    }
    // If make_handler throws, the unique_ptr still holds the window and deletes it, with its
    // widget, as the exception leaves.
    window->set_handler(make_handler(*window));
    MainWindow* added = add_main_window(std::move(window));
    added->qt_widget()->show();
    return added;
}
