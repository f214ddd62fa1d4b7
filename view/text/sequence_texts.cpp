/*
 * Builds FASTA-style text views of a row: a chosen stretch on both strands, the translations of
 * the selected annotations, and the selected annotations' DNA with headers that depend on their
 * type. The page-level methods join the texts of the selected rows in page order. When no row is
 * selected, they post a message through status_text and return an empty string.
 */
#include "view/genome/genome_page.h"

#include <sstream>

#include "io/seq_id_name.h"
#include "model/annotation_sequence.h"
#include "model/status_text.h"
#include "view/text/translation_report.h"

namespace {

float percent_gc(const DNA3Seq& seq)
{
    return seq.gc_content() * 100.0f;
}

const std::string& name_of(const GeneAnnotation& a)
{
    // Uses the gene name, or the locus tag when the gene name is empty.
    return a.info[INFO_GENE].empty() ? a.info[INFO_LOCUS_TAG] : a.info[INFO_GENE];
}

void write_dna_header(std::ostream& out, const GeneAnnotation& a, float gc)
{
    out << "> ";
    switch (a.type) {
    case CDS:
    case GENE:
    case PSEUDO_GENE:
    case RNA:
    case TRNA:
        // Coding and RNA types show the id, name, product and computed G+C. Primers show their
        // stored gene, Tm and GC fields instead.
        out << short_fasta_id(a.ids.get()) << ' ' << name_of(a) << ' ' << a.info[INFO_PRODUCT] << ' '
            << "%G+C = " << gc;
        break;
    case PCR_PRIMER:
        out << "Primer " << a.info[INFO_GENE] << ", " << a.info[INFO_TM] << ", " << a.info[INFO_GC];
        break;
    case INTERGENIC:
        out << "intergenic space" << ' ' << "%G+C = " << gc;
        break;
    default:
        out << name_of(a) << ' ' << a.info[INFO_PRODUCT] << ' ' << "%G+C = " << gc;
        break;
    }
    out << '\n';
}

// The texts of the selected rows, in page order; none selected: the
// message in the title and no text.
std::string selected_rows_text(const GenomeList& rows, std::string (Genome::*text)() const,
                               const char* none)
{
    std::string joined;
    bool any = false;
    for (const Genome& row : rows) {
        if (row.m_selected == 0)
            continue;
        joined += (row.*text)();
        any = true;
    }
    // The status message appears only when no row is selected. A selected row with no selected
    // annotation still contributes its own "Please select" line.
    if (!any)
        status_text << none << status_flush;
    return joined;
}

} // namespace

std::string Genome::region_text(const unsigned& first, const unsigned& second) const
{
    // A zero-length row is turned away before range_between, whose modulo arithmetic needs a
    // nonzero length.
    if (m_length == 0)
        return std::string();
    const BaseRange range = range_between(first, second, m_length);
    // For example, first 95 and second 3 on 100 bases give the stretch 95..3 of 9 bases through
    // the origin rather than the 93 bases the other way round.
    const DNA3Seq bases = m_record.seq.subseq(int32_t(range.start), range.count, 1);
    const float gc = percent_gc(bases);
    std::ostringstream out;
    out << "> " << range.count << " bases (+)[" << range.start << ".." << range.stop << "] "
        << "%G+C = " << gc << '\n'
        << bases << '\n';
    // The reverse complement has the same G+C share, so the plus strand's figure is reused.
    out << "> " << range.count << " bases (-)[" << range.start << ".." << range.stop << "] "
        << "%G+C = " << gc << '\n'
        << bases.reverse_complement() << '\n';
    return out.str();
}

std::string Genome::protein_text() const
{
    std::string text;
    for (const GeneAnnotation& a : m_record.annotations) {
        if (a.selected == 0)
            continue;
        // The annotation's own span, also one longer than half the sequence.
        text += translation_of(*this, span_of(a, m_length)) + "\n";
    }
    // Each row with nothing selected gives this message in place of proteins.
    return text.empty() ? "Please select one or more genes\n" : text;
}

std::string Genome::dna_text() const
{
    std::ostringstream out;
    bool any = false;
    for (const GeneAnnotation& a : m_record.annotations) {
        if (a.selected == 0)
            continue;
        // The annotation's own bases, along its pieces.
        const DNA3Seq bases = annotation_bases(a, m_record.seq);
        write_dna_header(out, a, percent_gc(bases));
        out << bases << '\n';
        any = true;
    }
    return any ? out.str() : "Please select one or more annotations\n";
}

std::string GenomePage::protein_text() const
{
    return selected_rows_text(m_genomes, &Genome::protein_text,
                              "Please select at least one annotation to display protein sequence");
}

std::string GenomePage::dna_text() const
{
    return selected_rows_text(m_genomes, &Genome::dna_text,
                              "Please select at least one annotation to display DNA sequence");
}
