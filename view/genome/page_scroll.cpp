/*
 * Keyboard moves for the page: scrolling of the row window between m_bottom and m_top, sideways
 * shifts of the selected rows (or all), and row-count changes handed to add_row and remove_row.
 */
#include "view/genome/genome_page.h"

#include <algorithm>

namespace {

const float SIDEWAYS_STEP = 0.1f;   // of a row's half-width
const float ROWS_STEP = 0.2f;

} // namespace

void GenomePage::scroll_rows(const float& rows)
{
    const unsigned visible = visible_rows();
    if (visible <= m_rows_in_view)
        return;
    // The step is clamped so m_top stops at the visible count and m_bottom at 0; e.g. top 4.9 of 5
    // visible rows and a step of 0.2 moves only 0.1.
    const float step = rows > 0 ? std::min(rows, float(visible) - m_top) : -std::min(-rows, m_bottom);
    m_bottom += step;
    m_top += step;
}

int GenomePage::shift_left()
{
    m_inertia_running = 0;
    for_selected_or_all([](Genome& row) { row.shift(-SIDEWAYS_STEP, 0); });
    return 1;
}

int GenomePage::shift_right()
{
    m_inertia_running = 0;
    for_selected_or_all([](Genome& row) { row.shift(SIDEWAYS_STEP, 0); });
    return 1;
}

int GenomePage::scroll_up()
{
    scroll_rows(ROWS_STEP);
    return 1;
}

int GenomePage::scroll_down()
{
    scroll_rows(-ROWS_STEP);
    return 1;
}

int GenomePage::more_rows()
{
    return add_row();
}

int GenomePage::fewer_rows()
{
    return remove_row();
}
