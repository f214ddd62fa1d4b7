/*
 * Builds the table of menu commands that act on the page of the front main window. Each entry
 * pairs a four-character code with an operation and a Redraw rule, and requires a page; on_page
 * defaults the rule to Redraw::nonzero. An operation is either a GenomePage member that takes
 * nothing, or a function of the page and the menu item, which lets it set the item's check mark.
 */
#include "app/main/command_table.h"

#include "app/dialogs/report_text.h"
#include "platform/four_char_code.h"
#include "platform/services.h"
#include "view/genome/genome_page.h"
#include "view/plots/plot_toggles.h"

namespace {

// A GenomePage member that returns int and takes no arguments; several entries name such members
// directly.
typedef int (GenomePage::*PageOperation)();

// A page command whose operation's result decides the redraw.
CommandEntry on_page(const char (&id)[5], PageOperation operation, Redraw redraw = Redraw::nonzero)
{
    return CommandEntry{four_char_code(id), Requires::page, redraw,
                        [operation](CommandContext& c) { return (c.page().*operation)(); }};
}

// For operations that also need the menu item that sent the command, taken from c.command.item.
CommandEntry on_page(const char (&id)[5], std::function<int(GenomePage&, const MenuItem&)> operation,
                     Redraw redraw = Redraw::nonzero)
{
    return CommandEntry{four_char_code(id), Requires::page, redraw,
                        [operation](CommandContext& c) { return operation(c.page(), c.command.item); }};
}

CommandEntry plot_toggle(const char (&id)[5], PlotKind kind)
{
    return on_page(id, [kind](GenomePage& page, const MenuItem&) { return toggle_plot(page, kind); });
}

int delete_annotations(GenomePage& page, const MenuItem&)
{
    const int result = page.delete_annotations();
    // Any result other than 1 shows the alert, and the result is returned either way.
    if (result != 1)
        show_alert("Please select at least one annotation to delete");
    return result;
}

int annotate_matches(GenomePage& page, const MenuItem&)
{
    // A false result shows the alert and returns 0 instead of 1.
    if (page.annotate_matches())
        return 1;
    show_alert("There must be at lest one selected sequence region to annotate");
    return 0;
}

int clear_primers(GenomePage& page, const MenuItem&)
{
    // With no genome selected, clear_primers is never called and 0 is returned.
    if (!page.any_selected()) {
        show_alert("Please select at least one genome");
        return 0;
    }
    page.clear_primers();
    return 1;
}

// The two layout items stand one above the other: the size-centric one
// (offset +1 to its neighbour) over the gene-centric one (offset -1).
std::function<int(GenomePage&, const MenuItem&)> scale_mode(ScaleMode mode, int neighbour)
{
    // Sets the mode, checks this item and unchecks the one at the offset: 'vsze' passes 1 and
    // unchecks the item below it, 'vgen' passes -1 and unchecks the one above.
    return [mode, neighbour](GenomePage& page, const MenuItem& item) {
        page.set_scale_mode(mode);
        item.set_checked(true);
        item.neighbour(neighbour).set_checked(false);
        return 1;
    };
}

std::function<int(GenomePage&, const MenuItem&)> show_text(std::string (GenomePage::*text)() const)
{
    return [text](GenomePage& page, const MenuItem&) {
        // Returns 0 whatever the text; empty text leaves the Info window unchanged.
        const std::string shown = (page.*text)();
        if (!shown.empty())
            ShowInfoText(shown);
        return 0;
    };
}

int flip_inertia(GenomePage& page, const MenuItem& item)
{
    // m_inertia == 0 yields 1 from 0 and 0 from anything else, so the flag toggles between 0 and
    // 1; m_inertia_running is cleared either way.
    page.m_inertia = page.m_inertia == 0;
    page.m_inertia_running = 0;
    item.set_checked(page.m_inertia != 0);
    return 1;
}

int flip_hover_inset(GenomePage& page, const MenuItem& item)
{
    page.m_hover_inset = page.m_hover_inset == 0;
    // Turning the inset off points every row's hover annotation at the end of its annotation list,
    // so no row keeps one.
    if (page.m_hover_inset == 0)
        for (Genome& row : page.m_genomes)
            row.m_hover_annotation = row.m_record.annotations.end();
    item.set_checked(page.m_hover_inset != 0);
    return 1;
}

int next_match(GenomePage& page, const MenuItem&)
{
    page.next_match();
    return 1;
}

int zoom_to_fit(GenomePage& page, const MenuItem&)
{
    page.zoom_to_fit();
    return 1;
}

} // namespace

std::vector<CommandEntry> PageCommands()
{
    // Several codes share next_match or annotate_matches; the three annotate entries keep the
    // default rule, while the next-match entries always redraw.
    return {
        on_page("redf", zoom_to_fit, Redraw::always),
        on_page("more", &GenomePage::more_rows),
        on_page("less", &GenomePage::fewer_rows),
        on_page("hide", &GenomePage::hide_genomes),
        on_page("uhid", &GenomePage::show_all_genomes),
        on_page("hdan", &GenomePage::hide_annotations),
        on_page("uhan", &GenomePage::show_annotations),
        on_page("sall", &GenomePage::select_visible),
        on_page("delg", &GenomePage::delete_genomes),
        on_page("dela", delete_annotations, Redraw::one),
        on_page("mup ", &GenomePage::shift_up),
        on_page("mdwn", &GenomePage::shift_down),
        on_page("comp", &GenomePage::complement_genomes),
        plot_toggle("gc  ", PlotKind::GC),
        plot_toggle("at  ", PlotKind::AT),
        plot_toggle("gcsk", PlotKind::GC_SKEW),
        plot_toggle("atsk", PlotKind::AT_SKEW),
        plot_toggle("keto", PlotKind::KETO_SKEW),
        plot_toggle("purn", PlotKind::PURINE_SKEW),
        plot_toggle("tm  ", PlotKind::TM),
        plot_toggle("pl  ", PlotKind::USER),
        on_page("cons", [](GenomePage& page, const MenuItem&) { return toggle_conservation_plot(page); }),
        on_page("fnxt", next_match, Redraw::always),
        on_page("fagn", next_match, Redraw::always),
        on_page("hnxt", next_match, Redraw::always),
        on_page("mnxt", next_match, Redraw::always),
        on_page("fant", annotate_matches),
        on_page("hant", annotate_matches),
        on_page("mant", annotate_matches),
        on_page("dlpr", clear_primers),
        on_page("vsze", scale_mode(ANNOTATION_SIZE_CENTRIC, 1), Redraw::always),
        on_page("vgen", scale_mode(GENE_CENTRIC, -1), Redraw::always),
        on_page("dna ", show_text(&GenomePage::dna_text), Redraw::no),
        on_page("prot", show_text(&GenomePage::protein_text), Redraw::no),
        on_page("momt", flip_inertia, Redraw::always),
        on_page("magn", flip_hover_inset, Redraw::always),
    };
}
