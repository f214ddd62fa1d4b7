/*
 * Commands of the Primer window and of matches on the page. pick_primers checks the design
 * figures, turns the percentages into fractions and has each selected row redesign its primers.
 * Each row's redesign or clearing drops its primer hits and primer annotations first, then lays
 * the row out again with after_annotation_change, even after a failed design. set_scale_mode
 * checks the mode once and passes it to every row.
 */
#include "view/genome/genome_page.h"

#include "engine/match_annotation.h"
#include "engine/primer_design.h"
#include "model/status_text.h"

namespace {

// Bounds of the Primer window's figures, inclusive. Concentrations are
// compared in single precision, so that the bounds themselves pass.
const unsigned MIN_PRIMER_LENGTH = 10;
const unsigned MAX_PRIMER_LENGTH = 50;
const float MIN_NA = 0.001f;
const float MAX_NA = 10.0f;
const float MIN_STRAND = 1e-12f;
const float MAX_STRAND = 0.001f;

// Checks run in a fixed order and the first failure's message is the one thrown.
void check_design(unsigned length, float na, float strand, float min_gc, float max_gc)
{
    if (length > MAX_PRIMER_LENGTH)
        throw "Primer length is too long";
    if (length < MIN_PRIMER_LENGTH)
        throw "Primer length is too small";
    if (na > MAX_NA)
        throw "[Na+] is too large";
    if (na < MIN_NA)
        throw "[Na+] is too small";
    if (strand > MAX_STRAND)
        throw "[Strand] is too large";
    if (strand < MIN_STRAND)
        throw "[Strand] is too small";
    // The order of the two bounds is tested first: min 120 with max 110 reports the order, not the
    // range.
    if (min_gc > max_gc)
        throw "min %G+C is greater than max %G+C";
    if (min_gc < 0)
        throw "min %G+C is less than zero (i.e. too small)";
    if (max_gc > 100)
        throw "max %G+C is greater than 100% (i.e. too large)";
}

} // namespace

int GenomePage::pick_primers(const int& rule_mask, const unsigned& length, const int& run_limit,
                             const float& na, const float& strand, const float& min_gc,
                             const float& max_gc, const float& min_tm, const float& max_dimer_tm)
{
    check_design(length, na, strand, min_gc, max_gc);
    // The window gives %G+C as percentages, while the engine takes fractions: 40 becomes 0.4.
    const PrimerDesignParams params = {rule_mask, length, run_limit, na, strand,
                                       min_gc * 0.01f, max_gc * 0.01f, min_tm, max_dimer_tm};
    bool designed = false;
    // All figures are checked before any row changes. A failure inside one row's design ends the
    // loop, and the rows designed before it keep their new primers.
    for (Genome& row : m_genomes) {
        if (row.m_selected == 0)
            continue;
        row.compute_primers(params);
        designed = true;
    }
    // Only reached when no row is selected, so no row has changed.
    if (!designed)
        throw "Please select at least one genome to pick primers for";
    return 1;
}

bool GenomePage::clear_primers()
{
    return for_selected([](Genome& row) { row.clear_primers(); },
                        "Please select at least one genome to clear primers for")
           != 0;
}

bool GenomePage::annotate_matches()
{
    bool annotated = false;
    for (Genome& row : m_genomes)
        annotated = row.annotate_matches() != 0 || annotated;
    return annotated;
}

void GenomePage::set_scale_mode(const int& mode)
{
    // An unchanged mode returns at once, with no status line and no row touched.
    if (mode == m_scale_mode)
        return;
    // Refused before anything changes, as each row would refuse it.
    if (unsigned(mode) > ANNOTATION_SIZE_CENTRIC)
        throw "Illegal scale mode";
    m_scale_mode = ScaleMode(mode);
    // Any mode other than GENE_CENTRIC is reported as annotation size centric.
    status_text << (m_scale_mode == GENE_CENTRIC ? "Changing to gene centric view"
                                                 : "Changing to annotation size centric view")
                << status_flush;
    for (Genome& row : m_genomes)
        row.set_scale_mode(mode);
    status_text << (m_scale_mode == GENE_CENTRIC ? "View is gene centric" : "View is annotation size centric")
                << status_flush;
}

void Genome::compute_primers(const PrimerDesignParams& p)
{
    status_text << "Computing primers for " << title() << status_flush;
    // The hits refer to annotations, so the primer hits are dropped before the primer annotations
    // are deleted.
    forget_hits_of_type(PCR_PRIMER);
    delete_primer_annotations(m_record);
    try {
        design_primers(m_record, p.rule_mask, p.primer_len, p.run_limit, p.na_conc, p.strand_conc,
                       p.gc_min, p.gc_max, p.min_tm, p.max_dimer_tm);
    } catch (...) {
        // The primers committed before the failure stay, laid out with the
        // rest.
        after_annotation_change();
        throw;
    }
    after_annotation_change();
}

void Genome::clear_primers()
{
    status_text << "Clearing primers for " << title() << status_flush;
    forget_hits_of_type(PCR_PRIMER);
    delete_primer_annotations(m_record);
    after_annotation_change();
}

int Genome::annotate_matches()
{
    if (m_matches.empty())
        return 0;
    ::annotate_matches(m_record, m_matches);
    after_annotation_change();
    return 1;
}
