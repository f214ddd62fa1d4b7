#include "io/genbank_reader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <istream>
#include <vector>

#include "io/accession.h"
#include "io/base_scan.h"
#include "flat_entry.h"
#include "io/flat_lines.h"
#include "genbank_features.h"
#include "io/line_end_filter.h"
#include "model/location_text.h"
#include "model/status_text.h"

namespace {

const size_t KEY_FIELD = 12;
const size_t BASE_COUNT_LIMIT = 125;
const size_t ORIGIN_LIMIT = 2045;
const std::string GI_PREFIX = "GI:";

// A sequence section that meets this at the start of a line has lost its
// terminator: the next entry has begun.
const char* const NEXT_ENTRY = "LOCUS";

// The messages below name the reading step they come from
// (":read_base_count_gbk:", ":count_bases:"), not always a function of this
// file: their texts are kept word for word because callers and users match
// on them.

Composition composition_of(const BaseTally& tally)
{
    return Composition{tally.code[BASE_A], tally.code[BASE_C], tally.code[BASE_G], tally.code[BASE_T],
                       tally.code[BASE_N] + tally.code[BASE_GAP]};
}

class GenbankEntry {
public:
    GenbankEntry(GenomeRecord& record, std::istream& stream) : rec(record), in(stream) {}

    int read(FilePosition& pos)
    {
        std::string field;
        while (read_field(in, field, KEY_FIELD)) {
            const std::vector<std::string> words = split_words(field);
            const std::string key = words.empty() ? std::string() : upper_case(words[0]);
            if (key == "LOCUS") {
                read_topology();
            } else if (key == "ACCESSION") {
                read_accession();
            } else if (key == "VERSION") {
                read_version();
            } else if (key == "SOURCE") {
                rec.taxa[TAXON_ORGANISM] = join_words(split_words(rest_of_line()));
            } else if (key == "FEATURES") {
                rest_of_line();
                read_feature_table_gbk(in, rec.annotations);
            } else if (key == "BASE") {
                read_base_count();
            } else if (key == "ORIGIN") {
                read_sequence();
                finish_entry(rec, in, pos);
                return 1;
            } else if (begins_with(key, "//")) {
                // An entry without sequence (a CON, WGS or TSA master) ends
                // at its terminator; the next call skips that line and reads
                // the entries after it.
                pos = terminator_line(in, field);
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

    // Any word after the name that holds "circular", in any letter case;
    // the name, which may hold it too, does not count.
    void read_topology()
    {
        const std::vector<std::string> words = split_words(lower_case(rest_of_line()));
        rec.circular = std::any_of(std::next(words.begin(), words.empty() ? 0 : 1), words.end(),
                                   [](const std::string& w) { return w.find("circular") != std::string::npos; });
    }

    // The accession comes from this line alone: an empty ACCESSION line
    // leaves the identifiers as they are.
    void read_accession()
    {
        const std::vector<std::string> words = split_words(rest_of_line());
        if (!words.empty())
            rec.ids = write_accession(std::move(rec.ids), words[0]);
    }

    // "GI:" and digits give the GI; any other word, a colon in it or not,
    // is the accession with its version.
    void read_version()
    {
        const std::vector<std::string> words = split_words(rest_of_line());
        for (size_t i = 0; i < words.size() && i < 2; ++i) {
            const std::string& word = words[i];
            if (is_gi_word(word))
                rec.ids = write_accession_GI(std::move(rec.ids), gi_number(word, GI_PREFIX.size()));
            else
                rec.ids = write_accession(std::move(rec.ids), word);
        }
    }

    static bool is_gi_word(const std::string& word)
    {
        return word.size() > GI_PREFIX.size() && upper_case(word.substr(0, GI_PREFIX.size())) == GI_PREFIX &&
               word.find_first_not_of("0123456789", GI_PREFIX.size()) == std::string::npos;
    }

    // The counts are kept for the sequence section, whose length they give;
    // nothing is allocated before that length has been checked.
    void read_base_count()
    {
        if (rest_of_line().size() > BASE_COUNT_LIMIT)
            throw line_error(":read_base_count_gbk: Line too long");
        const char* p = line.data();
        const char* end = p + line.size();
        uint64_t n[5] = {0, 0, 0, 0, 0};
        for (int i = 0; i < 5; ++i) {
            if (find_digit(p, end))
                n[i] = read_number(p, end);
            else if (i < 4)
                throw line_error(":read_base_count_gbk: Unable to read base counts");
        }
        const Composition counts{n[0], n[1], n[2], n[3], n[4]};
        stated_length = counts.total();
        set_composition(rec, counts);
    }

    void read_sequence()
    {
        read_line(in, line);
        if (line.size() > ORIGIN_LIMIT)
            throw line_error(":read_sequence: Line too long");
        uint64_t length = stated_length;
        if (length == 0)
            length = size_sequence();
        else if (length > bytes_left(in) || length > MAX_SEQUENCE_LENGTH)
            throw line_error("Did not read enough bases");
        ++line_count;
        rec.seq = DNA3Seq(unsigned(length), BASE_PAD);
        uint64_t bases = 0;
        int64_t line_ends = 0;
        if (!scan_bases(in, rec.seq, bases, line_ends, NEXT_ENTRY))
            throw line_error(":read_sequence: Could not find end-of-sequence terminator");
        line_count += line_ends;
        if (bases != length)
            throw line_error("Did not read enough bases");
    }

    // Without a BASE COUNT line the section is read twice: once to size the
    // sequence and find its composition, once to pack it.
    uint64_t size_sequence()
    {
        const std::streampos start = in.tellg();
        BaseTally tally;
        if (!count_bases(in, tally, NEXT_ENTRY))
            throw line_error(":count_bases: Could not find end-of-sequence terminator");
        set_composition(rec, composition_of(tally));
        in.clear();
        in.seekg(start);
        return tally.total();
    }

    GenomeRecord& rec;
    std::istream& in;
    uint64_t stated_length = 0;
    std::string line;
};

} // namespace

int loadGBK(GenomeRecord& rec, std::streambuf& file, FilePosition& pos)
{
    LineEndFilter filter(file);
    std::istream in(&filter);
    if (std::streamoff(pos) > 0) {
        in.seekg(pos);
        line_count += skip_terminator(in);
    } else {
        line_count = 1;
    }
    status_text << std::string("Parsing genbank records ...") << status_flush;
    rec.taxa[TAXON_MOLECULE] = "Unknown";
    return GenbankEntry(rec, in).read(pos);
}

int loadGBK(GenomeRecord& rec, const std::string& path, FilePosition& pos)
{
    std::filebuf file;
    if (!file.open(path, std::ios::in | std::ios::binary))
        throw line_error("Unable to open Genbank Flat File (gbk)");
    return loadGBK(rec, file, pos);
}
