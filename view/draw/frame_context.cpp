#include "view/draw/frame_context.h"

#include "view/genome/genome.h"

float gRowSpan = 1;
float gZoom = 1;
int gEPSExport = 0;

ViewRange view_range(const Genome& row)
{
    const uint32_t length = row.m_length;
    const uint32_t center = row.view_center();
    const uint32_t half = row.m_half_width;
    ViewRange range;
    range.start = center < half ? length - (half - center) : (center - half) % length;
    range.end = uint32_t((uint64_t(center) + half) % length);
    // A view of the whole even-length sequence (or of no base) starts and
    // ends on one base: it is drawn from the next one.
    range.first = range.start == range.end ? (range.start + 1) % length : range.start;
    return range;
}

uint32_t base_at_x(const Genome& row, float x)
{
    const float position = float(view_range(row).start) + x;
    if (!(position > -9.0e18f && position < 9.0e18f))
        return 0;
    const int64_t length = row.m_length;
    int64_t base = int64_t(position) % length;
    if (base < 0)
        base += length;
    return uint32_t(base);
}

float pixels_to_bases(int32_t pixel_x, int32_t view_width, uint32_t zoom)
{
    if (view_width <= 0)
        return 0;
    return 2.0f * float(zoom) * float(pixel_x) / float(view_width);
}
