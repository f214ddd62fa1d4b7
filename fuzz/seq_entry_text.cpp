/*
 * Builds Seq-entries in ASN.1 text from fuzzer bytes and writes them to a file through the NCBI
 * toolkit. Each choice of kind, identifier, position or count draws from the bytes, and the text
 * is assembled from nested helpers: locations, features, feature tables, Bioseqs, nuc-prot sets
 * and an outer set. write_seq_entries draws one to three entries and may wrap them in one set. It
 * parses each text back with the toolkit, then writes all of them in text or binary form, failing
 * as soon as any entry does not parse or write.
 */
#include "seq_entry_text.h"

#include <vector>

#include <ncbi.h>
#include <asn.h>
#include <objall.h>
#include <objsset.h>

#include "io/ncbi_owners.h"

namespace {

// Caps raw and segmented lengths and position values; delta pieces stay within a quarter of it.
const int32_t MOST_BASES = 200;
// Fifteen nucleotide letters, matching the pick(15) in residues.
const char* const LETTERS = "ACGTNRYKMSWBDHV";

// The nucleotide sequences of a file share these identifiers, so that
// pieces and features may point at each other, at themselves, or nowhere.
const char* const NUCLEOTIDE_IDS[] = {
    "gi 1001", "local str \"n1\"", "genbank { accession \"AB000001\" , version 1 }", "gi 1002",
};
// Protein identifiers, used for the proteins of nuc-prot sets and, now and then, in locations and
// products.
const char* const PROTEIN_IDS[] = {
    "gi 2001", "other { accession \"NP_000001\" , version 1 }", "local str \"p1\"",
};
// Every genome value that source may write.
const char* const GENOMES[] = {
    "unknown", "genomic", "chloroplast", "chromoplast", "kinetoplast", "mitochondrion",
    "plastid", "macronuclear", "extrachrom", "plasmid", "transposon", "insertion-seq",
    "cyanelle", "proviral", "virion", "nucleomorph", "apicoplast", "leucoplast",
    "proplastid", "endogenous-virus", "hydrogenosome", "chromosome", "chromatophore",
    "plasmid-in-mitochondrion", "plasmid-in-plastid",
};
// Sets whose members are records of their own, and one that is not.
const char* const SET_CLASSES[] = {
    "pop-set", "phy-set", "eco-set", "mut-set", "genbank", "wgs-set", "small-genome-set", "not-set",
};
// Strands an interval may carry.
const char* const STRANDS[] = {"unknown", "plus", "minus", "both", "both-rev", "other"};
// Text for gene loci, RNA names, import keys, protein names and note qualifiers.
const char* const WORDS[] = {"dnaK", "b0014", "16S ribosomal RNA", "misc_feature", "", "x; y"};

// N comes from the array itself, so a list can grow without any count changing here.
template <size_t N> const char* one_of(FuzzBytes& bytes, const char* const (&choices)[N])
{
    return choices[bytes.pick(N)];
}

// No escaping: none of the words it is given holds a quote mark.
std::string quoted(const char* word)
{
    return std::string("\"") + word + "\"";
}

std::string any_id(FuzzBytes& bytes)
{
    // A nonzero pick(4) takes a nucleotide identifier, a zero one a protein identifier.
    return bytes.pick(4) ? one_of(bytes, NUCLEOTIDE_IDS) : one_of(bytes, PROTEIN_IDS);
}

std::string position(FuzzBytes& bytes)
{
    // Positions run below zero and past MOST_BASES, so intervals may fall outside every sequence.
    return std::to_string(bytes.between(-2, MOST_BASES + 2));
}

// An end that goes on beyond the position, or none.
std::string fuzz(FuzzBytes& bytes, const char* name)
{
    const char* const LIMITS[] = {"", "lt", "gt", "tr", "unk"};
    const char* const limit = one_of(bytes, LIMITS);
    // The empty first choice writes no fuzz at all.
    return *limit ? std::string(" , ") + name + " lim " + limit : std::string();
}

std::string interval(FuzzBytes& bytes)
{
    std::string text = "from " + position(bytes) + " , to " + position(bytes);
    // The strand is written for only half the picks.
    if (bytes.pick(2))
        text += std::string(" , strand ") + one_of(bytes, STRANDS);
    text += " , id " + any_id(bytes);
    return "{ " + text + fuzz(bytes, "fuzz-from") + fuzz(bytes, "fuzz-to") + " }";
}

std::string location(FuzzBytes& bytes, int depth = 0)
{
    // Below depth 2 all nine kinds are open; from depth 2 on only the first six, so packed-int and
    // mix or equiv cannot nest further.
    const unsigned kinds = depth < 2 ? 9 : 6;
    std::string pieces;
    switch (bytes.pick(kinds)) {
    case 0: return "int " + interval(bytes);
    case 1: return "pnt { point " + position(bytes) + " , id " + any_id(bytes) + fuzz(bytes, "fuzz") + " }";
    case 2: return "whole " + any_id(bytes);
    case 3: return "null NULL";
    case 4: return "empty " + any_id(bytes);
    case 5: return "packed-pnt { id " + any_id(bytes) + " , points { " + position(bytes) + " } }";
    case 6:
        for (unsigned n = 1 + bytes.pick(3); n > 0; --n)
            pieces += (pieces.empty() ? "" : " , ") + interval(bytes);
        return "packed-int { " + pieces + " }";
    default:
        for (unsigned n = 1 + bytes.pick(3); n > 0; --n)
            pieces += (pieces.empty() ? "" : " , ") + location(bytes, depth + 1);
        // A nonzero pick(4) gives mix, a zero one equiv.
        return std::string(bytes.pick(4) ? "mix" : "equiv") + " { " + pieces + " }";
    }
}

// A coding region's frame, and codons it reads otherwise.
std::string coding_region(FuzzBytes& bytes)
{
    const char* const FRAMES[] = {"not-set", "one", "two", "three"};
    std::string text = std::string("cdregion { frame ") + one_of(bytes, FRAMES);
    std::string breaks;
    // Zero to two code breaks, each on a location of depth 2, so with no nesting.
    for (unsigned n = bytes.pick(3); n > 0; --n)
        breaks += (breaks.empty() ? "" : " , ") + ("{ loc " + location(bytes, 2) + " , aa ncbieaa " +
                                                   std::to_string("UO*MX-"[bytes.pick(6)]) + " }");
    return text + (breaks.empty() ? "" : " , code-break { " + breaks + " }") + " }";
}

std::string feature_data(FuzzBytes& bytes)
{
    // Eleven kinds; the default takes the last value, a region.
    switch (bytes.pick(11)) {
    case 0: return "gene { locus " + quoted(one_of(bytes, WORDS)) + " , locus-tag \"b1\" }";
    case 1: return "gene { }";
    case 2: return coding_region(bytes);
    case 3: return "rna { type rRNA , ext name " + quoted(one_of(bytes, WORDS)) + " }";
    case 4: return "rna { type tRNA , ext tRNA { aa ncbieaa 70 } }";
    case 5: return "rna { type ncRNA , ext gen { class \"antisense_RNA\" } }";
    case 6: return "rna { type mRNA }";
    // Keys stay short: the toolkit overflows a label buffer on long ones
    // when it indexes an entry with segments.
    case 7: return "imp { key " + quoted(one_of(bytes, WORDS)) + " }";
    case 8: return "prot { name { " + quoted(one_of(bytes, WORDS)) + " } , ec { \"2.7.2.4\" } }";
    case 9: return "prot { desc \"a protein\" }";
    default: return "region \"a region\"";
    }
}

std::string feature(FuzzBytes& bytes)
{
    std::string text = "{ data " + feature_data(bytes);
    if (bytes.pick(4) == 0)
        text += " , comment \"a note; \"";
    if (bytes.pick(3) == 0)
        text += " , product whole " + any_id(bytes);
    text += " , location " + location(bytes);
    if (bytes.pick(4) == 0)
        text += " , qual { { qual \"note\" , val " + quoted(one_of(bytes, WORDS)) + " } }";
    if (bytes.pick(5) == 0)
        text += " , pseudo TRUE";
    return text + " }";
}

std::string feature_table(FuzzBytes& bytes)
{
    std::string features;
    // Up to eleven features; with none, the Bioseq or set gets no annot at all.
    for (unsigned n = bytes.pick(12); n > 0; --n)
        features += (features.empty() ? "" : " , ") + feature(bytes);
    return features.empty() ? std::string() : " , annot { { data ftable { " + features + " } } }";
}

std::string residues(FuzzBytes& bytes, int32_t length, bool protein)
{
    std::string text;
    for (int32_t i = 0; i < length; ++i)
        text += protein ? "MKLV"[bytes.pick(4)] : LETTERS[bytes.pick(15)];
    return text;
}

// A literal of the given length: with residues, a gap or nothing.
std::string literal(FuzzBytes& bytes, int32_t length)
{
    const std::string head = "literal { length " + std::to_string(length);
    // Three forms of one piece: residues of the stated length, a gap, or a length alone.
    switch (bytes.pick(3)) {
    case 0: return head + " , seq-data iupacna \"" + residues(bytes, length, false) + "\" }";
    case 1: return head + " , seq-data gap { type unknown } }";
    default: return head + " }";
    }
}

// Representation, length and residues or pieces of a nucleotide Bioseq.
std::string nucleotide_inst(FuzzBytes& bytes)
{
    const std::string topology = bytes.pick(2) ? " , topology circular" : " , topology linear";
    std::string pieces;
    int32_t length = 0;
    // Raw takes both the values 3 and 4, so it comes up twice as often as each other
    // representation.
    switch (bytes.pick(5)) {
    case 0: return "repr virtual , mol dna" + topology;
    case 1:
        for (unsigned n = 1 + bytes.pick(3); n > 0; --n)
            pieces += (pieces.empty() ? "" : " , ") + location(bytes, 1);
        // The stated length is drawn apart from the pieces and need not match what they cover.
        return "repr seg , mol dna , length " + std::to_string(bytes.between(0, MOST_BASES)) + topology +
               " , ext seg { " + pieces + " }";
    case 2:
        for (unsigned n = 1 + bytes.pick(4); n > 0; --n) {
            const int32_t piece = bytes.between(1, MOST_BASES / 4);
            length += piece;
            pieces += (pieces.empty() ? "" : " , ") +
                      (bytes.pick(3) ? literal(bytes, piece) : "loc " + location(bytes, 1));
        }
        // The stated length may be one below the pieces' sum, equal to it or one above.
        return "repr delta , mol dna , length " + std::to_string(length + bytes.between(-1, 1)) +
               topology + " , ext delta { " + pieces + " }";
    default:
        length = bytes.between(1, MOST_BASES);
        return "repr raw , mol dna , length " + std::to_string(length) + topology +
               " , seq-data iupacna \"" + residues(bytes, length, false) + "\"";
    }
}

std::string bioseq(FuzzBytes& bytes, const char* id, bool protein)
{
    // Drawn for nucleotides too, where it goes unused but still takes bytes.
    const int32_t length = bytes.between(1, 20);
    const std::string inst = protein ? "repr raw , mol aa , length " + std::to_string(length) +
                                           " , seq-data iupacaa \"" + residues(bytes, length, true) + "\""
                                     : nucleotide_inst(bytes);
    return std::string("seq { id { ") + id + " } , inst { " + inst + " }" + feature_table(bytes) + " }";
}

std::string source(FuzzBytes& bytes)
{
    // Only the genome value varies; the organism is fixed.
    return std::string("descr { source { genome ") + one_of(bytes, GENOMES) +
           " , org { taxname \"Testus fixturus\" , orgname { name binomial { genus \"Testus\" ,"
           " species \"fixturus\" } , lineage \"Bacteria\" } } } }";
}

// A Bioseq, or a nuc-prot set of a nucleotide and its proteins.
std::string seq_entry(FuzzBytes& bytes)
{
    const std::string nucleotide = bioseq(bytes, one_of(bytes, NUCLEOTIDE_IDS), false);
    // One pick in three gives a bare nucleotide Bioseq.
    if (bytes.pick(3) == 0)
        return nucleotide;
    std::string members = nucleotide;
    // Zero to two proteins join the nucleotide in the set.
    for (unsigned n = bytes.pick(3); n > 0; --n)
        members += " , " + bioseq(bytes, one_of(bytes, PROTEIN_IDS), true);
    return "set { class nuc-prot , " + source(bytes) + " , seq-set { " + members + " }" + feature_table(bytes) +
           " }";
}

// The entries as the members of one set, which may hold features and a
// BioSource of its own.
std::string set_of(FuzzBytes& bytes, const std::vector<std::string>& entries)
{
    const char* const set_class = one_of(bytes, SET_CLASSES);
    std::string members;
    for (const std::string& entry : entries)
        members += (members.empty() ? "" : " , ") + entry;
    const std::string descr = bytes.pick(2) ? " , " + source(bytes) : std::string();
    // The set's source is written for only half the picks; its own features may follow its
    // members.
    return std::string("set { class ") + set_class + descr + " , seq-set { " + members + " }" +
           feature_table(bytes) + " }";
}

struct MemCloser {
    void operator()(AsnIoMem* stream) const { AsnIoMemClose(stream); }
};

// The toolkit's text reader breaks on long lines: a line for each item.
SeqEntryOwner parsed(const std::string& text)
{
    std::vector<unsigned char> buffer;
    // A newline follows each comma. No quoted word holds a comma, so no string is split.
    for (char c : text) {
        buffer.push_back(static_cast<unsigned char>(c));
        if (c == ',')
            buffer.push_back('\n');
    }
    const std::unique_ptr<AsnIoMem, MemCloser> stream(
        AsnIoMemOpen(const_cast<char*>("r"), buffer.data(), Int4(buffer.size())));
    // If the memory stream does not open, the owner holds null, which write_seq_entries takes as
    // failure.
    return SeqEntryOwner(stream ? SeqEntryAsnRead(stream->aip, nullptr) : nullptr);
}

} // namespace

bool write_seq_entries(FuzzBytes& bytes, const std::string& path)
{
    // Text or binary form is drawn first, ahead of every entry.
    const bool binary = bytes.pick(2) == 1;
    std::vector<std::string> texts;
    // One to three entries.
    for (unsigned n = 1 + bytes.pick(3); n > 0; --n)
        texts.push_back(seq_entry(bytes));
    // Chosen last, so that inputs made before sets were keep their entries.
    if (bytes.pick(2) == 1)
        texts = {set_of(bytes, texts)};
    std::vector<SeqEntryOwner> entries;
    for (const std::string& text : texts) {
        // The type name heads each text, as the toolkit's text reader reads it.
        entries.push_back(parsed("Seq-entry ::= " + text));
        // A single entry that fails to parse ends the call before the output file is opened.
        if (!entries.back())
            return false;
    }
    const AsnIoOwner out(AsnIoOpen(const_cast<char*>(path.c_str()), const_cast<char*>(binary ? "wb" : "w")));
    if (!out)
        return false;
    // All entries go to one stream in order, so a file holds one to three entries, or one set.
    for (const SeqEntryOwner& entry : entries) {
        if (!SeqEntryAsnWrite(entry.get(), out.get(), nullptr))
            return false;
    }
    return true;
}
