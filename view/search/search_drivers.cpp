/*
 * Checks the parameters of the page's three oligo searches and runs each one over every genome
 * row, joining the per-row blocks into one report. These searches cover primer pairs for PCR, arm
 * pairs for ligation, and single probes. Each public method checks the salt, strand and Tm
 * conditions first, then its own limits, before it calls clear_selection or searches any row.
 * Oligo texts are split with oligo_list, and each oligo or pair is length-checked only when its
 * turn comes, so a bad one late in the list throws after earlier ones were searched. Errors are
 * thrown as C string literals.
 */
#include "view/genome/genome_page.h"

#include <functional>

#include "engine/primer_report.h"
#include "view/search/oligo_text.h"
#include "view/search/page_search.h"
#include "view/search/search_limits.h"

namespace {

// The checks every oligo search makes first, in this order. "Not greater"
// also refuses a number that is no number.
void check_conditions(float na, float strand, float tm)
{
    if (!(na > 0))
        throw "[Na+] must be greater than 0";
    if (!(strand > 0))
        throw "[Strand] must be greater than 0";
    if (!(tm > 0))
        throw "Tm threshold be greater than 0";
}

void check_exact_bases(unsigned exact)
{
    // Only an upper bound is needed because the count is unsigned; a value equal to
    // MAX_EXACT_BASES (100) still passes.
    if (exact > MAX_EXACT_BASES)
        throw "Number of exact match bases is too large!";
}

void check_pair(const DNA3Seq& primer_1, const DNA3Seq& primer_2)
{
    // Both bounds are inclusive, and both primers are tested for being too short before either is
    // tested for being too long, so that fault is reported first.
    if (primer_1.len < MIN_OLIGO_LENGTH)
        throw "primer 1 length is less than the minimum allowed primer length";
    if (primer_2.len < MIN_OLIGO_LENGTH)
        throw "primer 2 length is less than the minimum allowed primer length";
    if (primer_1.len > MAX_OLIGO_LENGTH)
        throw "primer 1 length is greater than the maximum allowed primer length";
    if (primer_2.len > MAX_OLIGO_LENGTH)
        throw "primer 2 length is greater than the maximum allowed primer length";
}

void check_probe(const DNA3Seq& probe)
{
    if (probe.len < MIN_OLIGO_LENGTH)
        throw "The probe length is less than the minimum allowed probe length";
    if (probe.len > MAX_OLIGO_LENGTH)
        throw "The probe length is greater than the maximum allowed probe length";
}

// A row's block for one oligo pair; first is set for the search's first
// pair.
typedef std::function<std::string(Genome& row, const DNA3Seq&, const DNA3Seq&, int first)> PairSearch;

// Every pair of an oligo of the first list and one of the second, the
// first list's oligo changing slowest; each pair is checked just before it
// is searched, and introduced by its primer-pair block.
std::string search_pairs(GenomeList& rows, const std::string& text_1, const std::string& text_2,
                         float na, float strand, const PairSearch& search)
{
    const std::vector<DNA3Seq> list_1 = oligo_list(text_1);
    const std::vector<DNA3Seq> list_2 = oligo_list(text_2);
    // Any list with more than one oligo marks every block as multiplexed. For example, two
    // first-list oligos and one second-list oligo give 1.
    const int multiplexed = list_1.size() > 1 || list_2.size() > 1;
    std::string report;
    int first = 1;
    // With list_1 {A, B} and list_2 {X, Y}, the blocks come in the order A-X, A-Y, B-X, B-Y. An
    // empty list gives no pairs and an empty report, with no error.
    for (const DNA3Seq& primer_1 : list_1) {
        for (const DNA3Seq& primer_2 : list_2) {
            check_pair(primer_1, primer_2);
            report += write_primer_info(primer_1, primer_2, na, strand, multiplexed);
            report += search_rows(rows, [&](Genome& row) {
                return search(row, primer_1, primer_2, first);
            });
            // The flag is cleared only after search_rows has returned for the pair, so every row
            // sees first = 1 for the first pair and 0 afterwards.
            first = 0;
        }
    }
    return report;
}

} // namespace

std::string GenomePage::search_pcr_primers(const std::string& primer_1, const std::string& primer_2,
                                           const float& na, const float& strand, const float& tm,
                                           const unsigned& exact, const int& min_length,
                                           const int& max_length)
{
    check_conditions(na, strand, tm);
    check_exact_bases(exact);
    // The amplicon window must have max ≥ 0 and min ≤ max; min equal to max passes.
    if (max_length < 0)
        throw "Max amplicon length < 0";
    if (min_length > max_length)
        throw "Min amplicon length > Max amplicon length!";
    clear_selection(1);
    return run_page_search(*this, "Starting primer search ...", [&] {
        return search_pairs(m_genomes, primer_1, primer_2, na, strand,
                            [&](Genome& row, const DNA3Seq& p1, const DNA3Seq& p2, int first) {
                                return row.search_pcr(p1, p2, na, strand, tm, exact, min_length, max_length,
                                                      first);
                            });
    });
}

std::string GenomePage::search_ligation_primers(const std::string& arm_1, const std::string& arm_2,
                                                const float& na, const float& strand,
                                                const float& tm, const unsigned& exact)
{
    check_conditions(na, strand, tm);
    check_exact_bases(exact);
    clear_selection(1);
    return run_page_search(*this, "Starting MOL primer search ...", [&] {
        return search_pairs(m_genomes, arm_1, arm_2, na, strand,
                            [&](Genome& row, const DNA3Seq& a1, const DNA3Seq& a2, int) {
                                return row.search_ligation(a1, a2, na, strand, tm, exact);
                            });
    });
}

std::string GenomePage::search_probes(const std::string& probe_text, const float& na,
                                      const float& strand, const float& tm)
{
    // Probes take no exact-bases count and are written without a primer-pair block.
    check_conditions(na, strand, tm);
    clear_selection(1);
    return run_page_search(*this, "Starting probe search ...", [&] {
        std::string report;
        int first = 1;
        for (const DNA3Seq& probe : oligo_list(probe_text)) {
            // Each probe is checked just before all rows are searched for it, so an earlier
            // probe's search has already run when a later one is refused.
            check_probe(probe);
            report += search_rows(m_genomes, [&](Genome& row) {
                return row.search_probe(probe, na, strand, tm, first);
            });
            first = 0;
        }
        return report;
    });
}

