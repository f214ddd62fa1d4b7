/*
 * Builds the command table's entries for the dialog commands. Each entry holds a four-letter code,
 * what the command requires, how its result asks for a redraw, the operation on the CommandContext
 * and, for 'pref' alone, the window it needs. Most operations pass the context's record or page
 * straight to the dialog's own function and return its result. 'pref' and 'edan' return 0 after
 * bringing their window forward, and both Annotate commands check gAnnotateWindow before they
 * touch the page.
 */
#include "app/dialogs/dialog_commands.h"

#include "app/dialogs/annotate_window.h"
#include "app/dialogs/download_window.h"
#include "app/dialogs/export_window.h"
#include "app/dialogs/open_files.h"
#include "app/dialogs/options_window.h"
#include "app/dialogs/picture_saving.h"
#include "app/dialogs/search_windows.h"
#include "app/main/dialog_windows.h"
#include "app/main/main_window_data.h"
#include "platform/four_char_code.h"
#include "platform/services.h"
#include "platform/window.h"
#include "view/genome/genome_page.h"

namespace {

// The array reference accepts only a literal of four characters plus its terminator, such as
// "edan"; window stays null for entries that name no window.
CommandEntry entry(const char (&id)[5], Requires needs, Redraw redraw, std::function<int(CommandContext&)> operation,
                   const std::unique_ptr<Window>* window = nullptr)
{
    return CommandEntry{four_char_code(id), needs, redraw, std::move(operation), window};
}

// The page of the front main window, or null when none is open.
GenomePage* front_page(CommandContext& c)
{
    // With a null record the page is null, and DownloadSearch and DownloadLoad then do nothing.
    return c.record ? &c.page() : nullptr;
}

int pick_primers(CommandContext& c)
{
    // PickPrimers is reached only when at least one genome is selected; otherwise the result is an
    // alert and 0.
    if (!c.page().any_selected()) {
        show_alert("Please select at least one genome");
        return 0;
    }
    return PickPrimers(&c.page());
}

int show_options(CommandContext& c)
{
    // The sliders are set from the front record before the window comes forward; the 0 asks for no
    // redraw.
    UpdateOptionsDialog(c.record);
    gOptionsWindow->select();
    return 0;
}

int edit_annotation(CommandContext& c)
{
    // The window comes forward only when UpdateAnnotationDialog gives 1; after its alert about a
    // missing genome it stays where it is.
    if (gAnnotateWindow && UpdateAnnotationDialog(&c.page()) == 1)
        gAnnotateWindow->select();
    return 0;
}

int apply_annotation(CommandContext& c)
{
    // Without an Annotate window the result is 0 and the page is not touched.
    return gAnnotateWindow ? ApplyAnnotation(&c.page()) : 0;
}

} // namespace

std::vector<CommandEntry> DialogCommands()
{
    return {
        entry("open", Requires::nothing, Redraw::one, [](CommandContext& c) { return OpenFiles(c.record); }),
        entry("plot", Requires::nothing, Redraw::one, [](CommandContext& c) { return OpenFilesGenomePlot(c.record); }),
        entry("iman", Requires::record, Redraw::one, [](CommandContext& c) { return ImportAnnotations(c.record); }),
        entry("exps", Requires::nothing, Redraw::no, [](CommandContext& c) { return SaveEPS(c.record); }),
        entry("exgf", Requires::nothing, Redraw::no, [](CommandContext& c) { return SaveGIF(c.record); }),
        entry("expt", Requires::nothing, Redraw::no, [](CommandContext& c) { return ExportAnnotations(c.record); }),
        entry("exfm", Requires::nothing, Redraw::no,
              [](CommandContext&) {
                  UpdateExportDialog();
                  return 0;
              }),
        entry("dwns", Requires::record, Redraw::no,
              [](CommandContext& c) {
                  DownloadSearch(front_page(c));
                  return 0;
              }),
        entry("dwnl", Requires::record, Redraw::one, [](CommandContext& c) { return DownloadLoad(front_page(c), false); }),
        entry("dwsv", Requires::record, Redraw::one, [](CommandContext& c) { return DownloadLoad(front_page(c), true); }),
        entry("ffnd", Requires::page, Redraw::nonzero, [](CommandContext& c) { return FindSeq(front_page(c)); }),
        entry("hprm", Requires::record, Redraw::nonzero, [](CommandContext& c) { return HybridizePCR(front_page(c)); }),
        entry("hprb", Requires::page, Redraw::nonzero, [](CommandContext& c) { return HybridizeProbe(front_page(c)); }),
        entry("mprm", Requires::page, Redraw::nonzero, [](CommandContext& c) { return LigationSearch(front_page(c)); }),
        entry("prok", Requires::page, Redraw::one, pick_primers),
        entry("pref", Requires::window, Redraw::no, show_options, &gOptionsWindow),
        entry("edan", Requires::page, Redraw::no, edit_annotation),
        entry("anap", Requires::page, Redraw::one, apply_annotation),
    };
}
