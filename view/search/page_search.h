#ifndef ORRELIN_VIEW_SEARCH_PAGE_SEARCH_H
#define ORRELIN_VIEW_SEARCH_PAGE_SEARCH_H

// The steps the page's searches share: every row searched, the visible rows
// with hits selected, and those moved to the bottom at the end.

#include <functional>
#include <string>

#include "view/genome/genome_page.h"

// Runs the search on every row, hidden ones too, in page order, selects the
// visible rows whose results touch annotations and returns the rows'
// blocks.
std::string search_rows(GenomeList& rows, const std::function<std::string(Genome&)>& search);

// How every search runs: its opening line in the title, then the search,
// which returns the report. At the end the selected rows go to the bottom
// and the title says the search is over; a failure passes through, after
// the title has said that the search stopped.
std::string run_page_search(GenomePage& page, const std::string& opening, const std::function<std::string()>& search);

#endif
