/*
 * Answers the title readout's questions about the row under the mouse. world_y turns the mouse's y
 * into a world y, row_at finds the visible row there, and the result is that row's switch or its
 * value at the mouse's base offset.
 */
#include "view/plots/plot_readouts.h"

#include "view/draw/frame_context.h"
#include "view/genome/genome_page.h"
#include "view/input/row_under_point.h"
#include "view/plots/plot_switch.h"
#include "view/plots/plot_values.h"

namespace {

// The visible row under the mouse, or null above the top visible row.
const Genome* row_under_mouse(const GenomePage& page)
{
    // lo receives the bottom of the row's band, but only the row is used.
    float lo = 0;
    const auto row = row_at(page.m_genomes, world_y(page, page.m_mouse_y), lo);
    return row == page.m_genomes.end() ? nullptr : &*row;
}

} // namespace

int has_plot_at_cursor(const GenomePage& page, PlotKind kind)
{
    const Genome* row = row_under_mouse(page);
    return row ? plot_switch(*row, kind) : 0;
}

std::optional<float> plot_at_cursor(const GenomePage& page, PlotKind kind)
{
    const Genome* row = row_under_mouse(page);
    // With no row the result is 0, not an empty value, so the readout still shows a number.
    if (!row)
        return 0.0f;
    // The mouse x becomes a count of bases from the view's left edge, through the view width and
    // the zoom.
    return plot_value_at(*row, kind, pixels_to_bases(page.m_mouse_x, page.m_view_width, page.m_zoom));
}
