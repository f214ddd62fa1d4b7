/*
 * Reads and writes NCBI protein tables. parse_ptt_record walks one line with a LineCursor through
 * the location, the strand and length, then the named columns. Each step throws a message that
 * says where the line broke off, and whatever is left becomes the product. load_ptt passes over
 * the lines before the first one that is_ptt_record accepts, then parses every line from there.
 * write_ptt counts the chosen annotations first, since the count line comes before the rows, and
 * writes "-" for every empty column so that the table reads back.
 */
#include "io/ptt_table.h"

#include <algorithm>
#include <fstream>
#include <ostream>

#include "io/accession.h"
#include "export_types.h"
#include "io/flat_lines.h"
#include "model/location_text.h"
#include "organism_words.h"

namespace {

const char* const COLUMN_HEADER = "Location\tStrand\tLength\tPID\tGene\tSynonym\tCode\tCOG\tProduct";

// Walks a table line column by column. Each step is told the message for a
// line that breaks off there.
class LineCursor {
public:
    explicit LineCursor(const std::string& line) : p(line.data()), end(line.data() + line.size()) {}

    bool at_end() const { return p == end; }

    void skip_white()
    {
        while (p != end && is_space(*p))
            ++p;
    }

    // Every column but the last must be followed by more text, so white space running to the end
    // of the line counts as a truncation.
    void skip_white_or(const char* ends_here)
    {
        skip_white();
        if (at_end())
            throw ends_here;
    }

    // A 1-based base number turned 0-based. Zero names no base, and a
    // number past 32 bits none the program can hold: both are unreadable.
    uint32_t base(const char* unreadable, const char* ends_here)
    {
        if (at_end() || !is_digit(*p))
            throw unreadable;
        const uint64_t number = read_number(p, end);
        if (at_end())
            throw ends_here;
        // Accepts 1 up to 4294967296, which turns into 0 up to UINT32_MAX.
        if (number == 0 || number > uint64_t(UINT32_MAX) + 1)
            throw unreadable;
        return uint32_t(number - 1);
    }

    void two_dots()
    {
        const char* from = p;
        while (p != end && *p == '.')
            ++p;
        // Exactly two dots are allowed: "1...9" is rejected.
        if (p - from != 2)
            throw "PTT: could not read ..";
        if (at_end())
            throw "PTT: Truncated record after ..";
    }

    std::string token(const char* ends_here)
    {
        const char* from = p;
        while (p != end && !is_space(*p))
            ++p;
        // A token that ends the line throws, so every column read this way needs another after it.
        // It is called here only after skip_white_or, so the token is never empty and its first
        // character can be tested.
        if (at_end())
            throw ends_here;
        return std::string(from, p);
    }

    // The product keeps its inner blanks and any trailing white space.
    std::string rest() const { return std::string(p, end); }

private:
    const char* p;
    const char* end;
};

// A column that is not "-" goes into the slot; returns whether it did.
bool take_column(GeneAnnotation& annotation, InfoSlot slot, const std::string& column)
{
    // Any value beginning with '-' counts as empty, not only "-" itself.
    if (column[0] == '-')
        return false;
    annotation.info[slot] = column;
    return true;
}

void read_location(LineCursor& cursor, GeneAnnotation& annotation)
{
    annotation.gene_start = cursor.base("PTT: Could not read the start", "PTT: Truncated record");
    cursor.skip_white_or("PTT: Truncated record after start");
    cursor.two_dots();
    cursor.skip_white_or("PTT: Truncated record before stop");
    annotation.gene_stop = cursor.base("PTT: Could not read the stop", "PTT: Truncated record no stop");
    cursor.skip_white_or("PTT: Truncated record after stop");
}

void read_strand_and_length(LineCursor& cursor, GeneAnnotation& annotation)
{
    const std::string strand = cursor.token("PTT: Truncated record after strand");
    if (strand[0] != '+' && strand[0] != '-')
        throw "PTT: Could not read the strand [+|-]";
    // Strand 1 is the complement strand, and it is written back as '-'.
    annotation.strand = strand[0] == '-' ? 1 : 0;
    cursor.skip_white_or("PTT: Truncated record after strand");
    // The length column is read past and dropped; the writer computes the length again from the
    // range.
    cursor.token("PTT: Truncated record after length");
    cursor.skip_white_or("PTT: Truncated record before pid");
}

// GI, gene, synonym, COG code and COG identifier, up to the product. Returns
// the type they make the annotation: a GI or a gene name mark a protein, a
// synonym alone a gene.
int read_named_columns(LineCursor& cursor, GeneAnnotation& annotation)
{
    int type = USER;
    const std::string pid = cursor.token("PTT: Truncated record no pid");
    if (pid[0] != '-') {
        annotation.ids = write_accession_GI(SeqIdChain(), gi_number(pid, 0));
        type = CDS;
    }
    cursor.skip_white_or("PTT: Truncated record after pid");
    if (take_column(annotation, INFO_GENE, cursor.token("PTT: Truncated record before gene")))
        type = CDS;
    cursor.skip_white_or("PTT: Truncated record after gene");
    // A synonym makes a gene only when neither a GI nor a gene name made it a CDS: "- - b0001 ..."
    // gives GENE, while "- thrL b0001 ..." gives CDS.
    if (take_column(annotation, INFO_LOCUS_TAG, cursor.token("PTT: Truncated record before synonym")) &&
        type == USER)
        type = GENE;
    cursor.skip_white_or("PTT: Truncated record after synonym");
    // The COG columns are kept but never change the type.
    take_column(annotation, INFO_COG_CODE, cursor.token("PTT: Truncated record before COD code"));
    cursor.skip_white_or("PTT: Truncated record after COG code");
    take_column(annotation, INFO_COG_ID, cursor.token("PTT: Truncated record before COD id"));
    cursor.skip_white_or("PTT: Truncated record after COG id");
    return type;
}

void write_column(std::ostream& out, const std::string& value)
{
    out << (value.empty() ? std::string("-") : value);
}

void write_title(std::ostream& out, const GenomeRecord& record)
{
    std::string title = organism_words(record);
    if (!record.taxa[TAXON_MOLECULE].empty())
        title += ',' + record.taxa[TAXON_MOLECULE];
    // Without a name the title would begin with its range and read back as
    // a record line.
    out << (title.empty() ? std::string("-") : title) << " 0.." << record.seq.len << '\n';
}

void write_row(std::ostream& out, const GeneAnnotation& a, uint32_t seq_length)
{
    // Widened before adding 1, so a stop at UINT32_MAX is written as 4294967296 rather than
    // wrapping to 0, and base reads it back.
    out << uint64_t(a.gene_start) + 1 << ".." << uint64_t(a.gene_stop) + 1 << '\t';
    out << (a.strand == 1 ? "-\t" : "+\t");
    out << a.length(seq_length) << '\t';
    const long gi = first_gi(a.ids);
    // Without a positive GI the column is "-", which the reader takes as no GI.
    if (gi > 0)
        out << gi << '\t';
    else
        out << "-\t";
    for (InfoSlot slot : {INFO_GENE, INFO_LOCUS_TAG, INFO_COG_CODE, INFO_COG_ID}) {
        write_column(out, a.info[slot]);
        out << '\t';
    }
    write_column(out, a.info[INFO_PRODUCT]);
    out << '\n';
}

} // namespace

int is_ptt_record(const std::string& line)
{
    const char* p = line.data();
    const char* end = p + line.size();
    const auto skip_white = [&] {
        while (p != end && is_space(*p))
            ++p;
    };
    const auto digits = [&] {
        const char* from = p;
        while (p != end && is_digit(*p))
            ++p;
        return p != from;
    };
    skip_white();
    if (!digits())
        return 0;
    skip_white();
    // "12 .. 340" and "12..340" both match; a title such as "E. coli 0..4639675" does not, because
    // it starts with a letter.
    if (end - p < 2 || p[0] != '.' || p[1] != '.')
        return 0;
    p += 2;
    skip_white();
    return digits() ? 1 : 0;
}

int parse_ptt_record(GeneAnnotation& annotation, const std::string& line)
{
    // Cleared first, because the same row object is reused for every line of a load.
    annotation.clear();
    LineCursor cursor(line);
    cursor.skip_white();
    if (cursor.at_end())
        return 0;
    read_location(cursor, annotation);
    read_strand_and_length(cursor, annotation);
    annotation.type = read_named_columns(cursor, annotation);
    annotation.info[INFO_PRODUCT] = cursor.rest();
    return 1;
}

int load_ptt(GenomeRecord& record, const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw line_error("Unable to open Protein Translation Table (ptt)");
    return load_ptt(record, in);
}

int load_ptt(GenomeRecord& record, std::istream& in)
{
    // Title, count and column header come before the first record line.
    std::string line;
    // The loop stops at the first record line, with that line still held in line, or with the
    // stream failed when there is none.
    while (std::getline(in, line) && !is_ptt_record(line)) {
    }
    GeneAnnotation row;
    // Starts with the line that ended the skip; a stream that ran dry adds nothing. Blank lines
    // give no row, and a malformed line throws with the earlier rows already added.
    for (bool more = bool(in); more; more = bool(std::getline(in, line))) {
        if (parse_ptt_record(row, line))
            record.annotations.push_back(row);
    }
    // Without a sequence a range through the origin has no length, which a
    // layout by annotation size would need.
    record.scale_mode = GENE_CENTRIC;
    record.compute_gene_depth(0);
    return 1;
}

void write_ptt(const GenomeRecord& record, std::ostream& out, const std::list<int>& types)
{
    const ExportTypes choice(types);
    // choice is built before any output, so a rejected type list throws with nothing written.
    const auto rows = std::count_if(record.annotations.begin(), record.annotations.end(),
                                    [&](const GeneAnnotation& a) { return choice.chosen(a); });
    write_title(out, record);
    out << rows << " proteins\n" << COLUMN_HEADER << '\n';
    for (const GeneAnnotation& a : record.annotations) {
        if (choice.chosen(a))
            write_row(out, a, record.seq.len);
    }
}
