#ifndef ORRELIN_APP_DIALOGS_SEARCH_WINDOWS_H
#define ORRELIN_APP_DIALOGS_SEARCH_WINDOWS_H

// The Find, Hybridize, Ligaro and Primer windows: each reads its fields,
// checks what the page's drivers leave unchecked, runs one driver on the
// front main window's page behind the watch cursor and shows the result.
// A search's own failure is its report, shown in the window; failures of
// the fields and the windows' checks are thrown to the command's alert.
// Each gives 0 at once for no page, else 1 when the main window is to be
// redrawn.

class GenomePage;

int FindSeq(GenomePage* page);
int HybridizePCR(GenomePage* page);
int HybridizeProbe(GenomePage* page);
int LigationSearch(GenomePage* page);
// A design failure is shown in an alert and gives 0: the rows are as they
// were and need no redraw.
int PickPrimers(GenomePage* page);

#endif
