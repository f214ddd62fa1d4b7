/*
 * Loads a list of paths into one main window's page, each file under a wait cursor. The files that
 * throw are collected with their messages and shown together in one alert, and the window is
 * redrawn at the end. A file that loads but yields no sequence gets its own alert instead and is
 * not counted as refused.
 */
#include "app/dialogs/open_documents.h"

#include <optional>

#include "app/dialogs/refused_files.h"
#include "app/dialogs/wait_cursor.h"
#include "app/main/main_window_data.h"
#include "io/file_type.h"
#include "platform/services.h"
#include "platform/window_list.h"

namespace {

// Loads one file; why it failed, when it did.
std::optional<std::string> load_document(GenomePage& page, const std::string& path)
{
    bool usable = true;
    try {
        // The WaitCursor lives inside the try, so it is gone before either catch returns.
        const WaitCursor waiting;
        usable = page.load_file(path, guess_file_type(path)) != 0;
    } catch (const char* message) {
        return std::string(message);
    } catch (...) {
        return std::string("Unknown datafile loading error");
    }
    if (!usable)
        show_alert("Did not read any sequence data for this genome. Try downloading directly from the NCBI");
    return std::nullopt;
}

} // namespace

void HandleOpenDocuments(const std::vector<std::string>& paths)
{
    MainWindow* window = front_main_window();
    if (!window)
        window = NewMainWindow();
    MainWindowData* record = GetMainWindowData(window);
    // A window without record data loads nothing and shows no alert.
    if (!record)
        return;
    std::vector<RefusedFile> refused;
    for (const std::string& path : paths) {
        if (const std::optional<std::string> reason = load_document(record->page, path))
            refused.push_back(RefusedFile{path, *reason});
    }
    if (!refused.empty())
        show_alert("Errors were encountered while loading data", RefusedFilesText(refused));
    record->redraw();
}
