/*
 * Drives the four search windows. Each operation reads its window's fields through the control
 * helpers and refuses bad values by throwing before any work starts, then hands the values to one
 * GenomePage search or design method. The searches go to show_report as lambdas: it runs them
 * under a WaitCursor and writes the report, or the thrown text, into the window's text view.
 * PickPrimers runs its design under its own WaitCursor and alerts a failure instead of reporting
 * it.
 */
#include "app/dialogs/search_windows.h"

#include <cstdint>
#include <functional>
#include <string>

#include "app/dialogs/control_helpers.h"
#include "app/dialogs/integer_field.h"
#include "app/dialogs/report_text.h"
#include "app/dialogs/wait_cursor.h"
#include "app/main/dialog_windows.h"
#include "engine/pcr_primer.h"
#include "platform/four_char_code.h"
#include "platform/services.h"
#include "platform/window.h"
#include "view/genome/genome_page.h"

namespace {

// Window signatures; a control is addressed by its window's signature and a number.
const uint32_t FIND = four_char_code("FIND");
const uint32_t HYBD = four_char_code("HYBD");
const uint32_t LIGA = four_char_code("LIGA");
const uint32_t PRMR = four_char_code("PRMR");

const ControlID kFindKey{FIND, 1};
const ControlID kFindString{FIND, 2};

const ControlID kHybPrimer1{HYBD, 4};
const ControlID kHybPrimer2{HYBD, 5};
const ControlID kHybExact3{HYBD, 6};
const ControlID kHybProbe{HYBD, 7};
const ControlID kHybMaxAmplicon{HYBD, 10};
const ControlID kHybMinAmplicon{HYBD, 11};

const ControlID kLigaroPrimer1{LIGA, 4};
const ControlID kLigaroPrimer2{LIGA, 5};
const ControlID kLigaroExact{LIGA, 6};

const ControlID kPrimerLength{PRMR, 1};
const ControlID kPrimerMinTm{PRMR, 2};
const ControlID kPrimerMaxDimerTm{PRMR, 3};
const ControlID kPrimerSalt{PRMR, 4};
const ControlID kPrimerStrand{PRMR, 5};
const ControlID kPrimerPoly3GC{PRMR, 6};
const ControlID kPrimerMulti5GC{PRMR, 7};
const ControlID kPrimerNoPolyRuns{PRMR, 8};
const ControlID kPrimerRunLimit{PRMR, 9};
const ControlID kPrimerGCContent{PRMR, 10};
const ControlID kPrimerMinGC{PRMR, 11};
const ControlID kPrimerMaxGC{PRMR, 12};
const ControlID kPrimerNo3T{PRMR, 13};

// The conditions of an oligo search, the first three fields of the
// Hybridize and Ligaro windows, read in this order.
struct Conditions {
    float strand;   // mol/l
    float salt;     // mol/l
    float tm;       // threshold, degrees C
};

// The braces fill the fields in order, so field 1 is strand, field 2 is salt and field 3 is the Tm
// threshold.
Conditions read_conditions(const Window* window, uint32_t signature)
{
    return Conditions{EditTextConrolToFloat(window, ControlID{signature, 1}),
                      EditTextConrolToFloat(window, ControlID{signature, 2}),
                      EditTextConrolToFloat(window, ControlID{signature, 3})};
}

// Runs a search behind the watch cursor and shows its report in the
// window's view, or the message it threw in the report's place. Gives 1:
// the main window shows what the search reached.
int show_report(const Window* window, ControlID view, const std::function<std::string()>& search)
{
    // The WaitCursor scope closes before the view is filled. Only thrown message texts are caught;
    // anything else leaves this function and reaches the caller.
    std::string report;
    {
        WaitCursor wait;
        try {
            report = search();
        } catch (const char* message) {
            report = message;
        }
    }
    SetReportText(window->text_view(view), report);
    return 1;
}

// A count of bases that may be 0 or more: anything below 0, and anything
// past what a 32-bit count holds, gets the field's message.
int32_t count_field(const Window* window, ControlID id, const char* message)
{
    // The range 0 to INT32_MAX makes the cast exact. For example, -3 or 3000000000 is refused with
    // the message.
    return int32_t(EditTextConrolToIntIn(window, id, 0, INT32_MAX, message));
}

} // namespace

int FindSeq(GenomePage* page)
{
    if (!page)
        return 0;
    // With no Find window, key is a default Control, and the same test as for a missing control
    // decides.
    Window* window = gFindWindow.get();
    const Control key = window ? window->control(kFindKey) : Control();
    if (!key)
        throw "main:FindSeq: Unable to get search key control";
    // The key menu's items run 1 to 6 and the page's search counts from 0, so item 3 becomes kind
    // 2.
    const int item = key.value();
    if (item < 1 || item > 6)
        throw "main:FindSeq: Unknown Search key value";
    const Control field = window->control(kFindString);
    if (!field)
        throw "main:FindSeq: Unable to get search string control";
    const std::string query = field.text();
    // The lambda holds page and query by reference; show_report runs it before this function
    // returns.
    return show_report(window, kFindText, [&] { return page->search_genomes(item - 1, query); });
}

int HybridizePCR(GenomePage* page)
{
    if (!page)
        return 0;
    const Window* window = gHybridizeWindow.get();
    // Fields are read in order: conditions, counts, then primers. The first bad one throws and
    // nothing is searched.
    const Conditions c = read_conditions(window, HYBD);
    const int32_t exact = count_field(window, kHybExact3, "Please enter 0 or more bases for the exact 3' match");
    const int32_t min_length =
        count_field(window, kHybMinAmplicon, "Please enter 0 or more bases for the minimum amplicon length");
    const int32_t max_length =
        count_field(window, kHybMaxAmplicon, "Please enter 0 or more bases for the maximum amplicon length");
    const std::string primer_1 = EditTextConrolToString(window, kHybPrimer1);
    const std::string primer_2 = EditTextConrolToString(window, kHybPrimer2);
    // Equal lengths pass. A minimum of 200 with a maximum of 100 is refused before the search.
    if (max_length < min_length)
        throw "max amplicon length must be greater than the min length";
    return show_report(window, kHybridizeText, [&] {
        // The page takes salt before strand, the reverse of the order the fields are stored in.
        // exact is at least 0, so the unsigned cast keeps its value.
        return page->search_pcr_primers(primer_1, primer_2, c.salt, c.strand, c.tm, unsigned(exact), min_length,
                                        max_length);
    });
}

int HybridizeProbe(GenomePage* page)
{
    if (!page)
        return 0;
    const Window* window = gHybridizeWindow.get();
    const Conditions c = read_conditions(window, HYBD);
    const std::string probe = EditTextConrolToString(window, kHybProbe);
    // The probe search takes only the three conditions, with no exact-match count.
    return show_report(window, kHybridizeText, [&] { return page->search_probes(probe, c.salt, c.strand, c.tm); });
}

int LigationSearch(GenomePage* page)
{
    if (!page)
        return 0;
    const Window* window = gLigaroWindow.get();
    const Conditions c = read_conditions(window, LIGA);
    const int32_t exact = count_field(window, kLigaroExact,
                                      "Please enter 0 or more bases for the exact match about the ligation site");
    const std::string arm_1 = EditTextConrolToString(window, kLigaroPrimer1);
    const std::string arm_2 = EditTextConrolToString(window, kLigaroPrimer2);
    return show_report(window, kLigaroText, [&] {
        return page->search_ligation_primers(arm_1, arm_2, c.salt, c.strand, c.tm, unsigned(exact));
    });
}

int PickPrimers(GenomePage* page)
{
    if (!page)
        return 0;
    const Window* window = gPrimerWindow.get();
    // The Primer window's fields have their own numbers, so they are read one by one rather than
    // through read_conditions.
    const float strand = EditTextConrolToFloat(window, kPrimerStrand);
    const float salt = EditTextConrolToFloat(window, kPrimerSalt);
    const float min_tm = EditTextConrolToFloat(window, kPrimerMinTm);
    const float max_dimer_tm = EditTextConrolToFloat(window, kPrimerMaxDimerTm);
    const float min_gc = EditTextConrolToFloat(window, kPrimerMinGC);
    const float max_gc = EditTextConrolToFloat(window, kPrimerMaxGC);
    // A negative length would wrap to a huge one on its way to the design.
    const int32_t length = int32_t(EditTextConrolToIntIn(window, kPrimerLength, 0, INT32_MAX,
                                                         "Please enter 0 or more bases for the primer length"));
    // Any 32-bit run limit is accepted, negatives included; only values past 32 bits are refused.
    const int32_t run_limit = int32_t(EditTextConrolToIntIn(window, kPrimerRunLimit, INT32_MIN, INT32_MAX,
                                                            "Please enter a run limit that fits 32 bits"));
    // Each ticked checkbox adds its rule's bit. For example, Poly3GC and No3T ticked give
    // POLY_3_GC | NO_3_T.
    int mask = 0;
    const std::pair<ControlID, int> rules[] = {{kPrimerPoly3GC, POLY_3_GC},
                                               {kPrimerMulti5GC, MULTI_5_GC},
                                               {kPrimerNoPolyRuns, NO_POLY_RUNS},
                                               {kPrimerGCContent, GC_CONTENT},
                                               {kPrimerNo3T, NO_3_T}};
    for (const auto& rule : rules)
        if (CheckboxConrolToBool(window, rule.first))
            mask |= rule.second;
    // The failure is kept and alerted only after the WaitCursor scope, so the arrow is back before
    // the modal alert.
    const char* failure = nullptr;
    {
        WaitCursor wait;
        try {
            page->pick_primers(mask, unsigned(length), run_limit, salt, strand, min_gc, max_gc, min_tm,
                               max_dimer_tm);
        } catch (const char* message) {
            failure = message;
        }
    }
    if (failure) {
        show_alert(failure);
        return 0;
    }
    return 1;
}
