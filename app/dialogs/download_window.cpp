/*
 * Runs an Entrez search from the Download window's key pop-up and text field, keeps the results in
 * gDownloadResults in the order of the list's rows, and downloads the selected rows into a page.
 * DownloadSearch empties both the list and the results before it searches, so the two never
 * disagree while a search runs or after it throws. DownloadLoad matches the selection against
 * those results and hands each chosen result to download. download reports its own failure, so the
 * loop goes on to the next result.
 */
#include "app/dialogs/download_window.h"

#include <algorithm>
#include <cstdint>
#include <list>

#include "app/dialogs/file_dialogs.h"
#include "app/dialogs/wait_cursor.h"
#include "app/dialogs/watched_work.h"
#include "app/main/dialog_windows.h"
#include "model/status_text.h"
#include "platform/entry_guard.h"
#include "platform/four_char_code.h"
#include "platform/services.h"
#include "platform/window.h"
#include "view/genome/genome_page.h"

std::vector<DownloadResult> gDownloadResults;

namespace {

const ControlID kDownloadKey{four_char_code("DOWN"), 1};
const ControlID kDownloadString{four_char_code("DOWN"), 2};

// The result each selected row names, in list order.
std::vector<DownloadResult> selected_results(const ListView& list)
{
    std::vector<DownloadResult> chosen;
    // List rows beyond the stored results are ignored; row n maps to element n - 1.
    const int rows = std::min<int>(list.row_count(), int(gDownloadResults.size()));
    for (int row = 1; row <= rows; ++row)
        if (list.is_selected(row))
            chosen.push_back(gDownloadResults[size_t(row - 1)]);
    return chosen;
}

// Downloads one result into the page; a failure is shown and the caller
// goes on with the next.
void download(GenomePage& page, const DownloadResult& result, bool save, const std::string& path)
{
    // The GI passes through uint32_t so that it prints unsigned: a stored -1 shows as 4294967295.
    const unsigned long gi = uint32_t(result.gi);
    status_text << "Downloading GI " << gi << " ..." << status_flush;
    bool loaded = true;
    // returned is false when the download threw and RunWatched reported it; loaded is false when
    // it returned but read no data, which gets its own alert.
    const bool returned = RunWatched(
        [&] { loaded = (save ? page.download_and_save_record(result.gi, path) : page.download_record(result.gi)) != 0; },
        unhandled_error_message, report_error_explanation);
    // The alert said why; the title must not go on saying it downloads.
    if (!returned)
        status_text << "Could not download GI " << gi << status_flush;
    if (returned && !loaded)
        show_alert("Did not read any sequence data for this genome. Try downloading directly from the NCBI");
}

} // namespace

std::string DownloadRowText(const DownloadResult& result)
{
    return "(" + std::to_string(uint32_t(result.gi)) + ") " + result.title;
}

void DownloadSearch(GenomePage* page)
{
    if (!page)
        return;
    const Window* window = gDownloadWindow.get();
    const Control field = window ? window->control(kDownloadString) : Control();
    if (!field)
        throw "main:DownloadSearch: Unable to get search string control";
    const std::string text = field.text();
    const Control key = window->control(kDownloadKey);
    if (!key)
        throw "main:DownloadSearch: Unable to get search key control";
    const int item = key.value();
    // Pop-up items 1 to 4 go to EntrezSearch as keys 0 to 3.
    if (item < 1 || item > 4)
        throw "Unknown download search key!";
    const ListView list = window->list_view(kDownloadList);
    if (!list)
        throw "main:DownloadSearch: Unable to get search results control";
    // Both are emptied before the search, so a search that throws leaves an empty list and no
    // stale results.
    list.set_rows({});
    gDownloadResults.clear();
    std::list<DownloadResult> found;
    {
        // The arrow is back before a failure reaches its alert.
        const WaitCursor wait;
        found = EntrezSearch(text, item - 1);
    }
    gDownloadResults.assign(found.begin(), found.end());
    std::vector<std::string> rows;
    rows.reserve(gDownloadResults.size());
    for (const DownloadResult& result : gDownloadResults)
        rows.push_back(DownloadRowText(result));
    list.set_rows(rows);
}

int DownloadLoad(GenomePage* page, bool save)
{
    if (!page)
        return 0;
    std::string path;
    // The file name is asked for before the selection is checked, so a cancel gives 0 and changes
    // nothing.
    if (save && !GetSaveFileName(path))
        return 0;
    const ListView list = gDownloadWindow ? gDownloadWindow->list_view(kDownloadList) : ListView();
    if (!list)
        throw "main:DownloadLoad: Unable to get search results control";
    const std::vector<DownloadResult> chosen = selected_results(list);
    // Saving needs exactly one selected row; a plain load with no row selected loads nothing and
    // still gives 1.
    if (save && chosen.size() != 1) {
        show_alert("Please select one and only one item to load and save");
        return 0;
    }
    for (const DownloadResult& result : chosen)
        download(*page, result, save, path);
    return 1;
}
