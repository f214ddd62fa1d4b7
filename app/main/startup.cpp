/*
 * Brings the program's shell up and down around the application's event loop: RunOrrelin makes the
 * application and the interface files, StartShell installs handlers and windows and posts 'new ',
 * and StopShell undoes this in reverse before the files go.
 */
#include "app/main/startup.h"

#include <exception>
#include <iostream>

#include "app/dialogs/open_documents.h"
#include "app/dialogs/options_window.h"
#include "app/main/app_event.h"
#include "app/main/dialog_windows.h"
#include "platform/application.h"
#include "platform/command_dispatcher.h"
#include "platform/cursor.h"
#include "platform/four_char_code.h"
#include "platform/interface_file.h"
#include "platform/open_documents.h"

const std::vector<std::string>& InterfaceWindowNames()
{
    static const std::vector<std::string> names = {"MainWindow", "Find",     "Hybridize", "Ligaro", "Info",
                                                   "Primer",     "Download", "Options",   "Export", "Annotate"};
    return names;
}

void StartShell(const InterfaceFile& nib)
{
    // Checked before anything is installed, so a missing window fails with nothing to undo.
    nib.check(InterfaceWindowNames());
    gMainNib = &nib;
    CommandDispatcher::instance().set_handler(HandleAppEvent);
    set_open_documents_handler(HandleOpenDocuments);
    CreateDialogWindows(nib);
    AttachOptionsSliders();
    show_arrow_cursor();
    CommandDispatcher::instance().post(four_char_code("new "), true);
}

void StopShell()
{
    DisposeDialogWindows();
    set_open_documents_handler(nullptr);
    CommandDispatcher::instance().set_handler(nullptr);
    // Cleared here because it points at the InterfaceFile local to RunOrrelin, which is destroyed
    // after StopShell returns.
    gMainNib = nullptr;
}

int RunOrrelin(int argc, char** argv, const std::string& interface_folder)
{
    try {
        Application application(argc, argv);
        InterfaceFile nib(interface_folder);
        StartShell(nib);
        const int status = application.run();
        StopShell();
        return status;
    } catch (const char* message) {
        std::cerr << "orrelin: " << message << std::endl;
    } catch (const std::exception& failure) {
        std::cerr << "orrelin: " << failure.what() << std::endl;
    } catch (...) {
        std::cerr << "orrelin: An unhandled error has occured" << std::endl;
    }
    return 1;
}
