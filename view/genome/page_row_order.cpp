#include "view/genome/genome_page.h"

#include "model/status_text.h"

// The keys count from 0 at the bottom row. A selected row's key lands it
// just past its neighbour, or at the far end when it has none; rows of
// equal standing keep their order, the sort being stable.

int GenomePage::reorder_selected(const std::function<float(size_t index, size_t rows)>& key,
                                 const char* message)
{
    if (!any_selected()) {
        status_text << message << status_flush;
        return 0;
    }
    const size_t rows = m_genomes.size();
    size_t index = 0;
    for (Genome& row : m_genomes) {
        row.m_sort_key = row.m_selected != 0 ? key(index, rows) : float(index);
        ++index;
    }
    sort_rows();
    return 1;
}

int GenomePage::shift_down()
{
    return reorder_selected(
        [](size_t i, size_t n) { return i == 0 ? float(n) : float(i) - 1.5f; },
        "Please select at least one genome to shift down");
}

int GenomePage::shift_up()
{
    return reorder_selected(
        [](size_t i, size_t n) { return i + 1 == n ? -0.5f : float(i) + 1.5f; },
        "Please select at least one genome to shift up");
}

int GenomePage::shift_to_bottom()
{
    return reorder_selected(
        [](size_t i, size_t n) { return float(i) - 2.0f * float(n); },
        "Please select at least one genome to shift to the bottom");
}
