/*
 * Gives the page's basic operations over its row list: finding a row by serial, counting visible
 * rows, testing and walking the selection, and appending, removing and ordering rows. The rows
 * live in a std::list, so rows are appended, removed and reordered by linking and unlinking nodes.
 */
#include "view/genome/genome_page.h"

#include <algorithm>

#include "model/ncbi_toolkit.h"

GenomePage::GenomePage()
{
    // Each glyph's advance width starts at 1.0.
    std::fill(m_glyph_advance, m_glyph_advance + GLYPH_COUNT, 1.0f);
    init_ncbi_toolkit();
}

GenomeList::iterator GenomePage::find_row(uint64_t serial)
{
    return std::find_if(m_genomes.begin(), m_genomes.end(),
                        [serial](const Genome& row) { return row.serial() == serial; });
}

unsigned GenomePage::visible_rows() const
{
    return unsigned(std::count_if(m_genomes.begin(), m_genomes.end(),
                                  [](const Genome& row) { return row.m_visible != 0; }));
}

bool GenomePage::any_selected() const
{
    return std::any_of(m_genomes.begin(), m_genomes.end(),
                       [](const Genome& row) { return row.m_selected != 0; });
}

void GenomePage::for_selected_or_all(const std::function<void(Genome&)>& act)
{
    // The selection is tested once, before the loop. If act selects or deselects rows, the choice
    // between selected rows and all rows does not change partway through.
    const bool selection = any_selected();
    for (Genome& row : m_genomes)
        if (!selection || row.m_selected != 0)
            act(row);
}

void GenomePage::append_rows(GenomeList& rows)
{
    // splice relinks the nodes and leaves rows empty. Iterators into the moved rows stay valid.
    m_genomes.splice(m_genomes.end(), rows);
}

void GenomePage::remove_genome(GenomeList::iterator row)
{
    m_genomes.erase(row);
}

void GenomePage::sort_rows()
{
    // std::list::sort is stable, which is what keeps rows with equal keys in their order.
    m_genomes.sort([](const Genome& a, const Genome& b) { return a.m_sort_key < b.m_sort_key; });
}
