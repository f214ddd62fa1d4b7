/*
 * Builds a row with a fresh serial, its result positions at their lists' ends and its first
 * colours, then lays out the record. The depths and the track index are recomputed after every
 * layout.
 */
#include "view/genome/genome.h"

#include <algorithm>
#include <atomic>

namespace {

uint64_t next_row_serial()
{
    // One counter is shared by every row. The atomic add keeps serials distinct across threads,
    // and the first serial is 1.
    static std::atomic<uint64_t> last(0);
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace

Genome::Genome(const int& mode) : m_serial(next_row_serial())
{
    m_hover_annotation = m_record.annotations.end();
    m_current_hit = m_hits.end();
    m_current_match = m_matches.end();
    take_initial_colors();
    set_scale_mode(mode);
}

void Genome::set_scale_mode(const int& mode)
{
    if (mode != m_record.scale_mode) {
        // The unsigned cast turns negatives into values above 1 as well, and the throw comes
        // before anything changes.
        if (unsigned(mode) > 1)
            throw "Illegal scale mode";
        m_record.scale_mode = mode;
        // An empty sequence has nothing to lay out.
        if (m_record.seq.len != 0)
            m_record.compute_gene_depth(0);
    }
    refresh_depths();
}

void Genome::refresh_depths()
{
    m_max_gene_depth = 0;
    m_max_all_depth = 0;
    for (const GeneAnnotation& a : m_record.annotations) {
        m_max_gene_depth = std::max(m_max_gene_depth, uint32_t(a.gene_depth));
        m_max_all_depth = std::max(m_max_all_depth, uint32_t(a.all_depth));
    }
    m_tracks.index(m_record.annotations);
}

AnnotationList::iterator Genome::find_annotation(uint64_t serial)
{
    return std::find_if(m_record.annotations.begin(), m_record.annotations.end(),
                        [serial](const GeneAnnotation& a) { return a.serial == serial; });
}
