/*
 * Maps the mouse's height into page rows, then counts bands over visible rows only, so hidden rows
 * take no height.
 */
#include "view/genome/cursor_row.h"

#include "view/genome/genome_page.h"

const Genome* row_at_cursor(const GenomePage& page)
{
    // With bottom 0, top 2 and a 400-pixel view, a mouse at 300 gives 1.5, which is the second
    // visible row.
    const float y = float(page.m_mouse_y) * (page.m_top - page.m_bottom) / float(page.m_view_height) + page.m_bottom;
    float band = 0;
    for (const Genome& row : page.m_genomes) {
        if (row.m_visible == 0)
            continue;
        if (band <= y && y <= band + 1)
            return &row;
        band += 1;
    }
    return nullptr;
}

float cursor_offset(const GenomePage& page)
{
    return 2 * float(page.m_zoom) * float(page.m_mouse_x) / float(page.m_view_width);
}
