#include "io/embl_reader.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <vector>

#include "io/accession.h"
#include "io/base_scan.h"
#include "embl_features.h"
#include "flat_entry.h"
#include "io/flat_lines.h"
#include "io/line_end_filter.h"
#include "model/location_text.h"
#include "model/status_text.h"

namespace {

const size_t CODE_COLUMNS = 2;
const size_t SQ_LINE_LIMIT = 2045;

// A sequence block that meets this at the start of a line has lost its
// terminator: the next entry has begun.
const char* const NEXT_ENTRY = "ID   ";

const char* const MISSING_COUNT[5] = {
    "Unable to count number of A's",
    "Unable to count number of T's",
    "Unable to count number of G's",
    "Unable to count number of C's",
    "Unable to count number of \"others\"'s",
};

// The counts of the SQ line after its first ';': each number stands before
// the letter it counts (A, C, G, T, and the word other). Returns the index
// (in the order of the messages) of the first count missing, or -1.
int read_sq_counts(const std::string& line, Composition& counts)
{
    const std::string letters = "ATGCO";
    uint64_t found[5] = {0, 0, 0, 0, 0};
    bool given[5] = {false, false, false, false, false};
    std::string digits;
    const size_t semicolon = line.find(';');
    for (size_t i = semicolon == std::string::npos ? line.size() : semicolon + 1; i < line.size(); ++i) {
        const char c = line[i];
        if (c >= '0' && c <= '9')
            digits += c;
        const size_t which = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
                                 ? letters.find(upper_case(std::string(1, c))[0])
                                 : std::string::npos;
        if (which == std::string::npos)
            continue;
        // A count letter without a number before it gives no count.
        if (!digits.empty()) {
            const char* p = digits.data();
            found[which] = read_number(p, p + digits.size());
            given[which] = true;
        }
        digits.clear();
        if (letters[which] == 'O')
            i += std::min<size_t>(3, line.size() - 1 - i);   // past the t of "other"
    }
    for (int i = 0; i < 5; ++i)
        if (!given[i])
            return i;
    counts = Composition{found[0], found[3], found[2], found[1], found[4]};
    return -1;
}

class EmblEntry {
public:
    EmblEntry(GenomeRecord& record, std::istream& stream) : rec(record), in(stream) {}

    int read(FilePosition& pos)
    {
        std::string code;
        while (read_field(in, code, CODE_COLUMNS)) {
            code = upper_case(code);
            if (code == "ID") {
                rec.circular = lower_case(rest_of_line()).find("circular") != std::string::npos;
            } else if (code == "AC") {
                read_accession(true);
            } else if (code == "SV") {
                read_accession(false);
            } else if (code == "OS") {
                rec.taxa[TAXON_ORGANISM] = join_words(split_words(rest_of_line()));
            } else if (code == "FH" || code == "FT") {
                if (code == "FH")
                    rest_of_line();
                else
                    unread(in, code);
                read_feature_table_embl(in, rec.annotations);
            } else if (code == "SQ") {
                read_sequence();
                finish_entry(rec, in, pos);
                return in.peek() == std::char_traits<char>::eof() ? 0 : 1;
            } else if (code == "//") {
                // An entry without sequence (a CON or WGS master) ends at its
                // terminator; the next call skips that line and reads the
                // entries after it.
                pos = terminator_line(in, code);
                return 1;
            } else {
                rest_of_line();
            }
        }
        return 0;
    }

private:
    const std::string& rest_of_line()
    {
        read_line(in, line);
        ++line_count;
        return line;
    }

    // The first word of the line; on an AC line it loses the ';' that ends
    // each accession there. A line without a word changes nothing.
    void read_accession(bool accession_line)
    {
        const std::vector<std::string> words = split_words(rest_of_line());
        if (words.empty())
            return;
        std::string word = words[0];
        if (accession_line && word.back() == ';')
            word.pop_back();
        if (!word.empty())
            rec.ids = write_accession_EMBL(std::move(rec.ids), word);
    }

    void read_sequence()
    {
        if (rest_of_line().size() > SQ_LINE_LIMIT)
            throw ":read_sequence: Line too long";
        Composition counts{0, 0, 0, 0, 0};
        const int missing = read_sq_counts(line, counts);
        if (missing >= 0)
            throw MISSING_COUNT[missing];
        set_composition(rec, counts);
        const uint64_t length = counts.total();
        if (in.peek() == std::char_traits<char>::eof())
            throw ":read_sequence: Could not find end-of-sequence terminator!";
        if (length > bytes_left(in) || length > MAX_SEQUENCE_LENGTH)
            throw "Did not read enough bases!";
        rec.seq = DNA3Seq(unsigned(length), BASE_PAD);
        uint64_t bases = 0;
        int64_t line_ends = 0;
        if (!scan_bases(in, rec.seq, bases, line_ends, NEXT_ENTRY))
            throw ":read_sequence: Could not find end-of-sequence terminator!";
        line_count += line_ends;
        if (bases != length)
            throw "Did not read enough bases!";
    }

    GenomeRecord& rec;
    std::istream& in;
    std::string line;
};

} // namespace

int loadEMBL(GenomeRecord& rec, std::streambuf& file, FilePosition& pos)
{
    LineEndFilter filter(file);
    std::istream in(&filter);
    if (std::streamoff(pos) > 0) {
        in.seekg(pos);
        line_count += skip_terminator(in);
    } else {
        line_count = 1;
    }
    status_text << std::string("Parsing EMBL records ...") << status_flush;
    rec.taxa[TAXON_MOLECULE] = "Unknown";
    return EmblEntry(rec, in).read(pos);
}

int loadEMBL(GenomeRecord& rec, const std::string& path, FilePosition& pos)
{
    std::filebuf file;
    if (!file.open(path, std::ios::in | std::ios::binary))
        throw "Unable to open EMBL file";
    return loadEMBL(rec, file, pos);
}
