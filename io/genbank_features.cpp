#include "genbank_features.h"

#include <algorithm>
#include <istream>
#include <string_view>
#include <string>

#include "io/accession.h"
#include "feature_table.h"
#include "io/flat_lines.h"
#include "model/location_text.h"
#include "io/qualifier_text.h"

namespace {

const size_t KEY_COLUMNS = 21;

// The message below names the reading step it comes from (":parse_field:"),
// not a function of this file: its text is kept word for word because
// callers and users match on it.

// A CDS names its protein's GI in a cross-reference "GI:number"; other
// cross-references of a CDS are not kept.
SeqIdChain gi_of_db_xref(SeqIdChain ids, const std::string& value)
{
    const size_t at = value.find("GI:");
    if (at == std::string::npos)
        return ids;
    return write_accession_GI(std::move(ids), gi_number(value, at + 3));
}

// Each line of the table is read whole once; a feature line's location is
// then read again from column 22 by the location parser.
class GenbankFeatureLines {
public:
    static const QualifierDialect dialect;

    explicit GenbankFeatureLines(std::istream& stream) : in(stream) {}

    std::istream& stream() { return in; }

    FeatureKey next_key(bool skipping)
    {
        const std::streampos start = in.tellg();
        if (!read_line(in, line))
            throw line_error("Unable to read next annotation key");
        const std::string_view field = std::string_view(line).substr(0, KEY_COLUMNS);
        // Feature lines are indented; a line that starts in the first column
        // (BASE COUNT, ORIGIN, CONTIG, "//") ends the table.
        if (!field.empty() && !is_space(field[0]))
            return back_to(start, 0, FEATURE_END);
        // A line without a key: passed over when skipping, else the
        // qualifier that next_qualifier takes from the line.
        if (is_blank(field)) {
            if (skipping)
                ++line_count;
            return FEATURE_NONE;
        }
        const std::string key = upper_case(trim_left(std::string(field)));
        if (begins_with(key, "BASE") || begins_with(key, "ORIGIN"))
            return back_to(start, 0, FEATURE_END);
        return back_to(start, field.size(), classify_feature_key(key, true));
    }

    std::string key_word() const
    {
        return trim_right(trim_left(line.substr(0, KEY_COLUMNS)));
    }

    void skip_rest_of_line()
    {
        skip_line(in);
        ++line_count;
    }

    FeatureKey next_qualifier(std::string& name, std::string& value)
    {
        for (;;) {
            const FeatureKey key = next_key(false);
            if (key != FEATURE_NONE)
                return key;
            ++line_count;
            const std::string_view text = std::string_view(line).substr(std::min(KEY_COLUMNS, line.size()));
            // Blank lines are passed over here as everywhere in the table.
            if (is_blank(text))
                continue;
            if (!read_qualifier(text, name, value, [this] { return continuation(); }))
                throw line_error(":parse_field: Unable to find key start");
            return FEATURE_NONE;
        }
    }

private:
    // Leaves the stream at the given column of the line just read.
    FeatureKey back_to(std::streampos start, size_t column, FeatureKey key)
    {
        in.clear();
        in.seekg(start + std::streamoff(column));
        return key;
    }

    std::string_view continuation()
    {
        const bool read = read_line(in, continued);
        ++line_count;
        if (!read || is_blank(continued))
            throw line_error("Unexpected blank line or end of file encountered");
        return continued;
    }

    std::istream& in;
    std::string line;
    std::string continued;   // apart from line, which the qualifier being read still holds
};

const QualifierDialect GenbankFeatureLines::dialect = {true, write_accession, gi_of_db_xref};

} // namespace

void read_feature_table_gbk(std::istream& in, AnnotationList& annotations)
{
    GenbankFeatureLines lines(in);
    read_feature_table(lines, annotations);
}
