#ifndef ORRELIN_PLATFORM_INTERFACE_FILE_H
#define ORRELIN_PLATFORM_INTERFACE_FILE_H

// The interface files: one Qt Designer file a window ("MainWindow.ui",
// "Find.ui", ...), editable in Designer and loaded at run time. The
// program's own are compiled in under ":/ui"; tests may name another
// folder.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class MainWindow;
class MainWindowHandler;
class QWidget;
class Window;

class InterfaceFile {
public:
    explicit InterfaceFile(const std::string& folder = ":/ui");

    // Throws, naming the file, when one of the windows cannot be loaded:
    // start-up checks every window this way before it makes any.
    void check(const std::vector<std::string>& names) const;

    // A new top-level widget from "<name>.ui"; throws "Unable to load the
    // interface file <path>: <reason>" when the file is missing or broken.
    QWidget* load(const std::string& name) const;

    // A floating dialog window.
    std::unique_ptr<Window> create_dialog(const std::string& name) const;

    // A new main window from "MainWindow", in front of the others and
    // shown, with the handler that make_handler makes for it (before it is
    // shown, so the handler sees the window's first events); its menu items
    // and buttons are bound to the commands.
    MainWindow* create_main_window(
        const std::function<std::unique_ptr<MainWindowHandler>(MainWindow&)>& make_handler) const;

private:
    std::string folder;
};

#endif
