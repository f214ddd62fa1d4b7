#include "view/plots/curve_geometry.h"

#include <algorithm>

#include "view/genome/genome.h"

namespace {

// Vertices stand this many positions apart per base of half-width.
const uint32_t VERTICES_PER_HALF_WIDTH = 150;

} // namespace

uint32_t CurveGeometry::window_start(uint32_t j, uint32_t length) const
{
    // half < length, so adding length keeps the difference positive.
    return uint32_t((uint64_t(view.start) + j + length - half) % length);
}

CurveGeometry curve_geometry(const Genome& row, uint32_t half_window)
{
    CurveGeometry g;
    g.view = view_range(row);
    g.positions = 2 * row.m_half_width;
    g.step = std::max(1u, row.m_half_width / VERTICES_PER_HALF_WIDTH);
    g.half = std::min(half_window, (row.m_length - 1) / 2);
    g.window = 2 * g.half + 1;
    return g;
}
