#include "embl_features.h"

#include <istream>
#include <string>

#include "io/accession.h"
#include "feature_table.h"
#include "io/flat_lines.h"
#include "io/qualifier_text.h"
#include "model/location_text.h"

namespace {

const size_t CODE_COLUMNS = 2;
const size_t KEY_COLUMNS = 19;              // columns 3 to 21
const size_t SKIPPED_LINE_LIMIT = 80;       // after what was read of a line
const size_t QUALIFIER_LINE_LIMIT = 101;    // after the first 21 columns

// The messages below name the reading step they come from (":parse_field:",
// ":read_feature_key:"), not a function of this file: their texts are kept
// word for word because callers and users match on them.

// A CDS's cross-reference names a protein database and an accession; the
// accession is taken as a Swiss-Prot one whatever the database.
SeqIdChain swiss_prot_of_db_xref(SeqIdChain ids, const std::string& value)
{
    const size_t colon = value.find(':');
    if (colon == std::string::npos)
        return ids;
    return write_accession_SWISS_PROT(std::move(ids), value.substr(colon + 1));
}

class EmblFeatureLines {
public:
    static const QualifierDialect dialect;

    explicit EmblFeatureLines(std::istream& stream) : in(stream) {}

    std::istream& stream() { return in; }

    FeatureKey next_key(bool skipping)
    {
        if (!read_field(in, code, CODE_COLUMNS))
            throw "Unable to read next annotation key";
        if (code.empty())
            throw "Premature end of file or blank line encountered";
        if (code[0] == 'X') {
            skip_rest_of_line();
            return FEATURE_END;
        }
        // The sequence block or the end of an entry without one.
        if (code[0] == 'S' || code == "//") {
            unread(in, code);
            return FEATURE_END;
        }
        if (code == "FH") {
            skip_rest_of_line();
            return FEATURE_NONE;
        }
        if (code[0] != 'F' && (code.size() < 2 || code[1] != 'T'))
            throw "Premature end of file or blank line encountered";
        read_field(in, columns, KEY_COLUMNS);
        if (is_blank(columns)) {
            if (skipping)
                skip_rest_of_line();
            return FEATURE_NONE;
        }
        return classify_feature_key(upper_case(trim_left(columns)), false);
    }

    std::string key_word() const
    {
        return trim_right(trim_left(columns));
    }

    void skip_rest_of_line()
    {
        read_line(in, line);
        ++line_count;
        if (trim_right(line).size() > SKIPPED_LINE_LIMIT)
            throw ":read_feature_key: Line too long";
    }

    FeatureKey next_qualifier(std::string& name, std::string& value)
    {
        const FeatureKey key = next_key(false);
        if (key != FEATURE_NONE)
            return key;
        read_qualifier_line(line);
        if (!read_qualifier(line, name, value, [this] { return continuation(); }))
            throw ":parse_field: Unable to find key start";
        return FEATURE_NONE;
    }

private:
    void read_qualifier_line(std::string& into)
    {
        read_line(in, into);
        ++line_count;
        if (trim_right(into).size() > QUALIFIER_LINE_LIMIT)
            throw ":parse_field: Line too long";
    }

    std::string_view continuation()
    {
        const bool read = read_field(in, code, CODE_COLUMNS);
        if (read)
            read_qualifier_line(continued);
        if (!read || is_blank(continued))
            throw "Unexpected blank line or end of file encountered!";
        return continued;
    }

    std::istream& in;
    std::string code;
    std::string columns;
    std::string line;
    std::string continued;   // apart from line, which the qualifier being read still holds
};

const QualifierDialect EmblFeatureLines::dialect = {false, write_accession_EMBL, swiss_prot_of_db_xref};

} // namespace

void read_feature_table_embl(std::istream& in, AnnotationList& annotations)
{
    EmblFeatureLines lines(in);
    read_feature_table(lines, annotations);
}
