#include "view/genome/genome_page.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Half-widths up to these show base letters, and every annotation in its
// lane; above the second only the gene track is drawn.
const int BASES_UP_TO = 70;
const int ANNOTATIONS_UP_TO = 15000;
const uint32_t SMALLEST_ZOOM = 10;

// The arrow keys' zoom steps, about 0.9 and 1.1.
const double ZOOM_IN_STEP = 0.8999999985098839;
const double ZOOM_OUT_STEP = 1.1000000014901161;

// A zoom request as an int; a request past the largest int asks for it.
int zoom_request(double half_width)
{
    return half_width >= double(INT_MAX) ? INT_MAX : int(half_width);
}

} // namespace

void GenomePage::set_zoom(const int& half_width)
{
    if (half_width <= 0)
        return;
    if (half_width > ANNOTATIONS_UP_TO)
        m_draw_mode = GENE_TRACK;
    else if (half_width > BASES_UP_TO)
        m_draw_mode = ANNOTATIONS;
    else
        m_draw_mode = BASES;
    m_zoom = std::max(uint32_t(half_width), SMALLEST_ZOOM);
    for (Genome& row : m_genomes)
        fit_to_zoom(row);
}

void GenomePage::fit_to_zoom(Genome& row) const
{
    row.m_draw_mode = m_draw_mode;
    row.m_half_width = std::min(row.m_length / 2, m_zoom);
}

void GenomePage::zoom_to_fit()
{
    uint32_t longest_half = 0;
    for (const Genome& row : m_genomes)
        longest_half = std::max(longest_half, row.m_length / 2);
    if (longest_half >= 1)
        set_zoom(zoom_request(longest_half));
    go_to(0);
}

void GenomePage::go_to(const int& base)
{
    const int target = base < 0 ? m_typed_number : base;
    if (target < 0)
        return;
    for_selected_or_all([target](Genome& row) { row.m_center = std::min(uint32_t(target), row.m_length); });
}

void GenomePage::type_digit(const int& digit)
{
    if (m_typed_number < 0) {
        m_typed_number = digit;
        return;
    }
    // Digits past what the number can hold are not taken.
    if (m_typed_number > (INT_MAX - digit) / 10)
        return;
    m_typed_number = m_typed_number * 10 + digit;
}

int GenomePage::pan_by_bar(const int& value, const int& range)
{
    m_inertia_running = 0;
    if (range <= 0)
        return 1;
    if (m_last_hbar < 0)
        m_last_hbar = range / 2;
    const float fraction = -2.0f * float(value - m_last_hbar) / float(range);
    for (Genome& row : m_genomes)
        row.shift(fraction, 1);
    m_last_hbar = value;
    return 1;
}

int GenomePage::zoom_by_bar(const int& value, const int& range)
{
    if (range <= 0)
        return 1;
    if (m_last_vbar < 0)
        m_last_vbar = range / 2;
    const float fraction = float(-2.0 * double(value - m_last_vbar) / double(range));
    const double zoom = double(m_zoom) + double(fraction) * double(m_zoom);
    set_zoom(zoom_request(fraction > 0 ? std::ceil(zoom) : std::floor(zoom)));
    m_last_vbar = value;
    return 1;
}

int GenomePage::zoom_in()
{
    set_zoom(zoom_request(std::trunc(double(m_zoom) * ZOOM_IN_STEP)));
    return 1;
}

int GenomePage::zoom_out()
{
    set_zoom(zoom_request(std::trunc(double(m_zoom) * ZOOM_OUT_STEP)));
    return 1;
}
