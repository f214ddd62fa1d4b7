/*
 * Turns a row's centre, half-width and length into the bases at the view's edges, and maps band
 * positions to bases, modulo the length.
 */
#include "view/genome/view_range.h"

#include <cmath>

#include "view/genome/genome.h"

ViewRange view_range(const Genome& row)
{
    const uint32_t length = row.m_length;
    if (length == 0)
        return {0, 0};
    // 64-bit sums keep center + length from wrapping; e.g. length 100, center 10, half 30 gives
    // start 80 and end 40.
    const uint64_t center = row.view_center();
    const uint64_t half = row.m_half_width % length;
    ViewRange range;
    range.start = uint32_t((center + length - half) % length);
    range.end = uint32_t((center + half) % length);
    if (range.start == range.end)
        range.start = (range.start + 1) % length;
    return range;
}

uint32_t base_at_offset(const Genome& row, double x)
{
    const int64_t length = row.m_length;
    if (length == 0 || !std::isfinite(x))
        return 0;
    // Far beyond any view: bounds the arithmetic below, the base stays right.
    const double offset = std::fmod(std::floor(x), double(length));
    int64_t base = (int64_t(view_range(row).start) + int64_t(offset)) % length;
    // fmod keeps the sign of a negative x, so a base left of start is wrapped back into range
    // here.
    if (base < 0)
        base += length;
    return uint32_t(base);
}
