#ifndef ORRELIN_APP_DIALOGS_DOWNLOAD_WINDOW_H
#define ORRELIN_APP_DIALOGS_DOWNLOAD_WINDOW_H

// The Download window: an Entrez search whose results fill the window's
// list, and the download of the chosen results into the front main
// window's page. Row n of the list (from 1) shows element n - 1 of
// gDownloadResults; the list is emptied before the results are replaced,
// so a selected row always names the record it shows.

#include <string>
#include <vector>

#include "io/entrez_search.h"

class GenomePage;

// The results of the last search, shared by all main windows.
extern std::vector<DownloadResult> gDownloadResults;

// "(" GI ") " title, the GI unsigned.
std::string DownloadRowText(const DownloadResult& result);

// Searches with the window's key and text behind the watch cursor and shows
// what was found; does nothing without a page. A search that fails throws
// its message and leaves the list empty.
void DownloadSearch(GenomePage* page);

// Loads the selected results into the page, or, with save, downloads the
// one selected result, saves it under a name asked first and loads it.
// Each download that fails is shown in an alert and the next is still
// tried. 1 when the window is to be redrawn; 0 when nothing was done.
int DownloadLoad(GenomePage* page, bool save);

#endif
