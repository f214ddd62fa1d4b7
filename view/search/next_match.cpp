#include "view/genome/genome_page.h"

namespace {

// One step round a list: from its end to the first element, and from the
// last back to the first.
template <class List> void step(List& list, typename List::iterator& current)
{
    if (current != list.end())
        ++current;
    if (current == list.end())
        current = list.begin();
}

} // namespace

void Genome::next_match()
{
    // Afterwards only the annotations at the result are selected.
    const bool by_hits = (m_hits.size() > 1 && m_draw_mode != BASES) || m_matches.empty();
    uint32_t start, stop;
    if (!by_hits) {
        step(m_matches, m_current_match);
        start = m_current_match->start;
        stop = m_current_match->stop;
        select_annotations_in(start, stop);
    } else {
        deselect_annotations();
        if (m_hits.empty())
            return;
        step(m_hits, m_current_hit);
        GeneAnnotation& hit = **m_current_hit;
        hit.selected = 1;
        start = hit.gene_start;
        stop = hit.gene_stop;
    }
    if (start <= stop)
        m_center = uint32_t((uint64_t(start) + stop) / 2);
    else
        m_center = uint32_t((start + (uint64_t(m_length) - start + stop) / 2) % m_length);
}

void GenomePage::next_match()
{
    for (Genome& row : m_genomes)
        if (row.m_visible != 0)
            row.next_match();
}
