#include "io/genbank_writer.h"

#include <algorithm>
#include <ostream>

#include "io/accession.h"
#include "io/codon_exception_text.h"
#include "io/custom_color.h"
#include "export_types.h"
#include "io/feature_key.h"
#include "io/flat_lines.h"
#include "model/packed_group.h"
#include "io/qualifier_text.h"
#include "model/coding_protein.h"

namespace {

const char* const INDENT = "                     ";
const size_t WRAP_WIDTH = 57;
const size_t CUT_WIDTH = 58;
const uint32_t BASES_PER_LINE = 60;

// A stop past the last base (the layout's space before the origin) is
// written where it lies on the circle, so that every position written names
// a base of the sequence.
uint32_t on_the_circle(uint32_t position, uint32_t length)
{
    return position >= length && length > 0 ? position % length : position;
}

// A location line holds up to 58 characters after the indent, so that it
// ends by column 79.
const size_t LOCATION_WIDTH = 58;
// The LOCUS line's name ends in column 28 and its length in column 40.
const size_t LOCUS_NAME_END = 28;
const size_t LOCUS_LENGTH_WIDTH = 11;

// A piece of a location as written: first and last base, 1-based, the
// strand it lies on, and whether its first or last base is marked as an
// open end ('<', '>').
struct Piece {
    uint64_t first;
    uint64_t last;
    int32_t strand;
    bool open_first;
    bool open_last;
};

Piece piece(uint64_t first, uint64_t last, int32_t strand)
{
    return Piece{first, last, strand, false, false};
}

// A range through the origin of a circular sequence is written as its two
// pieces, from its start to the last base and from the first base to its
// stop, as INSDC has it. On a linear sequence the reader would sort those
// pieces into another order, so there it keeps its own form.
std::vector<Piece> range_pieces(const GeneAnnotation& a, uint32_t length, int circular)
{
    const uint64_t first = uint64_t(a.gene_start) + 1;
    const uint64_t last = uint64_t(on_the_circle(a.gene_stop, length)) + 1;
    if (circular && last < first)
        return {piece(first, length, a.strand), piece(1, last, a.strand)};
    return {piece(first, last, a.strand)};
}

// The pieces in the order the location walks them, its partial ends marked
// where the walk begins and ends. The pieces of a join are written as they
// stand: the reader takes a piece that runs through the origin back as it
// was, and would read a piece split in two as other pieces.
std::vector<Piece> written_walk(const GeneAnnotation& a, uint32_t length, int circular, bool range_alone)
{
    std::vector<Piece> pieces;
    if (range_alone || (a.segments.empty() && a.walk.empty())) {
        pieces = range_pieces(a, length, circular);
        // The complement strand is walked from the last piece back.
        if (a.strand == 1)
            std::reverse(pieces.begin(), pieces.end());
    } else {
        for (const WalkPiece& p : a.walked_pieces())
            pieces.push_back(piece(uint64_t(p.first) + 1, uint64_t(p.last) + 1, p.strand));
    }
    Piece& first = pieces.front();
    Piece& last = pieces.back();
    if (a.partial_ends & PARTIAL_5PRIME)
        (first.strand == 1 ? first.open_last : first.open_first) = true;
    if (a.partial_ends & PARTIAL_3PRIME)
        (last.strand == 1 ? last.open_first : last.open_last) = true;
    return pieces;
}

std::string piece_text(const Piece& p)
{
    return (p.open_first ? "<" : "") + std::to_string(p.first) + ".." + (p.open_last ? ">" : "") +
           std::to_string(p.last);
}

// A walk wholly on the complement strand is written as the complement of
// its pieces in ascending order; a walk on both strands gives each piece
// of the complement strand its own complement().
std::string location_text(std::vector<Piece> walk)
{
    const bool complement = std::all_of(walk.begin(), walk.end(), [](const Piece& p) { return p.strand == 1; });
    if (complement)
        std::reverse(walk.begin(), walk.end());
    std::string text;
    for (const Piece& p : walk) {
        const std::string one = piece_text(p);
        text += (text.empty() ? "" : ",") + (p.strand == 1 && !complement ? "complement(" + one + ")" : one);
    }
    if (walk.size() > 1)
        text = "join(" + text + ")";
    return complement ? "complement(" + text + ")" : text;
}

// Long locations are broken after a comma and go on in column 22.
void write_location(std::ostream& out, const std::string& text)
{
    size_t from = 0;
    while (text.size() - from > LOCATION_WIDTH) {
        size_t comma = text.rfind(',', from + LOCATION_WIDTH - 1);
        if (comma == std::string::npos || comma < from)
            comma = text.find(',', from);
        if (comma == std::string::npos)
            break;
        out << text.substr(from, comma + 1 - from) << '\n' << INDENT;
        from = comma + 1;
    }
    out << text.substr(from);
}

void qualifier(std::ostream& out, const std::string& key, const std::string& value)
{
    write_gbk_qualifier(out, key, value, 1, 1);
}

// A value of blanks alone is not set: its words are what a wrapped value
// keeps, and an empty /protein_id would not read back.
void qualifier_if_set(std::ostream& out, const std::string& key, const std::string& value)
{
    if (!is_blank(value))
        qualifier(out, key, value);
}

void feature_line(std::ostream& out, const char* key_field, const GeneAnnotation& a, const GenomeRecord& rec)
{
    out << key_field;
    write_gbk_location(a, out, rec.seq.len, rec.circular);
    out << '\n';
}

void names(std::ostream& out, const GeneAnnotation& a)
{
    qualifier_if_set(out, "gene", a.info[INFO_GENE]);
    qualifier_if_set(out, "locus_tag", a.info[INFO_LOCUS_TAG]);
}

void note_and_product(std::ostream& out, const GeneAnnotation& a)
{
    qualifier_if_set(out, "note", a.info[INFO_NOTE]);
    qualifier_if_set(out, "product", a.info[INFO_PRODUCT]);
}

void color(std::ostream& out, const GeneAnnotation& a)
{
    if (a.color)
        qualifier(out, "custom_color", custom_color_text(a.color.get()));
}

void write_gbk_cds(const GeneAnnotation& a, std::ostream& out, const GenomeRecord& rec)
{
    feature_line(out, "     CDS             ", a, rec);
    names(out, a);
    note_and_product(out, a);
    const long gi = first_gi(a.ids);
    if (gi > 0)
        qualifier(out, "db_xref", "GI:" + number_text(gi));
    color(out, a);
    qualifier_if_set(out, "protein_id", genbank_accession(a.ids, true));
    if (a.codon_start != 1)
        write_gbk_qualifier(out, "codon_start", number_text(a.codon_start), 0, 1);
    if (a.genetic_code)
        write_gbk_qualifier(out, "transl_table", number_text(a.genetic_code), 0, 1);
    for (const CodonException& codon : a.codon_exceptions)
        write_gbk_qualifier(out, "transl_except", codon_exception_text(codon), 0, 0);
    // A CDS shorter than one codon, or one that lacks pieces on other
    // records, has no protein to write.
    if (const auto protein = coding_protein(a, rec.seq, 1))
        write_gbk_qualifier(out, "translation", *protein, 1, 0);
}

// The gene feature covers the whole range, whatever the pieces, unless it
// was read as a join itself; the feature of its product after it carries
// them. The reader takes the two back as one annotation.
void write_gene_feature(const GeneAnnotation& a, std::ostream& out, const GenomeRecord& rec)
{
    out << "     gene            ";
    const bool range_alone = !(a.read_from & FROM_GENE_FEATURE_IN_PIECES);
    write_location(out, location_text(written_walk(a, rec.seq.len, rec.circular, range_alone)));
    out << '\n';
    names(out, a);
}

bool read_with_its_gene(const GeneAnnotation& a)
{
    return (a.read_from & (FROM_GENE_FEATURE | FROM_PRODUCT_FEATURE)) == (FROM_GENE_FEATURE | FROM_PRODUCT_FEATURE);
}

// A gene read from a gene feature alone has no CDS to write: the gene
// feature carries what it has. One read from a CDS alone (a CDS that names
// its product) is written as that CDS, since its file had no gene feature;
// a gene made in the program gets both.
void write_gbk_gene(const GeneAnnotation& a, std::ostream& out, const GenomeRecord& rec)
{
    if (a.read_from == FROM_GENE_FEATURE) {
        feature_line(out, "     gene            ", a, rec);
        names(out, a);
        note_and_product(out, a);
        color(out, a);
        return;
    }
    if (a.read_from != FROM_PRODUCT_FEATURE)
        write_gene_feature(a, out, rec);
    write_gbk_cds(a, out, rec);
}

// A pseudo gene is written as the features it was read from: a gene, a CDS
// or both. Its CDS is pseudo too and so has no translation.
void write_gbk_pseudo_gene(const GeneAnnotation& a, std::ostream& out, const GenomeRecord& rec)
{
    const bool with_cds = read_with_its_gene(a);
    if (with_cds) {
        write_gene_feature(a, out, rec);
    } else {
        const bool cds_alone = a.read_from == FROM_PRODUCT_FEATURE;
        feature_line(out, cds_alone ? "     CDS             " : "     gene            ", a, rec);
        names(out, a);
    }
    color(out, a);
    out << INDENT << "/pseudo\n";
    if (!with_cds)
        return;
    feature_line(out, "     CDS             ", a, rec);
    names(out, a);
    out << INDENT << "/pseudo\n";
}

// The key an RNA was read with (ncRNA, tmRNA, ...), else rRNA.
std::string rna_key_field(const GeneAnnotation& a)
{
    const size_t KEY_FIELD_WIDTH = 16;
    const std::string key = well_formed_feature_key(a.rna_key) ? a.rna_key : "rRNA";
    return "     " + key + std::string(KEY_FIELD_WIDTH - key.size(), ' ');
}

// An RNA read with its gene feature is written with it, so that every gene
// of the file comes back.
void write_gbk_rna(const GeneAnnotation& a, std::ostream& out, const GenomeRecord& rec, const std::string& key_field)
{
    if (read_with_its_gene(a))
        write_gene_feature(a, out, rec);
    feature_line(out, key_field.c_str(), a, rec);
    names(out, a);
    color(out, a);
}

void write_gbk_misc(const GeneAnnotation& a, std::ostream& out, const GenomeRecord& rec, const char* key_field)
{
    feature_line(out, key_field, a, rec);
    names(out, a);
    note_and_product(out, a);
    color(out, a);
}

void write_gbk_signature(const GeneAnnotation& a, std::ostream& out, const GenomeRecord& rec)
{
    feature_line(out, "     signature       ", a, rec);
    qualifier(out, "tm", a.info[INFO_TM]);
    qualifier(out, "gc", a.info[INFO_GC]);
    qualifier(out, "hairpin_tm", a.info[INFO_HAIRPIN_TM]);
    qualifier(out, "dimer_tm", a.info[INFO_DIMER_TM]);
    color(out, a);
}

// Lines of 60 bases in blocks of ten after a 9-column position, each line
// made whole before it goes to the stream.
void write_sequence(const DNA3Seq& seq, std::ostream& out)
{
    static const char letters[8] = {'a', 'c', 'g', 't', 'n', '-', 'n', 'n'};
    char line[96];
    for (uint32_t i = 0; i < seq.len; i += BASES_PER_LINE) {
        const std::string position = number_text(long(i) + 1);
        size_t n = 0;
        line[n++] = '\n';
        for (size_t pad = position.size(); pad < 9; ++pad)
            line[n++] = ' ';
        for (char digit : position)
            line[n++] = digit;
        const uint32_t end = seq.len - i < BASES_PER_LINE ? seq.len : i + BASES_PER_LINE;
        for (uint32_t j = i; j < end; ++j) {
            if ((j - i) % 10 == 0)
                line[n++] = ' ';
            line[n++] = letters[packed_code(seq.data, j)];
        }
        out.write(line, std::streamsize(n));
    }
}

} // namespace

std::string number_text(long value)
{
    return std::to_string(value);
}

void write_gbk_qualifier(std::ostream& out, const std::string& key, const std::string& value, const int& quote,
                         const int& wrap)
{
    // A wrapped value keeps its words, not its runs of white space: the
    // opening quote stays with the first word, since a line that ends at
    // the opening quote reads as an empty value.
    const std::string shown = wrap ? join_words(split_words(value)) : value;
    const std::string text = "/" + key + "=" + (quote ? "\"" + quote_value(shown) + "\"" : shown);
    out << INDENT;
    if (!wrap) {
        for (size_t i = 0; i < text.size(); i += CUT_WIDTH)
            out << (i ? "\n" + std::string(INDENT) : std::string()) << text.substr(i, CUT_WIDTH);
        out << '\n';
        return;
    }
    size_t used = 0;
    for (const std::string& word : split_words(text)) {
        if (used > 0 && used + 1 + word.size() > WRAP_WIDTH) {
            out << '\n' << INDENT;
            used = 0;
        } else if (used > 0) {
            out << ' ';
            ++used;
        }
        out << word;
        used += word.size();
    }
    out << '\n';
}

void write_gbk_location(const GeneAnnotation& a, std::ostream& out, uint32_t length, int circular)
{
    write_location(out, location_text(written_walk(a, length, circular, false)));
}

void write_gbk(const GeneAnnotation& a, std::ostream& out, const GenomeRecord& rec)
{
    switch (a.type) {
    case CDS: write_gbk_cds(a, out, rec); break;
    case GENE: write_gbk_gene(a, out, rec); break;
    case PSEUDO_GENE: write_gbk_pseudo_gene(a, out, rec); break;
    case RNA: write_gbk_rna(a, out, rec, rna_key_field(a)); break;
    case TRNA: write_gbk_rna(a, out, rec, "     tRNA            "); break;
    case MISC:
    case INTERGENIC: write_gbk_misc(a, out, rec, "     misc_feature    "); break;
    case PCR_PRIMER: write_gbk_signature(a, out, rec); break;
    case USER: write_gbk_misc(a, out, rec, "     USER            "); break;
    default: throw "annotation_export:GeneAnnotation::write_gbk: Uknown annotation type";
    }
}

void write_genbank(const GenomeRecord& rec, std::ostream& out, const std::list<int>& types)
{
    const ExportTypes choice(types);
    const std::string version = first_accession(rec.ids, true);
    const long gi = first_gi(rec.ids);
    const std::string& organism = rec.taxa[TAXON_ORGANISM];
    // A record without identifiers is named on the LOCUS line only: an
    // accession made up for it would read back as one it never had.
    out << locus_line(entry_name(rec.ids), rec.seq.len, rec.circular) << '\n'
        << "DEFINITION  " << organism << ' ' << rec.taxa[TAXON_MOLECULE] << '\n'
        << "ACCESSION   " << entry_accession(rec.ids) << '\n';
    // Without a version or a GI the line would only repeat the accession.
    if (version != first_accession(rec.ids, false) || gi > 0)
        out << "VERSION     " << version << (gi > 0 ? " GI:" + number_text(gi) : "") << '\n';
    out << "KEYWORDS    .\n"
        << "SOURCE      " << organism << '\n'
        << "  ORGANISM  " << organism << '\n'
        << "FEATURES             Location/Qualifiers\n"
        << "     source          1.." << rec.seq.len << '\n';
    qualifier(out, "organism", organism);
    for (const GeneAnnotation& a : rec.annotations)
        if (choice.chosen(a))
            write_gbk(a, out, rec);
    out << "ORIGIN      ";
    write_sequence(rec.seq, out);
    out << "\n//\n";
}

std::string locus_line(const std::string& name, uint32_t length, int circular)
{
    std::string line = "LOCUS       " + name;
    line.resize(std::max(line.size(), LOCUS_NAME_END), ' ');
    const std::string bases = number_text(long(length));
    line += std::string(1 + (bases.size() < LOCUS_LENGTH_WIDTH ? LOCUS_LENGTH_WIDTH - bases.size() : 0), ' ');
    line += bases + " bp    DNA     " + (circular ? "circular " : "linear   ") + "UNK 01-JAN-1980";
    return line;
}
