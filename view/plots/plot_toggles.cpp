/*
 * Commands that flip plot switches. toggle_plot walks every row of the page and flips the chosen
 * kind in each selected row through plot_switch, and posts a status message when no row is
 * selected. toggle_conservation_plot flips the page-wide flag.
 */
#include "view/plots/plot_toggles.h"

#include "model/status_text.h"
#include "view/genome/genome_page.h"
#include "view/plots/plot_switch.h"

namespace {

// One message per kind; unlisted kinds, USER included, get the user-data text.
const char* no_selection_message(PlotKind kind)
{
    switch (kind) {
    case PlotKind::GC: return "Please select at least one genome for plotting %G+C";
    case PlotKind::AT: return "Please select at least one genome for plotting %A+T";
    case PlotKind::TM: return "Please select at least one genome for plotting Tm";
    case PlotKind::GC_SKEW: return "Please select at least one genome for plotting GC Skew";
    case PlotKind::AT_SKEW: return "Please select at least one genome for plotting AT Skew";
    case PlotKind::KETO_SKEW: return "Please select at least one genome for plotting Keto Skew";
    case PlotKind::PURINE_SKEW: return "Please select at least one genome for plotting purine Skew";
    default: return "Please select at least one genome for plotting user data";
    }
}

} // namespace

int toggle_plot(GenomePage& page, PlotKind kind)
{
    int result = 0;
    for (Genome& row : page.m_genomes) {
        if (row.m_selected == 0)
            continue;
        int32_t& shown = plot_switch(row, kind);
        // !shown turns any nonzero switch into 0 and 0 into 1; a USER switch is forced to 0 for a
        // row without points, even if it was on.
        shown = kind == PlotKind::USER && row.m_user_plot_points.empty() ? 0 : !shown;
        // result records that a selected row existed, not that any switch changed.
        result = 1;
    }
    if (result == 0)
        status_text << std::string(no_selection_message(kind)) << status_flush;
    return result;
}

int toggle_conservation_plot(GenomePage& page)
{
    page.m_conservation_plot = !page.m_conservation_plot;
    return 1;
}
