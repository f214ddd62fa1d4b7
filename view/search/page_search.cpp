#include "view/search/page_search.h"

#include "model/status_text.h"

std::string search_rows(GenomeList& rows, const std::function<std::string(Genome&)>& search)
{
    std::string blocks;
    for (Genome& row : rows) {
        blocks += search(row);
        if (row.m_visible != 0 && !row.m_hits.empty())
            row.m_selected = 1;
    }
    return blocks;
}

std::string run_page_search(GenomePage& page, const std::string& opening, const std::function<std::string()>& search)
{
    status_text << opening << status_flush;
    std::string report;
    try {
        report = search();
    } catch (...) {
        // The failure's message goes to an alert; the title must not go on
        // saying that the search runs.
        status_text << "Search stopped" << status_flush;
        throw;
    }
    status_text << "Arranging matches ..." << status_flush;
    page.shift_to_bottom();
    status_text << "Finished searching" << status_flush;
    return report;
}
