/*
 * Formats the block each genome row adds to a find, PCR, ligation or probe report. A block is the
 * row's title, then a "none" line or one entry per result, then a rule of 142 dashes. The Genome
 * methods read results already stored on the row: m_hits for find, and m_matches for the three
 * searches. They therefore report whatever the last run left there. Amplicon lengths are folded
 * onto the circle using the row's length.
 */
#include "view/genome/genome.h"

#include <sstream>

#include "io/seq_id_name.h"
#include "model/description_text.h"

namespace {

const std::string RULE(142, '-');

// The block's header, its "none" line when the row has no hits, else the
// body element of each result, and the rule.
template <class List, class Element>
std::string report_block(const Genome& row, const List& results, const char* none, Element element)
{
    std::ostringstream out;
    out << row.title() << '\n';
    if (row.m_hits.empty()) {
        out << none << '\n';
    } else {
        for (const auto& result : results)
            element(out, result);
    }
    out << RULE << '\n';
    return out.str();
}

// An amplicon's length on the circle, 1 to L: one through the origin has
// its stop below its start, and one over the whole genome has length L.
int64_t amplicon_length(const SearchMatch& m, uint32_t length)
{
    // The difference is read as a signed 32-bit value. For length 100, start 90 and stop 9, d =
    // -80, giving 100 - 80 = 20, that is bases 90..99 and 0..9. For start 10 and stop 29, d = 20,
    // giving 20. When stop = start - 1, d = 0 and the result is the whole length, 100.
    const int64_t d = int64_t(int32_t(m.stop - m.start + 1));
    if (d > 0)
        return (d - 1) % length + 1;
    return int64_t(length) - (-d) % length;
}

void write_figures(std::ostream& out, uint32_t pairs, uint32_t length)
{
    // Written as matched pairs over oligo length, for example "exact matches = 18/20".
    out << "exact matches = " << pairs << '/' << length << '\n';
}

} // namespace

std::string Genome::title() const
{
    // The organism name is followed directly by the short id in parentheses, with no space between
    // them.
    return m_record.taxa[TAXON_ORGANISM] + "(" + short_fasta_id(m_record.ids.get()) + ")";
}

std::string Genome::find_report() const
{
    const uint32_t length = m_length;
    return report_block(*this, m_hits, "** No matches found **",
                        [length](std::ostream& out, AnnotationList::iterator a) {
                            out << std::pair<unsigned, GeneAnnotation>(length, *a) << '\n';
                        });
}

std::string Genome::pcr_report() const
{
    const uint32_t length = m_length;
    return report_block(*this, m_matches, "** No PCR amplicons found **",
                        [length](std::ostream& out, const SearchMatch& m) {
        out << "From " << m.start << " to " << m.stop << "; amplicon = " << amplicon_length(m, length)
            << " bases\n";
        out << "Primer " << m.id_a << ": Tm = " << double(m.tm_a) << " C; 3' match = " << m.exact_run_a
            << " bases; ";
        write_figures(out, m.matched_pairs_a, m.length_a);
        out << "Primer " << m.id_b << ": Tm = " << double(m.tm_b) << " C; 3' match = " << m.exact_run_b
            << " bases; ";
        write_figures(out, m.matched_pairs_b, m.length_b);
    });
}

std::string Genome::ligation_report() const
{
    const uint32_t length = m_length;
    return report_block(*this, m_matches, "** No MOL PCR amplicons found **",
                        [length](std::ostream& out, const SearchMatch& m) {
        // Unlike the PCR entry, arm b's run is labelled as a 5' match, the fields are separated by
        // commas, and no space precedes the figures.
        out << "From " << m.start << " to " << m.stop << "; amplicon = " << amplicon_length(m, length)
            << " bases\n";
        out << "Primer " << m.id_a << " Tm = " << double(m.tm_a) << " C, 3' match = " << m.exact_run_a
            << " bases;";
        write_figures(out, m.matched_pairs_a, m.length_a);
        out << "Primer " << m.id_b << " Tm = " << double(m.tm_b) << " C, 5' match = " << m.exact_run_b
            << " bases;";
        write_figures(out, m.matched_pairs_b, m.length_b);
    });
}

std::string Genome::probe_report() const
{
    return report_block(*this, m_matches, "** No binding partners found **",
                        [](std::ostream& out, const SearchMatch& m) {
        // A probe match has a single oligo, so only the _a fields are used and no amplicon length
        // is written.
        out << "From " << m.start << " to " << m.stop << "; Tm = " << double(m.tm_a) << "; ";
        write_figures(out, m.matched_pairs_a, m.length_a);
    });
}
