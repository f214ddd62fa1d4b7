#include "genbank_features.h"

#include <istream>
#include <string>

#include "accession.h"
#include "feature_table.h"
#include "flat_lines.h"
#include "location_text.h"
#include "qualifier_text.h"

namespace {

const size_t KEY_COLUMNS = 21;

// A CDS names its protein's GI in a cross-reference "GI:number"; other
// cross-references of a CDS are not kept.
SeqIdChain gi_of_db_xref(SeqIdChain ids, const std::string& value)
{
    const size_t at = value.find("GI:");
    if (at == std::string::npos)
        return ids;
    return write_accession_GI(std::move(ids), gi_number(value, at + 3));
}

class GenbankFeatureLines {
public:
    static const QualifierDialect dialect;

    explicit GenbankFeatureLines(std::istream& stream) : in(stream) {}

    std::istream& stream() { return in; }

    FeatureKey next_key(bool skipping)
    {
        if (!read_field(in, field, KEY_COLUMNS))
            throw line_error("Unable to read next annotation key");
        // Feature lines are indented; a line that starts in the first column
        // (BASE COUNT, ORIGIN, CONTIG, "//") ends the table.
        if (!field.empty() && !is_white(field[0])) {
            unread(in, field);
            return FEATURE_END;
        }
        const std::string key = upper_case(trim_left(field));
        if (key.empty()) {
            if (skipping)
                skip_rest_of_line();
            return FEATURE_NONE;
        }
        if (begins_with(key, "BASE") || begins_with(key, "ORIGIN")) {
            unread(in, field);
            return FEATURE_END;
        }
        return classify_feature_key(key, true);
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
            read_line(in, line);
            ++line_count;
            // Blank lines are passed over here as everywhere in the table.
            if (trim_left(line).empty())
                continue;
            if (!read_qualifier(line, name, value, [this] { return continuation(); }))
                throw line_error(":parse_field: Unable to find key start");
            return FEATURE_NONE;
        }
    }

private:
    std::string continuation()
    {
        const bool read = read_line(in, line);
        ++line_count;
        if (!read || trim_left(line).empty())
            throw line_error("Unexpected blank line or end of file encountered");
        return line;
    }

    std::istream& in;
    std::string field;
    std::string line;
};

const QualifierDialect GenbankFeatureLines::dialect = {true, write_accession, gi_of_db_xref};

} // namespace

void read_feature_table_gbk(std::istream& in, AnnotationList& annotations)
{
    GenbankFeatureLines lines(in);
    read_feature_table(lines, annotations);
}
