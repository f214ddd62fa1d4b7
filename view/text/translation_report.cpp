/*
 * Turns a stretch of a row into protein text. translation_of writes the stretch in the frame of
 * every protein-coding annotation whose span holds both of the stretch's ends. If no annotation
 * qualifies, it writes all six frames of the bare stretch. translation_report first reduces two
 * chosen bases to the shorter stretch between them, and returns empty text for a row of length
 * zero.
 */
#include "view/text/translation_report.h"

#include <sstream>

#include "io/seq_id_name.h"
#include "model/annotation_sequence.h"
#include "model/coding_protein.h"
#include "model/translation.h"

namespace {

// The annotation's own protein, as its file describes it.
std::string own_protein(const GeneAnnotation& a, const DNA3Seq& seq)
{
    // Annotations with pieces on other records get this message instead of a protein.
    if (a.far_pieces)
        return "Pieces of this annotation lie on other records: its protein cannot be made here";
    return shown_protein(coding_protein(a, seq, 1));
}

uint32_t distance(uint32_t from, uint32_t to, uint32_t length)
{
    return uint32_t((uint64_t(to % length) + length - from % length) % length);
}

// The range in the annotation's reading frame: its bases, the offset of
// the first whole codon and the numbers of the first and last amino acid.
// Distances are genomic; the annotation's joins do not enter them. The
// annotation's whole span gives its own protein, from its codon start and
// along its pieces.
void write_in_frame(std::ostream& out, const GeneAnnotation& a, const BaseRange& range,
                    const DNA3Seq& seq)
{
    const uint32_t length = seq.len;
    const bool complement = a.strand != 0;
    // The distance is counted in reading direction: on the plus strand from gene_start to the
    // range's start, on the minus strand from gene_stop back to the range's stop. For example,
    // gene_start 100 and range.start 107 give into 7, so the header shows aa 2 (counting from 0).
    // The offset of 2 skips to base 109, where the next whole codon begins.
    const uint32_t into = complement ? distance(range.stop, a.gene_stop, length)
                                     : distance(a.gene_start, range.start, length);
    const uint32_t last = complement ? distance(range.start, a.gene_stop, length)
                                     : distance(a.gene_start, range.stop, length);
    const uint32_t offset = (3 - into % 3) % 3;
    out << "> " << short_fasta_id(a.ids.get()) << " dna [" << range.start << ".." << range.stop
        << "] -> aa[" << into / 3 << ".." << last / 3 << "]";
    if (complement)
        out << ' ' << (a.info[INFO_GENE].empty() ? a.info[INFO_LOCUS_TAG] : a.info[INFO_GENE]) << ' '
            << a.info[INFO_PRODUCT];
    const BaseRange whole = span_of(a, length);
    out << '\n';
    // Only a range equal to the whole span uses the annotation's own protein, built along its
    // pieces. Any other range is translated from the given offset.
    if (range.start == whole.start && range.stop == whole.stop)
        out << own_protein(a, seq);
    else
        out << translate_dna(annotation_sequence(a, seq, range.start, range.stop), offset, 1, a.genetic_code);
    out << '\n';
}

void write_forced_frames(std::ostream& out, const BaseRange& range, const DNA3Seq& seq)
{
    const DNA3Seq forward = seq.subseq(int32_t(range.start), range.count, 1);
    const DNA3Seq reverse = forward.reverse_complement();
    // Six frames: offsets 0, 1 and 2 on the stretch and then on its reverse complement.
    for (const DNA3Seq* strand : {&forward, &reverse}) {
        for (uint32_t frame = 0; frame < 3; ++frame) {
            out << "> forced reading frame " << " dna [" << range.start << ".." << range.stop << "] "
                << (strand == &forward ? "(+)" : "(-)") << " strand, offset = " << frame << '\n'
                << translate_dna(*strand, frame, 0) << '\n';
        }
    }
}

} // namespace

std::string translation_of(const Genome& row, const BaseRange& range)
{
    const uint32_t length = row.m_length;
    std::ostringstream out;
    bool framed = false;
    for (const GeneAnnotation& a : row.m_record.annotations) {
        const BaseRange span = span_of(a, length);
        // An annotation qualifies only if it codes protein and its span, taken on the circle,
        // holds both the start and the stop of the range.
        if (!codes_protein(a) || !range_holds(span, range.start, length)
            || !range_holds(span, range.stop, length))
            continue;
        write_in_frame(out, a, range, row.m_record.seq);
        framed = true;
    }
    // Forced frames are written only when no annotation gave a frame.
    if (!framed)
        write_forced_frames(out, range, row.m_record.seq);
    return out.str();
}

std::string translation_report(const Genome& row, const unsigned& first, const unsigned& second)
{
    if (row.m_length == 0)
        return std::string();
    return translation_of(row, range_between(first, second, row.m_length));
}
