#include "view/search/row_results.h"

#include "model/status_text.h"

void forget_results(Genome& row)
{
    row.m_hits.clear();
    row.m_current_hit = row.m_hits.end();
    row.m_matches.clear();
    row.m_current_match = row.m_matches.end();
}

void show_searching(const Genome& row)
{
    status_text << "Searching " << row.title() << status_flush;
}

void take_results(Genome& row, AnnotationRefList hits)
{
    row.m_hits = std::move(hits);
    row.m_current_hit = row.m_hits.end();
    // Stable: matches of one start keep the order the engine found them in.
    row.m_matches.sort();
    row.m_current_match = row.m_matches.end();
    row.next_match();
}
