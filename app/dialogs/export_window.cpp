/*
 * Exports the front page's genomes using the Export window's format pop-up (EXPT 0) and its nine
 * type check boxes (EXPT 1 to 9), and keeps those boxes in line with the format. ExportAnnotations
 * stores the ticked types and the format on the page before it asks for a file name, then runs the
 * export under RunWatched. UpdateExportDialog sets the boxes for the format now chosen.
 */
#include "app/dialogs/export_window.h"

#include <list>
#include <string>

#include "app/dialogs/file_dialogs.h"
#include "app/dialogs/watched_work.h"
#include "app/main/dialog_windows.h"
#include "app/main/main_window_data.h"
#include "model/annotation.h"
#include "platform/four_char_code.h"
#include "platform/services.h"
#include "platform/window.h"
#include "view/genome/genome_page.h"

namespace {

const uint32_t EXPT = four_char_code("EXPT");
const ControlID kExportFormat{EXPT, 0};

// The check boxes EXPT 1 to 9 in their order, with the type each exports.
const AnnotationType BOX_TYPES[] = {GENE, PSEUDO_GENE, CDS, RNA, TRNA, MISC, PCR_PRIMER, USER, INTERGENIC};
const int BOXES = 9;
const int GENE_BOX = 1;
const int CDS_BOX = 3;
const int INTERGENIC_BOX = 9;

Control box(int number)
{
    // gExportWindow is used unchecked here; each caller checks it first.
    return gExportWindow->control(ControlID{EXPT, number});
}

// The pop-up's item, 1 to 5; anything else is refused.
int format_item()
{
    const int item = gExportWindow ? gExportWindow->control(kExportFormat).value() : 0;
    if (item < 1 || item > 5)
        throw "Unknown export format!";
    return item;
}

std::list<int> ticked_types()
{
    std::list<int> types;
    // Only a value of exactly 1 counts as ticked; box n maps to BOX_TYPES[n - 1], so box 3 gives
    // CDS.
    for (int number = 1; number <= BOXES; ++number)
        if (box(number).value() == 1)
            types.push_back(BOX_TYPES[number - 1]);
    return types;
}

} // namespace

int ExportAnnotations(MainWindowData* record)
{
    if (!record || record->page.visible_rows() == 0 || !gExportWindow) {
        show_alert("Please open a genome before attempting to export a genome");
        return 0;
    }
    GenomePage& page = record->page;
    page.m_export_types = ticked_types();
    if (page.m_export_types.empty()) {
        show_alert("Please select at least on annotation type to export");
        return 0;
    }
    // Items 1 to 5 are the formats 0 to 4, the PTT table the last.
    if (!page.set_export_format(format_item() - 1)) {
        show_alert("The PTT format can only store a single genome");
        return 0;
    }
    std::string path;
    // A cancelled save dialog still gives 1.
    if (!GetSaveFileName(path))
        return 1;
    return RunWatched([&] { page.export_genomes(path); }, "An export error has occured") ? 1 : 0;
}

void UpdateExportDialog()
{
    if (!gExportWindow)
        return;
    const int item = format_item();
    if (item == 1) {
        // The whole-genome FASTA writes no annotations: every type passes.
        for (int number = 1; number <= BOXES; ++number) {
            box(number).set_value(1);
            box(number).deactivate();
        }
        return;
    }
    for (int number = 1; number <= BOXES; ++number) {
        box(number).activate();
        // The intergenic box is always cleared. Format item 3 also clears every box but gene and
        // CDS, that is boxes 2 and 4 to 9. Boxes that are kept keep the tick the user left.
        const bool kept = number != INTERGENIC_BOX && (item != 3 || number == GENE_BOX || number == CDS_BOX);
        if (!kept)
            box(number).set_value(0);
    }
}
