#include "app/main/input_routing.h"

#include <locale>
#include <optional>
#include <sstream>

#include "view/genome/genome_page.h"
#include "view/plots/plot_readouts.h"

namespace {

struct Readout {
    PlotKind kind;
    const char* label;
};

// The order and labels of the title's terms.
const Readout READOUTS[] = {
    {PlotKind::TM, ":Tm("},
    {PlotKind::GC, ":%GC("},
    {PlotKind::AT, ":%AT("},
    {PlotKind::GC_SKEW, ":GC skew("},
    {PlotKind::AT_SKEW, ":AT skew("},
    {PlotKind::KETO_SKEW, ":keto("},
    {PlotKind::PURINE_SKEW, ":purine("},
    {PlotKind::USER, ":user("},
};

} // namespace

std::string CursorReadout(const GenomePage& page)
{
    std::ostringstream title;
    title.imbue(std::locale::classic());
    title << "base(" << page.base_at_cursor() << ")";
    title.precision(3);
    for (const Readout& readout : READOUTS) {
        if (has_plot_at_cursor(page, readout.kind) == 0)
            continue;
        title << readout.label;
        // A Tm window over a base other than A, C, G or T has no value.
        const std::optional<float> value = plot_at_cursor(page, readout.kind);
        if (value)
            title << *value;
        else
            title << '-';
        title << ")";
    }
    return title.str();
}
