/*
 * Builds the text block for one pair of oligos. The block gives each oligo's G+C percentage, the
 * pair's dimer Tm and each oligo's hairpin Tm. All values are measured with one engine set to the
 * given concentrations.
 */
#include "engine/primer_report.h"

#include <sstream>

#include "engine/nuc_cruc.h"

namespace {

float percent_gc(const std::string& text)
{
    unsigned gc = 0;
    // Lower-case G and C count as well.
    for (char c : text)
        gc += c == 'G' || c == 'C' || c == 'g' || c == 'c';
    return float(gc) / float(text.size()) * 100.0f;
}

// The engine's value for no duplex reads as 0.
double shown_tm(float tm)
{
    // Negative values are shown as 0.
    return tm < 0 ? 0.0 : double(tm);
}

} // namespace

std::string write_primer_info(const DNA3Seq& primer_1, const DNA3Seq& primer_2,
                              const float& na_conc, const float& strand_conc,
                              const int32_t& show_sequences)
{
    NucCruc engine(NN_UNIFIED);
    engine.na_conc = na_conc;
    engine.strand_conc = strand_conc;
    // The two extra positions hold the "-" that wraps each oligo for the dimer alignment.
    engine.max_duplex_len = MAX_REPORT_OLIGO + 2;

    const std::string text_1 = primer_1.to_string(), text_2 = primer_2.to_string();
    std::ostringstream out;
    out << "****** Primer info ****** \n";
    if (show_sequences) {
        out << "Primer 1 = " << primer_1 << '\n';
        out << "Primer 2 = " << primer_2 << '\n';
    }
    out << "Primer 1 %G+C = " << double(percent_gc(text_1)) << '\n';
    out << "Primer 2 %G+C = " << double(percent_gc(text_2)) << '\n';
    out << "Primer 1 / Primer 2 dimer Tm = "
        << shown_tm(engine.max_Tm_alignment("-" + text_1 + "-", "-" + text_2 + "-", 1)) << '\n';
    out << "Primer 1 hairpin Tm = " << shown_tm(engine.hairpin_Tm(text_1)) << '\n';
    out << "Primer 2 hairpin Tm = " << shown_tm(engine.hairpin_Tm(text_2)) << '\n';
    out << std::string(142, '-') << '\n';
    return out.str();
}
