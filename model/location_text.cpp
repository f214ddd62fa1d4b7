#include "model/location_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <istream>
#include <sstream>

#include "model/ascii_text.h"

unsigned long line_count = 1;

namespace {

const char* const NO_JOIN = ":read_range: Did not find expected \"join\"";
const char* const NO_PIECES = "read_range: Unable to read join(...)";

// Both flat-file formats start a location, and every line that continues it,
// in this column; a line whose text begins further left starts a feature key,
// a header or the end of the entry.
const unsigned LOCATION_COLUMN = 22;
const unsigned TAB_WIDTH = 8;

// An unbalanced location may have swallowed many lines; its message quotes
// only the start.
const size_t QUOTED_LOCATION = 80;

size_t skip_space(const std::string& text, size_t pos)
{
    while (pos < text.size() && is_space(text[pos]))
        ++pos;
    return pos;
}

size_t next_digit(const std::string& text, size_t pos)
{
    while (pos < text.size() && !is_digit(text[pos]))
        ++pos;
    return pos;
}

// Reads the run of digits at pos and leaves pos after it.
bool read_number(const std::string& text, size_t& pos, uint32_t& value)
{
    std::list<int> digits;
    while (pos < text.size() && is_digit(text[pos]))
        digits.push_back(text[pos++] - '0');
    return digits_to_int(digits, value);
}

// Partial locations mark their open end with '<' or '>'; the base is read
// all the same.
void skip_partial_mark(const std::string& text, size_t& pos)
{
    if (pos < text.size() && (text[pos] == '<' || text[pos] == '>'))
        ++pos;
}

// A line without its end and trailing white space, so that a DOS line end or
// trailing blanks cannot split a number that runs on into the next line.
bool read_trimmed_line(std::istream& in, std::string& line)
{
    if (!read_line(in, line))
        return false;
    line = trim_right(line);
    return true;
}

// The text that a continuation line adds to a location (nothing for a blank
// line), or false when the line starts something else: a qualifier, a
// feature key, a header or the end of the entry. EMBL writes "FT" before
// every feature-table line.
bool continuation_text(std::string line, std::string& text)
{
    if (line.compare(0, 2, "FT") == 0)
        line.replace(0, 2, 2, ' ');
    unsigned column = 1;
    size_t pos = 0;
    for (; pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'); ++pos)
        column = line[pos] == '\t' ? ((column - 1) / TAB_WIDTH + 1) * TAB_WIDTH + 1 : column + 1;
    text.clear();
    if (pos == line.size())
        return true;
    if (column < LOCATION_COLUMN || line[pos] == '/')
        return false;
    text = line.substr(pos);
    return true;
}

long parenthesis_depth(const std::string& text, size_t from)
{
    long depth = 0;
    for (size_t i = from; i < text.size(); ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')')
            --depth;
    }
    return depth;
}

const char* unbalanced(const std::string& location)
{
    std::string message = "read_range: Unbalanced parentheses in location ";
    if (location.size() > QUOTED_LOCATION)
        message += location.substr(0, QUOTED_LOCATION) + "...";
    else
        message += location;
    return line_error(message.c_str());
}

// Appends continuation lines to the location that starts at from until its
// parentheses balance. The pieces of a continuation line are joined without
// a separator, so a number broken over two lines reads whole.
void read_continuations(std::istream& in, std::string& text, size_t from)
{
    long depth = parenthesis_depth(text, from);
    std::string line, piece;
    while (depth != 0) {
        if (!read_trimmed_line(in, line) || !continuation_text(line, piece))
            throw unbalanced(text.substr(from));
        ++line_count;
        depth += parenthesis_depth(piece, 0);
        text += piece;
    }
}

// Marks the piece's ends that the mark before the number at that place
// leaves open: '<' says that it begins before its first base, '>' that it
// goes on past its last.
void mark_open_end(MarkedPiece& piece, const std::string& text, size_t number)
{
    if (number > 0 && text[number - 1] == '<')
        piece.open_low = true;
    if (number > 0 && text[number - 1] == '>')
        piece.open_high = true;
}

// One base or a range: the first number and, when there is one, the next;
// whatever stands between or after them ("..", '^', '.', '>') is ignored,
// but for the marks of open ends.
MarkedPiece read_simple(const std::string& text, size_t pos, int32_t strand)
{
    MarkedPiece piece{WalkPiece{0, 0, strand}, false, false};
    uint32_t first = 0;
    mark_open_end(piece, text, pos);
    if (!read_number(text, pos, first))
        throw line_error(NO_JOIN);
    uint32_t last = first;
    pos = next_digit(text, pos);
    mark_open_end(piece, text, pos);
    if (pos < text.size() && !read_number(text, pos, last))
        throw line_error(NO_JOIN);
    piece.piece.first = first - 1;
    piece.piece.last = last - 1;
    return piece;
}

bool is_piece_delimiter(char c)
{
    return c == ',' || c == '(' || c == ')' || is_space(c);
}

// Whether the digits at pos belong to a piece on another sequence, whose
// accession and colon stand before its bases (U18267.1:120..246).
bool on_other_sequence(const std::string& text, size_t pos)
{
    for (; pos < text.size() && !is_piece_delimiter(text[pos]); ++pos) {
        if (text[pos] == ':')
            return true;
    }
    return false;
}

// The comma after the piece that pos is in, or the parenthesis that closes
// the join.
size_t end_of_piece(const std::string& text, size_t pos)
{
    int depth = 0;
    for (; pos < text.size(); ++pos) {
        if (text[pos] == '(')
            ++depth;
        else if (text[pos] == ')' && depth-- == 0)
            return pos;
        else if (text[pos] == ',' && depth == 0)
            return pos;
    }
    return pos;
}

// The pieces of a join in the order the location walks them. A
// complement(...) walks what it holds backwards, each piece on the other
// strand; any other parenthesis (join, order) walks it as written. Pieces
// on other sequences are passed over.
class WalkReader {
public:
    explicit WalkReader(const std::string& location) : text(location) {}

    void open_group(bool complement)
    {
        open.push_back(Group{pieces.size(), complement});
        complements += complement ? 1 : 0;
    }

    std::vector<MarkedPiece> read(size_t pos)
    {
        for (pos = next_piece(pos); pos < text.size(); pos = next_piece(pos))
            pos = read_piece(pos);
        while (!open.empty())
            close_group();
        return std::move(pieces);
    }

    bool passed_over_far_pieces() const { return far; }

private:
    // A group open at the place read: where its pieces begin.
    struct Group {
        size_t first;
        bool complement;
    };

    // The next piece's first digit; the parentheses on the way open and
    // close groups.
    size_t next_piece(size_t pos)
    {
        for (; pos < text.size(); ++pos) {
            const char c = text[pos];
            if (c == '(') {
                open_group(pos >= COMPLEMENT.size() &&
                           text.compare(pos - COMPLEMENT.size(), COMPLEMENT.size(), COMPLEMENT) == 0);
            } else if (c == ')') {
                close_group();
            } else if (is_digit(c)) {
                if (!on_other_sequence(text, pos))
                    return pos;
                far = true;
                pos = end_of_piece(text, pos) - 1;
            }
        }
        return pos;
    }

    // A number alone before the next ',' or ')' is one base, otherwise the
    // next number is the piece's last base.
    size_t read_piece(size_t pos)
    {
        MarkedPiece piece{WalkPiece{0, 0, complements % 2}, false, false};
        uint32_t first = 0;
        mark_open_end(piece, text, pos);
        if (!read_number(text, pos, first))
            throw line_error(NO_PIECES);
        uint32_t last = first;
        const size_t next = next_digit(text, pos);
        if (next < text.size() && text.find_first_of(",)", pos) > next) {
            for (; pos < next; ++pos)
                if (text[pos] == '(' || text[pos] == ')')
                    text[pos] == '(' ? open_group(false) : close_group();
            mark_open_end(piece, text, pos);
            if (!read_number(text, pos, last))
                throw line_error(NO_PIECES);
        }
        piece.piece.first = first - 1;
        piece.piece.last = last - 1;
        pieces.push_back(piece);
        return pos;
    }

    // A closing parenthesis without its opening one closes nothing.
    void close_group()
    {
        if (open.empty())
            return;
        const Group closed = open.back();
        open.pop_back();
        if (closed.complement) {
            std::reverse(pieces.begin() + std::ptrdiff_t(closed.first), pieces.end());
            --complements;
        }
    }

    static const std::string COMPLEMENT;

    const std::string& text;
    std::vector<MarkedPiece> pieces;
    std::vector<Group> open;
    int32_t complements = 0;   // of the open groups
    bool far = false;
};

const std::string WalkReader::COMPLEMENT = "complement";

int read_joined(std::istream& in, std::string& text, size_t pos, std::pair<uint32_t, uint32_t>& range,
                std::list<Segment>& segments, LocationDetail& detail)
{
    read_continuations(in, text, pos);
    WalkReader reader(text);
    const bool complement = pos < text.size() && text[pos] == 'c';
    if (complement) {
        pos += std::strlen("complement(");
        reader.open_group(true);
    }
    if (pos < text.size() && text[pos] == 'j')
        pos += std::strlen("join(");
    else if (pos < text.size() && text[pos] == 'o')
        pos += std::strlen("order(");
    else
        throw line_error(NO_JOIN);
    reader.open_group(false);
    pos = std::min(pos, text.size());
    const std::vector<MarkedPiece> walk = reader.read(pos);
    if (walk.empty())
        throw line_error(NO_PIECES);
    std::list<Segment> pieces;
    bool every_piece_complement = true;
    for (const MarkedPiece& p : walk) {
        pieces.push_back(Segment(p.piece.first, p.piece.last));
        detail.walk.push_back(p.piece);
        every_piece_complement = every_piece_complement && p.piece.strand == 1;
    }
    pieces.sort();
    range = std::make_pair(pieces.front().first, pieces.back().second);
    segments = std::move(pieces);
    detail.partial_ends = partial_ends_of(walk);
    detail.far_pieces = reader.passed_over_far_pieces();
    return every_piece_complement ? 1 : 0;
}

// A location of one piece, on the strand given.
int read_one_piece(const std::string& text, size_t pos, int32_t strand, std::pair<uint32_t, uint32_t>& range,
                   LocationDetail& detail)
{
    const MarkedPiece piece = read_simple(text, pos, strand);
    range = std::make_pair(piece.piece.first, piece.piece.last);
    detail.walk.assign(1, piece.piece);
    detail.partial_ends = partial_ends_of({piece});
    return strand;
}

} // namespace

const char* line_error(const char* message)
{
    static char buffer[1024];
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, " : line #%lu", line_count);
    const int room = int(sizeof buffer - 1 - std::strlen(suffix));
    std::snprintf(buffer, sizeof buffer, "%.*s%s", room, message, suffix);
    return buffer;
}

bool digits_to_int(std::list<int>& digits, uint32_t& value)
{
    bool fits = !digits.empty();
    uint64_t sum = 0;
    for (int digit : digits) {
        sum = sum * 10 + uint64_t(digit);
        if (sum > UINT32_MAX) {
            fits = false;
            break;
        }
    }
    digits.clear();
    if (fits)
        value = uint32_t(sum);
    return fits;
}

int read_range(std::istream& in, std::pair<uint32_t, uint32_t>& range, std::list<Segment>& segments,
               LocationDetail& detail)
{
    detail = LocationDetail();
    std::string text;
    read_trimmed_line(in, text);
    ++line_count;
    size_t pos = skip_space(text, 0);
    skip_partial_mark(text, pos);
    if (pos < text.size() && is_digit(text[pos]))
        return read_one_piece(text, pos, 0, range, detail);
    if (pos < text.size() && text[pos] == 'c') {
        size_t inner = pos + std::strlen("complement(");
        skip_partial_mark(text, inner);
        if (inner < text.size() && is_digit(text[inner]))
            return read_one_piece(text, inner, 1, range, detail);
    }
    return read_joined(in, text, pos, range, segments, detail);
}

namespace {

std::list<Segment> parse_pieces(const std::string& text)
{
    size_t pos = skip_space(text, 0);
    if (pos == text.size())
        throw "Range: Empty range string";
    std::list<Segment> pieces;
    while (pos < text.size()) {
        uint32_t first = 0, last = 0;
        if (!is_digit(text[pos]) || !read_number(text, pos, first))
            throw "Range: Could not read start";
        pos = skip_space(text, pos);
        if (text.compare(pos, 2, "..") != 0)
            throw "Range: Could not read \"..\"";
        pos = skip_space(text, pos + 2);
        if (pos == text.size() || !is_digit(text[pos]) || !read_number(text, pos, last))
            throw "Range: Could not read stop";
        while (pos < text.size() && (is_space(text[pos]) || text[pos] == ','))
            ++pos;
        pieces.push_back(Segment(first, last));
    }
    pieces.sort();
    return pieces;
}

} // namespace

void parse_range(GeneAnnotation& annotation, const std::string& text)
{
    const std::list<Segment> before = std::move(annotation.segments);
    const Segment range_before(annotation.gene_start, annotation.gene_stop);
    annotation.segments.clear();
    std::list<Segment> pieces;
    try {
        pieces = parse_pieces(text);
    } catch (const char*) {
        annotation.forget_file_location();
        throw;
    }
    annotation.gene_start = pieces.front().first;
    annotation.gene_stop = pieces.back().second;
    if (pieces.size() > 1)
        annotation.segments = std::move(pieces);
    // The same pieces keep what the file said of them.
    if (annotation.segments != before || Segment(annotation.gene_start, annotation.gene_stop) != range_before)
        annotation.forget_file_location();
}

std::string format_range(const GeneAnnotation& annotation)
{
    std::ostringstream out;
    if (annotation.segments.empty()) {
        out << annotation.gene_start << ".." << annotation.gene_stop;
        return out.str();
    }
    const char* separator = "";
    for (const Segment& s : annotation.segments) {
        out << separator << s.first << ".." << s.second;
        separator = ", ";
    }
    return out.str();
}
