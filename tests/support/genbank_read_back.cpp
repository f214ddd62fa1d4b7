/*
 * Checks the GenBank writer against the reader. genbank_read_back writes the record with every
 * annotation type, reads it back with loadGBK, and reports the first difference as a sentence.
 * record_fault compares record-level fields. annotations_fault then pairs annotations by their
 * (start, stop) range through multimaps. Where a range holds exactly one annotation on each side,
 * annotation_fault compares strand, partial ends, pieces, walk, codons and colour, then the
 * qualifiers in info_fault. Each check returns the empty text when it passes, so the first
 * non-empty one ends the comparison.
 */
#include "tests/support/genbank_read_back.h"

#include <list>
#include <map>
#include <sstream>
#include <utility>

#include "io/accession.h"
#include "io/custom_color.h"
#include "io/flat_lines.h"
#include "io/genbank_reader.h"
#include "io/genbank_writer.h"
#include "model/ascii_text.h"

namespace {

typedef std::pair<uint32_t, uint32_t> Range;
typedef std::multimap<Range, const GeneAnnotation*> ByRange;

// Annotation types serve as bit positions so that a set of types fits one unsigned; this needs
// every type value below 32.
unsigned bit(int type)
{
    return 1u << type;
}

// The annotation types whose features carry /gene and /locus_tag, and those
// whose features carry /note and /product, both ways.
const unsigned NAMED = bit(GENE) | bit(CDS) | bit(PSEUDO_GENE) | bit(RNA) | bit(TRNA) | bit(USER);
const unsigned DESCRIBED = bit(GENE) | bit(CDS) | bit(MISC) | bit(INTERGENIC) | bit(USER);
// GENE and CDS annotations are the coding regions, the only ones whose genetic code and protein
// identifiers are compared.
const unsigned CODING = bit(GENE) | bit(CDS);

// A stop past the last base (the layout's space before the origin) is
// written where it lies on the circle.
Range range_of(const GeneAnnotation& a, uint32_t length)
{
    // With length 10, a stop of 12 becomes 2 while the start stays; a zero length leaves the stop
    // as it is and avoids a division by zero.
    return Range(a.gene_start, a.gene_stop >= length && length > 0 ? a.gene_stop % length : a.gene_stop);
}

// The intergenic spaces read back are the reader's own layout, not what
// was written.
ByRange by_range(const GenomeRecord& rec, bool with_spaces)
{
    ByRange found;
    for (const GeneAnnotation& a : rec.annotations)
        if (with_spaces || a.type != INTERGENIC)
            found.emplace(range_of(a, rec.seq.len), &a);
    return found;
}

// A location of one piece is the same as a plain range.
std::list<Segment> pieces_of(const GeneAnnotation& a, uint32_t length)
{
    if (!a.segments.empty())
        return a.segments;
    return {range_of(a, length)};
}

std::string words(const std::string& text)
{
    // Splitting and joining again collapses runs of white space, so a value rewrapped across
    // qualifier lines still compares equal.
    return join_words(split_words(text));
}

// Accessions are read in any letter case, and the toolkit's parser may
// change it.
bool same_accession(const std::string& before, const std::string& after)
{
    // Only the original is normalised for white space; the read-back accession is compared as the
    // reader gives it, up to letter case.
    return upper_case(words(before)) == upper_case(after);
}

std::string color_text(const GeneAnnotation& a)
{
    return a.color ? custom_color_text(a.color.get()) : std::string();
}

std::string where(const GeneAnnotation& a)
{
    return "the annotation of type " + std::to_string(a.type) + " at " + std::to_string(a.gene_start) + ".." +
           std::to_string(a.gene_stop);
}

std::string differs(const std::string& what, const std::string& before, const std::string& after)
{
    return what + " \"" + before + "\" comes back as \"" + after + "\"";
}

std::string record_fault(const GenomeRecord& a, const GenomeRecord& b)
{
    // Only whether each record is circular matters, not the stored value itself.
    if ((a.circular != 0) != (b.circular != 0))
        return "the topology does not come back";
    if (first_gi(a.ids) != first_gi(b.ids))
        return differs("the GI", std::to_string(first_gi(a.ids)), std::to_string(first_gi(b.ids)));
    // The record's accession, of whatever database, comes back as a GenBank
    // one; a record without one comes back with its name, and a record
    // without identifiers with none.
    const std::string accession = first_accession(a.ids, true);
    // A record without an accession skips this check.
    if (!accession.empty() && !same_accession(accession, genbank_accession(b.ids, true)))
        return differs("the accession", accession, genbank_accession(b.ids, true));
    if (!a.ids && b.ids)
        return "a record without identifiers comes back with some";
    if (words(a.taxa[TAXON_ORGANISM]) != b.taxa[TAXON_ORGANISM])
        return differs("the organism", a.taxa[TAXON_ORGANISM], b.taxa[TAXON_ORGANISM]);
    // The lengths are compared first, so differing lengths fail without comparing the texts.
    if (a.seq.len != b.seq.len || a.seq.to_string() != b.seq.to_string())
        return "the sequence of " + std::to_string(a.seq.len) + " bases comes back with " +
               std::to_string(b.seq.len) + " other bases";
    return std::string();
}

std::string info_fault(const GeneAnnotation& a, const GeneAnnotation& b)
{
    // Each slot is compared only for the annotation types its mask names; a MISC annotation's gene
    // name is never compared, for example, while its note and product are.
    static const std::pair<InfoSlot, unsigned> carried[] = {
        {INFO_GENE, NAMED}, {INFO_LOCUS_TAG, NAMED}, {INFO_NOTE, DESCRIBED}, {INFO_PRODUCT, DESCRIBED}};
    for (const auto& slot : carried) {
        if ((slot.second & bit(a.type)) && words(a.info[slot.first]) != b.info[slot.first])
            return differs("info " + std::to_string(slot.first), a.info[slot.first], b.info[slot.first]);
    }
    if (!(CODING & bit(a.type)))
        return std::string();
    if (a.genetic_code != b.genetic_code)
        return differs("the genetic code", std::to_string(a.genetic_code), std::to_string(b.genetic_code));
    if (first_gi(a.ids) != first_gi(b.ids))
        return differs("the protein's GI", std::to_string(first_gi(a.ids)), std::to_string(first_gi(b.ids)));
    if (!same_accession(genbank_accession(a.ids, true), genbank_accession(b.ids, true)))
        return differs("the protein's accession", genbank_accession(a.ids, true), genbank_accession(b.ids, true));
    return std::string();
}

// A coding region written as a CDS feature, whose qualifiers carry its
// codons.
bool written_as_cds(const GeneAnnotation& a)
{
    return a.type == CDS || (a.type == GENE && a.read_from != FROM_GENE_FEATURE);
}

std::string codons_fault(const GeneAnnotation& a, const GeneAnnotation& b)
{
    if (!written_as_cds(a))
        return std::string();
    if (a.codon_start != b.codon_start)
        return differs("the codon start", std::to_string(a.codon_start), std::to_string(b.codon_start));
    if (a.codon_exceptions != b.codon_exceptions)
        return "the codon exceptions do not come back";
    return std::string();
}

std::string annotation_fault(const GeneAnnotation& a, const GeneAnnotation& b, uint32_t length)
{
    if (a.strand != b.strand)
        return "the strand does not come back";
    if (a.partial_ends != b.partial_ends)
        return differs("the partial ends", std::to_string(a.partial_ends), std::to_string(b.partial_ends));
    // Gene annotations are excused from the pieces and walk checks; for the others, a plain range
    // and a location of one segment compare equal through pieces_of.
    if (a.type != GENE && pieces_of(a, length) != pieces_of(b, length))
        return "the pieces do not come back";
    if (a.type != GENE && a.walk != b.walk)
        return "the walk of the pieces does not come back";
    const std::string codons = codons_fault(a, b);
    if (!codons.empty())
        return codons;
    if (color_text(a) != color_text(b))
        return differs("the colour", color_text(a), color_text(b));
    return info_fault(a, b);
}

std::string annotations_fault(const GenomeRecord& original, const GenomeRecord& back)
{
    const ByRange before = by_range(original, true);
    const ByRange after = by_range(back, false);
    for (const auto& entry : before) {
        const GeneAnnotation& a = *entry.second;
        const auto found = after.equal_range(entry.first);
        if (found.first == found.second)
            return where(a) + " does not come back";
        // Features of one range may merge as they are read.
        if (before.count(entry.first) != 1 || after.count(entry.first) != 1)
            continue;
        const std::string fault = annotation_fault(a, *found.first->second, original.seq.len);
        if (!fault.empty())
            return where(a) + ": " + fault;
    }
    return std::string();
}

} // namespace

ReadBack genbank_read_back(const GenomeRecord& original)
{
    std::ostringstream out;
    write_genbank(original, out, {CDS, GENE, PSEUDO_GENE, RNA, TRNA, MISC, PCR_PRIMER, USER, INTERGENIC});
    ReadBack result{out.str(), std::string()};
    GenomeRecord back;
    FilePosition pos = 0;
    std::stringbuf file(result.written);
    int more = 0;
    try {
        more = loadGBK(back, file, pos);
    } catch (const char* message) {
        result.fault = std::string("the entry does not read back: ") + message;
        return result;
    }
    // loadGBK must return 1 exactly when the original has bases, and 0 for a record without
    // sequence.
    if (more != (original.seq.len > 0 ? 1 : 0))
        result.fault = "the entry reads back as " + std::string(more ? "one with" : "one without") + " sequence";
    else
        result.fault = record_fault(original, back);
    // Annotations are compared only once every record-level check has passed.
    if (result.fault.empty())
        result.fault = annotations_fault(original, back);
    return result;
}
