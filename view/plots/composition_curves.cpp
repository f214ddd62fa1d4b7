/*
 * Builds a row's composition curves in two passes: composition_windows counts each vertex's window
 * once, and composition_curve turns those shared counts into one strip per kind. Several curves
 * shown at once therefore cost a single count.
 */
#include "view/plots/composition_curves.h"

#include "view/genome/genome.h"

std::vector<VertexCounts> composition_windows(const Genome& row)
{
    std::vector<VertexCounts> windows;
    if (row.m_length == 0)
        return windows;
    const CurveGeometry g = curve_geometry(row, row.m_gc_half_window);
    const DNA3Seq& seq = row.m_record.seq;
    // One slot for each step-th position; 300 positions at step 2 give 150 windows, with one
    // spare.
    windows.reserve(g.positions / g.step + 1);
    for (uint32_t j = 0; j < g.positions; j += g.step)
        windows.push_back({float(j), count_window(seq, g.window_start(j, row.m_length), g.window)});
    return windows;
}

PlotStrip composition_curve(const std::vector<VertexCounts>& windows, PlotKind kind, float lo, float hi)
{
    PlotStrip strip;
    strip.reserve(windows.size());
    for (const VertexCounts& w : windows)
        strip.push_back({w.x, composition_height(kind, composition_value(kind, w.counts), lo, hi)});
    return strip;
}
