/*
 * Button handlers of the page: select, toggle, translate and info clicks start a select drag and
 * pick the row under the pointer, while pan and zoom presses only set their drag flag and anchor,
 * which mouse_moved then reads. Anchors store y counted from the bottom of the view. Each release
 * clears its flag; only the select release may start a glide.
 */
#include <cmath>

#include "model/status_text.h"
#include "view/genome/drag_flags.h"
#include "view/genome/genome_page.h"
#include "view/text/translation_report.h"

namespace {

// Starts a drag of the primary button at the point: its anchor, y upward,
// and no speed; a glide under way stops.
void start_select_drag(GenomePage& page, int x, int y)
{
    page.m_drag_flags |= SELECT_DRAG;
    page.m_select_x = x;
    page.m_select_y = page.m_view_height - y;
    page.m_drag_velocity = 0;
    page.m_inertia_running = 0;
}

}

int GenomePage::mouse_select_down(const int& x, const int& y)
{
    start_select_drag(*this, x, y);
    // Passing 0 keeps the translation buffer across plain clicks.
    clear_selection(0);
    GenomeList::iterator row;
    if (pick_row(m_select_x, m_select_y, row) != 0)
        row->m_selected = 1;
    return 1;
}

int GenomePage::mouse_toggle_down(const int& x, const int& y)
{
    start_select_drag(*this, x, y);
    GenomeList::iterator row;
    // pick_row gives 0 for no row, 1 for a row, and 2 when an annotation in it was toggled, which
    // keeps the row selected rather than flipping it.
    switch (pick_row(m_select_x, m_select_y, row)) {
    case 1:
        row->m_selected = row->m_selected != 0 ? 0 : 1;
        if (row->m_selected == 0)
            row->deselect_annotations();
        break;
    case 2:
        row->m_selected = 1;
        break;
    }
    return 1;
}

int GenomePage::mouse_select_up(const int&, const int&)
{
    m_drag_flags &= ~SELECT_DRAG;
    // A glide starts only with inertia enabled and a nonzero speed from the last drag step; the
    // frame clock restarts at 0.
    if (m_inertia == 0 || m_drag_velocity == 0)
        return 0;
    m_last_frame_usec = 0;
    m_inertia_running = 1;
    return 1;
}

int GenomePage::mouse_pan_down(const int& x, const int& y)
{
    m_drag_flags |= PAN_DRAG;
    m_pan_x = x;
    m_pan_y = m_view_height - y;
    m_inertia_running = 0;
    return 0;
}

int GenomePage::mouse_pan_up(const int&, const int&)
{
    m_drag_flags &= ~PAN_DRAG;
    return 0;
}

int GenomePage::mouse_zoom_down(const int& x, const int& y)
{
    m_drag_flags |= ZOOM_DRAG;
    m_zoom_x = x;
    m_zoom_y = m_view_height - y;
    return 0;
}

int GenomePage::mouse_zoom_up(const int&, const int&)
{
    m_drag_flags &= ~ZOOM_DRAG;
    return 0;
}

int GenomePage::mouse_wheel(const int&, const int&, const int& delta)
{
    if (delta == 0)
        return 0;
    // A positive delta widens the half-width by 1.2 and a negative one narrows it by 0.8: 100
    // becomes 120 or 80.
    const float factor = delta > 0 ? 1.2f : 0.8f;
    set_zoom(int(std::trunc(float(m_zoom) * factor)));
    return 1;
}

int GenomePage::mouse_translate_down(const int& x, const int& y, std::string& text)
{
    start_select_drag(*this, x, y);
    clear_selection(0);
    GenomeList::iterator row;
    if (pick_row(m_select_x, m_select_y, row) == 0)
        return 1;
    row->m_selected = 1;
    // The base under the cursor is that of the last pointer position seen,
    // where the band ends.
    const unsigned base = base_at_cursor();
    // The first click stores its base and row serial; the second, on the same row, yields the
    // region text and its translation between the two bases.
    if (m_translation_bases.empty()) {
        m_translation_bases.push_back(base);
        m_translation_rows.push_back(row->serial());
        status_text << "Added first base to translation buffer" << status_flush;
        return 1;
    }
    if (m_translation_rows.back() == row->serial())
        text = row->region_text(m_translation_bases.back(), base) +
               translation_report(*row, m_translation_bases.back(), base);
    else
        status_text << "Genomes didn't match, translation canceled" << status_flush;
    // Either outcome of a second click empties the buffer.
    m_translation_bases.clear();
    m_translation_rows.clear();
    status_text << "Translation buffer cleared" << status_flush;
    return 1;
}

int GenomePage::mouse_info_down(const int& x, const int& y, std::string& text)
{
    start_select_drag(*this, x, y);
    // Its first click started a select drag; a double click drags nothing.
    m_drag_flags &= ~SELECT_DRAG;
    clear_selection(0);
    GenomeList::iterator row;
    if (pick_row(m_select_x, m_select_y, row) == 0)
        return 1;
    row->m_selected = 1;
    text = row->info_text();
    return 1;
}
