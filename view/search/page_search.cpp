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

void arrange_matches(GenomePage& page)
{
    status_text << "Arranging matches ..." << status_flush;
    page.shift_to_bottom();
    status_text << "Finished searching" << status_flush;
}
