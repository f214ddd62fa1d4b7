#include "view/plots/plot_readouts.h"

#include "view/genome/cursor_row.h"
#include "view/genome/genome_page.h"
#include "view/plots/plot_switch.h"
#include "view/plots/plot_values.h"

int has_plot_at_cursor(const GenomePage& page, PlotKind kind)
{
    const Genome* row = row_at_cursor(page);
    return row ? plot_switch(*row, kind) : 0;
}

std::optional<float> plot_at_cursor(const GenomePage& page, PlotKind kind)
{
    const Genome* row = row_at_cursor(page);
    if (!row)
        return 0.0f;
    return plot_value_at(*row, kind, cursor_offset(page));
}
