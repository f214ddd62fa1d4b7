/*
 * Scrolls a row's view centre by a share of its half-width and wraps the result into 0 .. length -
 * 1.
 */
#include "view/genome/genome.h"

#include <cmath>

void Genome::shift(const float& fraction, const int& smooth)
{
    int64_t bases;
    // In smooth mode, parts of a base build up in m_scroll_remainder, and only whole bases move
    // the view. With half-width 100 and fraction 0.004, the calls add 0.4, 0.8 and 1.2; the third
    // call moves 1 base and keeps 0.2.
    if (smooth != 0) {
        m_scroll_remainder += fraction * float(m_half_width);
        const float whole = std::trunc(m_scroll_remainder);
        if (whole == 0)
            return;
        m_scroll_remainder -= whole;
        bases = int64_t(whole);
    } else {
        bases = int64_t(fraction * float(m_half_width));
    }
    if (m_length == 0)
        return;
    // The view wraps around the origin whether the record is circular or not.
    const int64_t length = m_length;
    // In C++, % keeps the sign of the left operand. With length 1000, centre 10 and bases 30, the
    // result is -20, which becomes 980.
    int64_t center = (int64_t(view_center()) - bases) % length;
    if (center < 0)
        center += length;
    m_center = uint32_t(center);
}
