#include "view/genome/genome.h"

#include <algorithm>

namespace {

// A position's mirror image on a sequence of the given length; a position
// at the length is the origin seen from the far end.
uint32_t mirror(uint32_t x, uint32_t length)
{
    return length - x % length - 1;
}

} // namespace

void Genome::complement()
{
    m_record.reverse_complement();
    // The annotations are in a new order.
    refresh_depths();
    const uint32_t length = m_length;
    if (length == 0)
        return;
    m_center = mirror(m_center, length);
    for (auto& point : m_user_plot_points)
        point.first = mirror(point.first, length);
    std::sort(m_user_plot_points.begin(), m_user_plot_points.end());
    m_user_plot_ascending = true;
    for (SearchMatch& m : m_matches) {
        const uint32_t start = mirror(m.stop, length);
        m.stop = mirror(m.start, length);
        m.start = start;
        m.strand = m.strand == 0 ? 1 : 0;
    }
    m_matches.sort();
    m_current_match = m_matches.end();
}
