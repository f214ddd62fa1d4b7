/*
 * Implements the open, plot and import commands: each gathers the chosen paths through GetFiles
 * and hands them to the page one by one. They differ on failure. OpenFiles stops at the first file
 * that throws, OpenFilesGenomePlot reports the failure and goes on, and ImportAnnotations catches
 * nothing, so a throw leaves the function.
 */
#include "app/dialogs/open_files.h"

#include <string>
#include <vector>

#include "app/dialogs/file_dialogs.h"
#include "app/dialogs/watched_work.h"
#include "app/main/main_window_data.h"
#include "io/file_type.h"
#include "platform/entry_guard.h"
#include "platform/services.h"
#include "view/genome/genome_page.h"
#include "view/plots/user_plot_file.h"

namespace {

const char* const NO_SEQUENCE_READ =
    "Did not read any sequence data for this genome. Try downloading directly from the NCBI";

// Loads one file; false when it threw (after the alert): the loading stops.
bool open_file(GenomePage& page, const std::string& path)
{
    bool loaded = true;
    // returned is false when load_file threw, after RunWatched reported it with its explanation;
    // loaded is false when load_file returned 0.
    const bool returned = RunWatched([&] { loaded = page.load_file(path, guess_file_type(path)) != 0; },
                                     "Unhandled error opening file", report_error_explanation);
    if (returned && !loaded)
        show_alert(NO_SEQUENCE_READ);
    return returned;
}

} // namespace

int OpenFiles(MainWindowData* record)
{
    if (!record)
        return 0;
    std::vector<std::string> paths;
    GetFiles(paths);
    for (const std::string& path : paths)
        if (!open_file(record->page, path))
            break;
    // 1 also after the loop stopped at a failing file.
    return 1;
}

int OpenFilesGenomePlot(MainWindowData* record)
{
    if (!record)
        return 0;
    std::vector<std::string> paths;
    GetFiles(paths);
    // A file that fails is shown, and the next one is still read.
    for (const std::string& path : paths)
        RunWatched([&] { load_genome_plot(record->page, path); }, "Unable to read genome plot");
    return 1;
}

int ImportAnnotations(MainWindowData* record)
{
    if (!record || record->page.visible_rows() == 0) {
        show_alert("Please open a genome before importing additional annotations");
        return 0;
    }
    std::vector<std::string> paths;
    GetFiles(paths);
    for (const std::string& path : paths)
        record->page.import_annotation(path, -1);
    return 1;
}
