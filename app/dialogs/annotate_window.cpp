#include "app/dialogs/annotate_window.h"

#include <cstdint>
#include <string>

#include "app/dialogs/control_helpers.h"
#include "app/dialogs/integer_field.h"
#include "app/main/dialog_windows.h"
#include "io/accession.h"
#include "model/description_text.h"
#include "model/location_text.h"
#include "platform/four_char_code.h"
#include "platform/services.h"
#include "platform/window.h"
#include "view/genome/genome_page.h"

namespace {

const uint32_t ANOT = four_char_code("ANOT");
const ControlID kAnnotRange{ANOT, 1};
const ControlID kAnnotType{ANOT, 2};
const ControlID kAnnotStrand{ANOT, 3};
const ControlID kAnnotAccession{ANOT, 4};
const ControlID kAnnotGI{ANOT, 5};
const ControlID kAnnotEC{ANOT, 6};
const ControlID kAnnotLocus{ANOT, 7};
const ControlID kAnnotLocusTag{ANOT, 8};
const ControlID kAnnotProduct{ANOT, 9};

// The edit texts of info 0 to 3: gene, locus tag, product, EC number.
const ControlID INFO_FIELDS[] = {kAnnotLocus, kAnnotLocusTag, kAnnotProduct, kAnnotEC};

const int TYPES = 9;
const size_t ACCESSION_LIMIT = 255;
const char* const GI_REFUSED = "gi must be a positive  integer";

Control popup(ControlID id, const char* failure)
{
    const Control control = gAnnotateWindow ? gAnnotateWindow->control(id) : Control();
    if (!control)
        throw failure;
    return control;
}

void fill_window(const GeneAnnotation& a)
{
    const Window* window = gAnnotateWindow.get();
    StringToEditTextConrol(window, kAnnotRange, format_range(a));
    for (int slot = INFO_GENE; slot <= INFO_EC_NUMBER; ++slot)
        StringToEditTextConrol(window, INFO_FIELDS[slot], a.info[size_t(slot)]);
    // A GI of a file may pass the signed 32-bit range: written as it is.
    const long gi = first_gi(a.ids);
    StringToEditTextConrol(window, kAnnotGI, gi > 0 ? std::to_string(gi) : std::string());
    StringToEditTextConrol(window, kAnnotAccession, genbank_accession(a.ids, true));
    window->text_view(kAnnotNote).set_text(wrap_string(a.info[INFO_NOTE], 40));
    popup(kAnnotStrand, "main:UpdateAnnotationDialog: Unable to get kAnnotStrand control")
        .set_value(a.strand == 0 ? 1 : 2);
    popup(kAnnotType, "main:UpdateAnnotationDialog: Unable to get kAnnotType control").set_value(a.type + 1);
}

void clear_window()
{
    const Window* window = gAnnotateWindow.get();
    for (ControlID id : {kAnnotRange, kAnnotLocus, kAnnotLocusTag, kAnnotProduct, kAnnotEC, kAnnotGI, kAnnotAccession})
        StringToEditTextConrol(window, id, std::string());
    window->text_view(kAnnotNote).set_text(std::string());
    popup(kAnnotStrand, "main:UpdateAnnotationDialog: Unable to get kAnnotStrand control").set_value(1);
    popup(kAnnotType, "main:UpdateAnnotationDialog: Unable to get kAnnotType control").set_value(1);
}

std::string trimmed_field(ControlID id)
{
    return trim_whitespace(EditTextConrolToString(gAnnotateWindow.get(), id));
}

// The identifiers the GI and accession texts name: the GI first, then the
// accession's; empty when both texts are.
SeqIdChain typed_ids(const std::string& gi_text, const std::string& accession_text)
{
    long gi = 0;
    if (!gi_text.empty()) {
        if (!all_digits(gi_text))
            throw GI_REFUSED;
        gi = long(text_to_int_in(gi_text, 1, INT32_MAX, GI_REFUSED));
    }
    SeqIdChain ids;
    if (!accession_text.empty()) {
        // The toolkit's parser is given no more than a Seq-id can hold.
        const std::string text = accession_text.substr(0, ACCESSION_LIMIT);
        ids = SeqIdChain::parse(text.find('|') == std::string::npos ? "gb|" + text : text);
        if (!ids)
            throw "Unable to write accession";
    }
    if (gi > 0)
        ids = write_accession_GI(std::move(ids), gi);
    return ids;
}

// Each field goes into the record as soon as it is read: a failure at a
// later field leaves the earlier ones changed, but no row.
void read_window(AnnotationEdit& edit)
{
    GeneAnnotation& a = edit.annotation;
    parse_range(a, trimmed_field(kAnnotRange));
    for (int slot = INFO_GENE; slot <= INFO_EC_NUMBER; ++slot)
        a.info[size_t(slot)] = trimmed_field(INFO_FIELDS[slot]);
    const int type = popup(kAnnotType, "main:ApplyAnnotation: Unknown annotation type").value();
    if (type < 1 || type > TYPES)
        throw "main:ApplyAnnotation: Unknown annotation type";
    a.set_type(type - 1);
    // A new annotation can lie on the complement strand; one moved to the
    // other strand is as one made in the program.
    const int32_t strand =
        popup(kAnnotStrand, "main:ApplyAnnotation: Unable to get kAnnotStrand control").value() == 2 ? 1 : 0;
    if (strand != a.strand)
        a.forget_file_location();
    a.strand = strand;
    a.info[INFO_NOTE] = fold_line_breaks(gAnnotateWindow->text_view(kAnnotNote).text());
    SeqIdChain ids = typed_ids(trimmed_field(kAnnotGI), trimmed_field(kAnnotAccession));
    if (ids)
        a.ids = std::move(ids);
}

} // namespace

AnnotationEdit& WorkingAnnotation()
{
    static AnnotationEdit edit;
    return edit;
}

int UpdateAnnotationDialog(GenomePage* page)
{
    if (!page)
        return 0;
    AnnotationEdit& edit = WorkingAnnotation();
    edit = page->selected_annotation();
    if (edit.has_genome == 0) {
        show_alert("Please select a genome before editing annotations");
        return 0;
    }
    if (edit.has_annotation)
        fill_window(edit.annotation);
    else
        clear_window();
    return 1;
}

int ApplyAnnotation(GenomePage* page)
{
    if (!page)
        return 0;
    try {
        AnnotationEdit& edit = WorkingAnnotation();
        read_window(edit);
        page->apply_annotation_edit(edit);
        return 1;
    } catch (const char* message) {
        show_alert(message);
    } catch (...) {
        show_alert("Caught an unhandled error in ApplyAnnotation");
    }
    return 0;
}
