#include "app/dialogs/open_documents.h"

#include "app/main/main_window_data.h"
#include "io/file_type.h"
#include "platform/cursor.h"
#include "platform/services.h"
#include "platform/window_list.h"

namespace {

// Loads one file; false when it failed.
bool load_document(GenomePage& page, const std::string& path)
{
    show_wait_cursor();
    try {
        if (!page.load_file(path, guess_file_type(path))) {
            show_arrow_cursor();
            show_alert("Did not read any sequence data for this genome. Try downloading directly from the NCBI");
        }
    } catch (...) {
        show_arrow_cursor();
        return false;
    }
    show_arrow_cursor();
    return true;
}

} // namespace

void HandleOpenDocuments(const std::vector<std::string>& paths)
{
    MainWindow* window = front_main_window();
    if (!window)
        window = NewMainWindow();
    MainWindowData* record = GetMainWindowData(window);
    if (!record)
        return;
    bool failed = false;
    for (const std::string& path : paths)
        failed = !load_document(record->page, path) || failed;
    if (failed)
        show_alert("Errors were encountered while loading data");
    record->redraw();
}
