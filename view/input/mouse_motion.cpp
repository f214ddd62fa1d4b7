#include <cmath>

#include "row_under_point.h"
#include "view/draw/frame_context.h"
#include "view/genome/drag_flags.h"
#include "view/genome/genome_page.h"
#include "view/genome/view_range.h"

namespace {

// A movement as a share of the window's size; none for a window of no size.
float share(int32_t moved, int32_t size)
{
    return size > 0 ? float(moved) / float(size) : 0.0f;
}

}

int GenomePage::mouse_moved(const int& x, const int& y)
{
    const int changed = m_draw_mode == BASES || !m_translation_bases.empty() ? cursor_base_changed(x) : 0;
    const int32_t up = m_view_height - y;
    m_mouse_x = x;
    m_mouse_y = up;
    if ((m_drag_flags & SELECT_DRAG) != 0) {
        if (x == m_select_x && up == m_select_y)
            return 0;
        if (x != m_select_x) {
            m_drag_velocity = 2 * share(x - m_select_x, m_view_width);
            for (Genome& row : m_genomes)
                if (row.m_selected != 0)
                    row.shift(m_drag_velocity, 1);
        }
        m_select_x = x;
        m_select_y = up;
    } else if ((m_drag_flags & PAN_DRAG) != 0) {
        if (x == m_pan_x && up == m_pan_y)
            return 0;
        scroll_rows(-2 * share(up - m_pan_y, m_view_height));
        const float sideways = share(x - m_pan_x, m_view_width);
        for (Genome& row : m_genomes)
            row.shift(sideways, 1);
        m_pan_x = x;
        m_pan_y = up;
    } else if ((m_drag_flags & ZOOM_DRAG) != 0) {
        if (x == m_zoom_x && up == m_zoom_y)
            return 0;
        const float f = share(x - m_zoom_x, m_view_width);
        const double z = double(m_zoom) + double(f) * double(m_zoom);
        set_zoom(int(f > 0 ? std::ceil(z) : std::floor(z)));
        m_zoom_x = x;
        m_zoom_y = up;
    } else {
        return changed != 0 ? 1 : hover_row(x, up);
    }
    hover_row(x, up);
    return 1;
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
