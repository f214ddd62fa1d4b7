#ifndef ORRELIN_VIEW_INPUT_ROW_UNDER_POINT_H
#define ORRELIN_VIEW_INPUT_ROW_UNDER_POINT_H

// The visible row at a world y: the k-th visible row (hidden rows take no
// place) spans k .. k + 1, and a point on the border of two rows belongs to
// the lower one.

#include "view/genome/genome_page.h"

// World y of a window point y (pixels, upward) on the page.
inline float world_y(const GenomePage& page, int y)
{
    if (page.m_view_height <= 0)
        return page.m_bottom;
    return float(y) * (page.m_top - page.m_bottom) / float(page.m_view_height) + page.m_bottom;
}

// The row, and in lo the bottom of its band; the list's end when no
// visible row is there.
template <class Rows>
auto row_at(Rows& rows, float y, float& lo) -> decltype(rows.begin())
{
    float k = 0;
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        if (row->m_visible == 0)
            continue;
        if (k <= y && y <= k + 1) {
            lo = k;
            return row;
        }
        k += 1;
    }
    return rows.end();
}

#endif
