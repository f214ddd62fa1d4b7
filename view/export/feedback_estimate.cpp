#include "view/export/feedback_estimate.h"

#include <algorithm>

#include "view/genome/genome_page.h"

namespace {

const double LEAST = 1 << 20;
const double MOST = 1 << 25;
// An arrow is three triangles of 23 floats, a block two; room for a few
// glyphs of labels and texts besides.
const double PER_ANNOTATION = 128;
const double PER_ROW = 1 << 14;

// The annotations a row is likely to draw: those of its lanes, in the
// share of its sequence that the view shows.
double annotations_in_view(const Genome& row)
{
    const GenomeRecord& record = row.m_record;
    const double lane_annotations = row.m_draw_mode == GENE_TRACK ? record.gene_track_count : record.annotation_count;
    const double shown = row.m_length == 0 ? 1 : std::min(1.0, (2.0 * row.m_half_width + 1) / row.m_length);
    return lane_annotations * shown;
}

}

int feedback_estimate(const GenomePage& page)
{
    double floats = 0;
    float lo = 0;
    for (const Genome& row : page.m_genomes) {
        if (row.m_visible == 0)
            continue;
        if (lo + 1 >= page.m_bottom && lo <= page.m_top)
            floats += PER_ROW + PER_ANNOTATION * annotations_in_view(row);
        lo += 1;
    }
    return int(std::min(MOST, std::max(LEAST, floats)));
}
