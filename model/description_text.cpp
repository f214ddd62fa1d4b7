/*
 * Writes annotations and records as report text and holds the string helpers the editor uses. The
 * annotation writer prints the type word, a name, identifiers printed by the toolkit and a 0-based
 * location, then its fields. The record writer prints taxonomy, identifiers and a count per
 * annotation kind. The wrapping used for notes is the same loop wrap_string runs with no indent.
 */
#include "model/description_text.h"

#include <ostream>
#include <sstream>

#include <ncbi.h>
#include <objloc.h>
#include <sequtil.h>

#include "model/ascii_text.h"

const char* annotation_type_word(int32_t type, const char* other)
{
    switch (type) {
    case CDS: return "CDS: ";
    case GENE: return "GENE: ";
    case PSEUDO_GENE: return "PSEUDO-GENE: ";
    case RNA: return "RNA: ";
    case TRNA: return "tRNA: ";
    case PCR_PRIMER: return "PCR Primer: ";
    case USER: return "User defined: ";
    case INTERGENIC: return "Intergenic space: ";
    default: return other;
    }
}

namespace {

const unsigned NOTE_WIDTH = 50;
const char* const NOTE_INDENT = "  ";

// Each identifier of the chain in short FASTA form ("gi|12345",
// "gb|U00096.3|"), run together. The toolkit returns the end of what it
// wrote, not its start.
void write_ids(std::ostream& out, const valnode* chain)
{
    char buffer[256];
    for (const valnode* id = chain; id; id = id->next) {
        // The buffer is cleared before each call, so an identifier the toolkit writes nothing for
        // prints as empty instead of repeating the previous one's text.
        buffer[0] = '\0';
        SeqIdPrint(const_cast<valnode*>(id), buffer, '|');
        out << buffer;
    }
}

// From the width-th character of a line on, the next white space becomes a
// line break followed by the indent.
void write_wrapped(std::ostream& out, const std::string& text, unsigned width, const char* indent)
{
    // column is the place on the line that the next character takes. With width 50, 49 characters
    // pass untouched and a blank at the 50th place or later becomes the break. The indent is not
    // counted.
    unsigned column = 1;
    for (char c : text) {
        if (column >= width && is_space(c)) {
            out << std::endl << indent;
            column = 1;
        } else {
            out << c;
        }
        ++column;
    }
}

void write_if_given(std::ostream& out, const char* label, const std::string& value)
{
    if (!value.empty())
        out << label << value << std::endl;
}

} // namespace

std::ostream& operator<<(std::ostream& out, const std::pair<unsigned, GeneAnnotation>& described)
{
    const unsigned length = described.first;
    const GeneAnnotation& a = described.second;
    out << annotation_type_word(a.type, "Misc: ");
    // The gene name wins; the locus tag is the name only when there is no gene name.
    if (!a.info[INFO_GENE].empty())
        out << a.info[INFO_GENE] << ' ';
    else if (!a.info[INFO_LOCUS_TAG].empty())
        out << a.info[INFO_LOCUS_TAG] << ' ';
    if (a.ids) {
        write_ids(out, a.ids.get());
        out << ' ';
    }
    // A stop stored past the end, as for an annotation running through the origin, is brought back
    // by one length: length 1000 and gene_stop 1010 print as 10.
    const uint32_t stop = a.gene_stop < length ? a.gene_stop : a.gene_stop - length;
    // Strand 0 prints in brackets; any other value prints as complement().
    if (a.strand == 0)
        out << '[' << a.gene_start << ".." << stop << ']' << std::endl;
    else
        out << "complement(" << a.gene_start << ".." << stop << ')' << std::endl;
    const uint32_t bases = a.length(length);
    out << "Length = " << bases << " bases" << std::endl;
    write_if_given(out, "Product = ", a.info[INFO_PRODUCT]);
    write_if_given(out, "EC = ", a.info[INFO_EC_NUMBER]);
    if (!a.info[INFO_NOTE].empty()) {
        out << "Note = ";
        write_wrapped(out, a.info[INFO_NOTE], NOTE_WIDTH, NOTE_INDENT);
    }
    if (a.type == PCR_PRIMER) {
        for (int slot : {INFO_TM, INFO_GC, INFO_HAIRPIN_TM, INFO_DIMER_TM})
            write_if_given(out, "", a.info[slot]);
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const GenomeRecord& record)
{
    if (!record.taxa[TAXON_ORGANISM].empty()) {
        out << record.taxa[TAXON_ORGANISM] << ' ';
    } else {
        for (int slot : {TAXON_GENUS, TAXON_SPECIES, TAXON_SUBSPECIES}) {
            if (!record.taxa[slot].empty())
                out << record.taxa[slot] << ' ';
        }
    }
    if (!record.taxa[TAXON_MOLECULE].empty())
        out << '[' << record.taxa[TAXON_MOLECULE] << "] ";
    if (record.ids) {
        write_ids(out, record.ids.get());
        out << std::endl;
    }
    out << "Annotations:" << std::endl;
    // The array is indexed by the type value, so only types from CDS through MISC are counted.
    unsigned count[MISC + 1] = {};
    for (const GeneAnnotation& a : record.annotations) {
        if (a.type >= CDS && a.type <= MISC)
            ++count[a.type];
    }
    out << '\t' << count[GENE] << " gene, " << count[PSEUDO_GENE] << " pseudo gene, " << count[CDS] << " CDS,"
        << std::endl;
    out << '\t' << count[RNA] << " RNA, " << count[TRNA] << " tRNA, " << count[MISC] << " Misc" << std::endl;
    // Total adds only the six printed kinds, not every counted slot.
    out << "\tTotal = " << count[CDS] + count[GENE] + count[PSEUDO_GENE] + count[RNA] + count[TRNA] + count[MISC]
        << std::endl;
    return out;
}

std::string wrap_string(const std::string& text, const unsigned& width)
{
    // With width 0 every blank would become a break, so 0 is refused with a thrown C string.
    if (width == 0)
        throw "annotation:wrap_string: m_len == 0";
    std::ostringstream out;
    write_wrapped(out, text, width, "");
    return out.str();
}

bool all_digits(const std::string& text)
{
    // An empty text counts as all digits.
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

std::string trim_whitespace(const std::string& text)
{
    size_t first = 0;
    while (first < text.size() && is_space(text[first]))
        ++first;
    size_t last = text.size();
    // last stops at first, so an all-blank text gives an empty string.
    while (last > first && is_space(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

std::string fold_line_breaks(const std::string& text)
{
    std::string folded;
    bool after_break = false;
    for (char c : text) {
        // after_break remembers whether the previous character was a break, so "a\r\n\r\nb" folds
        // to "a b"; a leading or trailing run still leaves its blank.
        const bool line_break = c == '\r' || c == '\n';
        if (!line_break)
            folded += c;
        else if (!after_break)
            folded += ' ';
        after_break = line_break;
    }
    return folded;
}
