#include <cmath>

#include "view/draw/frame_context.h"
#include "view/genome/drag_flags.h"
#include "view/genome/genome_page.h"
#include "view/genome/view_range.h"
#include "view/input/row_under_point.h"

namespace {

// A movement as a share of the window's size; none for a window of no size.
float share(int32_t moved, int32_t size)
{
    return size > 0 ? float(moved) / float(size) : 0.0f;
}

// A step of a drag: move by the pointer's movement since the drag's
// anchor, which then follows the pointer. 0 when the pointer did not move.
template <class Move>
int drag_step(int32_t& anchor_x, int32_t& anchor_y, int32_t x, int32_t y, Move move)
{
    if (x == anchor_x && y == anchor_y)
        return 0;
    move(x - anchor_x, y - anchor_y);
    anchor_x = x;
    anchor_y = y;
    return 1;
}

int select_drag(GenomePage& page, int32_t x, int32_t y)
{
    return drag_step(page.m_select_x, page.m_select_y, x, y, [&page](int32_t dx, int32_t) {
        // A move up or down alone keeps the speed.
        if (dx == 0)
            return;
        page.m_drag_velocity = 2 * share(dx, page.m_view_width);
        for (Genome& row : page.m_genomes)
            if (row.m_selected != 0)
                row.shift(page.m_drag_velocity, 1);
    });
}

int pan_drag(GenomePage& page, int32_t x, int32_t y)
{
    return drag_step(page.m_pan_x, page.m_pan_y, x, y, [&page](int32_t dx, int32_t dy) {
        page.scroll_rows(-2 * share(dy, page.m_view_height));
        const float sideways = share(dx, page.m_view_width);
        for (Genome& row : page.m_genomes)
            row.shift(sideways, 1);
    });
}

int zoom_drag(GenomePage& page, int32_t x, int32_t y)
{
    return drag_step(page.m_zoom_x, page.m_zoom_y, x, y, [&page](int32_t dx, int32_t) {
        // At least one base for any sideways movement.
        const float f = share(dx, page.m_view_width);
        const double z = double(page.m_zoom) + double(f) * double(page.m_zoom);
        page.set_zoom(int(f > 0 ? std::ceil(z) : std::floor(z)));
    });
}

}

int GenomePage::mouse_moved(const int& x, const int& y)
{
    const int changed = m_draw_mode == BASES || !m_translation_bases.empty() ? cursor_base_changed(x) : 0;
    const int32_t up = m_view_height - y;
    m_mouse_x = x;
    m_mouse_y = up;
    // One drag acts, in this order.
    int moved;
    if ((m_drag_flags & SELECT_DRAG) != 0)
        moved = select_drag(*this, x, up);
    else if ((m_drag_flags & PAN_DRAG) != 0)
        moved = pan_drag(*this, x, up);
    else if ((m_drag_flags & ZOOM_DRAG) != 0)
        moved = zoom_drag(*this, x, up);
    else
        return changed != 0 ? 1 : hover_row(x, up);
    if (moved != 0)
        hover_row(x, up);
    return moved;
}

unsigned GenomePage::base_at_cursor() const
{
    float lo = 0;
    const GenomeList::const_iterator row = row_at(m_genomes, world_y(*this, m_mouse_y), lo);
    if (row == m_genomes.end())
        return 0;
    return base_at_offset(*row, pixels_to_bases(m_mouse_x, m_view_width, m_zoom));
}

int GenomePage::cursor_base_changed(const int& x) const
{
    float lo = 0;
    const GenomeList::const_iterator row = row_at(m_genomes, world_y(*this, m_mouse_y), lo);
    if (row == m_genomes.end())
        return 0;
    const uint32_t now = base_at_offset(*row, pixels_to_bases(m_mouse_x, m_view_width, m_zoom));
    const uint32_t then = base_at_offset(*row, pixels_to_bases(x, m_view_width, m_zoom));
    return now != then ? 1 : 0;
}
