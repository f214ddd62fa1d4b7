/*
 * Fits the row window, from 0 up to m_top, to the row count asked for and the rows visible,
 * growing or shrinking it one row at a time.
 */
#include "view/genome/genome_page.h"

#include <algorithm>

void GenomePage::set_rows(const int& rows)
{
    m_rows_in_view = uint32_t(rows);
    m_bottom = 0;
    // m_top is never below 1, even with no visible rows.
    m_top = float(std::max(1u, std::min(m_rows_in_view, visible_rows())));
}

int GenomePage::add_row()
{
    if (m_rows_in_view >= visible_rows())
        return 0;
    set_rows(int(m_rows_in_view + 1));
    return 1;
}

int GenomePage::remove_row()
{
    if (m_rows_in_view <= 1)
        return 0;
    const unsigned visible = visible_rows();
    if (m_rows_in_view > visible)
        set_rows(visible == 0 ? 0 : int(visible - 1));
    else
        set_rows(int(m_rows_in_view - 1));
    return 1;
}
