/*
 * Tests how feature locations are read and written. read_range parses a GenBank or EMBL location
 * from a stream, possibly across continuation lines, into a strand, an enclosing range, joined
 * pieces and a LocationDetail. parse_range and format_range turn an editor's range text into a
 * GeneAnnotation and back again, and line_error and digits_to_int are the helpers they use. The
 * shared counter line_count is set before each read and checked afterwards, because read_range
 * advances it for each line it consumes and error messages quote it. Tests over corpus files skip
 * when the corpus is absent.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/corpus.h"
#include "model/location_text.h"
#include "tests/support/thrown.h"

namespace {

// A plain record of what read_range reports, with the pieces held in a vector so cases can compare
// and print them.
struct Location {
    int strand;
    uint32_t start;
    uint32_t stop;
    std::vector<Segment> segments;
};

bool operator==(const Location& a, const Location& b)
{
    return a.strand == b.strand && a.start == b.start && a.stop == b.stop && a.segments == b.segments;
}

// Lets a failed comparison print the whole location, pieces included.
std::ostream& operator<<(std::ostream& out, const Location& l)
{
    out << "strand " << l.strand << " [" << l.start << ", " << l.stop << "]";
    for (const Segment& s : l.segments)
        out << " (" << s.first << ", " << s.second << ")";
    return out;
}

Location read_location(std::istream& in, LocationDetail& detail)
{
    // Starts the range at 7 so that a case would notice if read_range left it unwritten.
    std::pair<uint32_t, uint32_t> range(7, 7);
    std::list<Segment> segments;
    Location l;
    // read_range returns the strand, which the cases expect as 0 for forward and 1 for complement.
    l.strand = read_range(in, range, segments, detail);
    l.start = range.first;
    l.stop = range.second;
    l.segments.assign(segments.begin(), segments.end());
    return l;
}

// Serves the cases that don't inspect the detail.
Location read_location(std::istream& in)
{
    LocationDetail detail;
    return read_location(in, detail);
}

std::string failure_of(const std::string& text)
{
    // Starting the counter at 10 makes every message that names the first location line read "line
    // #11".
    line_count = 10;
    std::istringstream in(text);
    return thrown_message([&] { read_location(in); });
}

// The next line left in the stream, without its leading blanks.
std::string next_line(std::istream& in)
{
    std::string line;
    std::getline(in, line);
    return line.substr(std::min(line.find_first_not_of(' '), line.size()));
}

// A feature-table file opened at the location of the feature on the given
// line (1-based): both formats start the location in column 22.
std::ifstream open_at_location(const std::string& relative, int line)
{
    // Binary mode hands the reader any carriage returns in the file unchanged.
    std::ifstream in(corpus_file(relative), std::ios::binary);
    std::string skipped;
    for (int n = 1; n < line; ++n)
        std::getline(in, skipped);
    in.ignore(21);
    return in;
}

// Converts pieces written as in the files, counting from 1, to the zero-based form read_range
// reports by subtracting one from each end.
std::vector<Segment> one_based(std::vector<Segment> pieces)
{
    for (Segment& s : pieces)
        s = Segment(s.first - 1, s.second - 1);
    return pieces;
}

const char* const NO_JOIN = ":read_range: Did not find expected \"join\"";
const char* const NO_PIECES = "read_range: Unable to read join(...)";

} // namespace

TEST(ReadRange, EveryLocationForm)
{
    // Each case gives the text, the zero-based result and the number of lines the location spans.
    // Because ranges become zero-based, "123..456" gives 122 and 455, and "0..5" wraps its start
    // to 4294967295. Pieces come back sorted by start whatever the join order, and the range runs
    // from the first piece's start to the last piece's stop, so join(6801..100,5400..5600) keeps a
    // stop of 99 below its start of 5399. A piece written as complement inside a join leaves the
    // location forward.
    const struct {
        const char* text;
        Location expected;
        unsigned long lines;
    } cases[] = {
        {"123..456", {0, 122, 455, {}}, 1},
        {"123", {0, 122, 122, {}}, 1},
        {"<1..>100", {0, 0, 99, {}}, 1},
        {"123\r", {0, 122, 122, {}}, 1},
        {"123   ", {0, 122, 122, {}}, 1},
        {"   123..456", {0, 122, 455, {}}, 1},
        {"5^6", {0, 4, 5, {}}, 1},
        {"complement(5..10)", {1, 4, 9, {}}, 1},
        {"complement(5)", {1, 4, 4, {}}, 1},
        {"complement(<5..>10)", {1, 4, 9, {}}, 1},
        {"complement(join(20..30,1..10))", {1, 0, 29, {{0, 9}, {19, 29}}}, 1},
        {"join(1..10,\n                     20..30)", {0, 0, 29, {{0, 9}, {19, 29}}}, 2},
        {"join(1..10,\n\n                     20..30)", {0, 0, 29, {{0, 9}, {19, 29}}}, 3},
        {"join(1..10,\r\n                     20..30)\r", {0, 0, 29, {{0, 9}, {19, 29}}}, 2},
        {"join(1..10,\n\t             20..30)", {0, 0, 29, {{0, 9}, {19, 29}}}, 2},
        {"order(1..30, 31..40)", {0, 0, 39, {{0, 29}, {30, 39}}}, 1},
        {"join(1..10,15,20..30)", {0, 0, 29, {{0, 9}, {14, 14}, {19, 29}}}, 1},
        {"join(5..10)", {0, 4, 9, {{4, 9}}}, 1},
        {"join(<5..10,20..>30)", {0, 4, 29, {{4, 9}, {19, 29}}}, 1},
        // Pieces on other sequences are left out.
        {"join(J00194:(100..202),1..245,300..422)", {0, 0, 421, {{0, 244}, {299, 421}}}, 1},
        {"order(AF183172.1:<1..30, 31..>342)", {0, 30, 341, {{30, 341}}}, 1},
        {"join(complement(83202..83329),84248..84996)",
         {0, 83201, 84995, {{83201, 83328}, {84247, 84995}}}, 1},
        // A number broken over two lines reads whole.
        {"join(4876..502\n                     8,5141..5332)", {0, 4875, 5331, {{4875, 5027}, {5140, 5331}}}, 2},
        {"join(1..100,101..110\nFT                   )", {0, 0, 109, {{0, 99}, {100, 109}}}, 2},
        {"join(6801..100,5400..5600)", {0, 5399, 99, {{5399, 5599}, {6800, 99}}}, 1},
        {"4294967295", {0, 4294967294u, 4294967294u, {}}, 1},
        {"0..5", {0, 4294967295u, 4, {}}, 1},
    };
    // Each text is followed by a qualifier line, so the reader must stop exactly at the end of the
    // location. With line_count restarted at 1, its rise equals the lines consumed, and the next
    // line left in the stream must be the qualifier.
    for (const auto& c : cases) {
        line_count = 1;
        std::istringstream in(std::string(c.text) + "\n                     /gene=\"x\"\n");
        EXPECT_EQ(read_location(in), c.expected) << c.text;
        EXPECT_EQ(line_count, 1 + c.lines) << c.text;
        EXPECT_EQ(next_line(in), "/gene=\"x\"") << c.text;
    }
}

// A single range returns strand 0 and leaves the caller's segment list as it was, since only joins
// fill it.
TEST(ReadRange, SingleRangesLeaveTheSegmentsAlone)
{
    std::istringstream in("5..9\n");
    std::pair<uint32_t, uint32_t> range;
    std::list<Segment> segments = {Segment(1, 2)};
    LocationDetail detail;
    EXPECT_EQ(read_range(in, range, segments, detail), 0);
    EXPECT_EQ(segments.size(), 1u);
}

TEST(ReadRange, FailuresNameTheLineAfterTheLocation)
{
    // Three messages are covered. The first is for text that is not a location at all, including
    // numbers above 4294967295. The second is for a join with no pieces on this sequence. The
    // third is for parentheses left open or closed too often; its message quotes the location as
    // gathered, with continuation indents dropped. Gathering stops at a qualifier line, a new
    // feature key, an EMBL feature line or ORIGIN.
    const std::string unbalanced = "read_range: Unbalanced parentheses in location ";
    const struct {
        const char* text;
        std::string message;
    } cases[] = {
        {"bond(1,2)\n", std::string(NO_JOIN) + " : line #11"},
        {"", std::string(NO_JOIN) + " : line #11"},
        {"c\n", std::string(NO_JOIN) + " : line #11"},
        {"complement(x)\n", std::string(NO_JOIN) + " : line #11"},
        {"4294967296\n", std::string(NO_JOIN) + " : line #11"},
        {"complement(1..4294967296)\n", std::string(NO_JOIN) + " : line #11"},
        {"join()\n", std::string(NO_PIECES) + " : line #11"},
        {"j\n", std::string(NO_PIECES) + " : line #11"},
        {"join(U18267.1:120..246)\n", std::string(NO_PIECES) + " : line #11"},
        {"join(1..4294967296)\n", std::string(NO_PIECES) + " : line #11"},
        {"complement(\n", unbalanced + "complement( : line #11"},
        {"join(1..10,\n", unbalanced + "join(1..10, : line #11"},
        {"join(1..10,\n                     20..30,\n", unbalanced + "join(1..10,20..30, : line #12"},
        {"join(1..10,\n                     /note=\"x\"\n                     20..30)\n",
         unbalanced + "join(1..10, : line #11"},
        {"join(1..10,\n     gene            1..5\n", unbalanced + "join(1..10, : line #11"},
        {"join(1..10,\nFT   gene            1..5\n", unbalanced + "join(1..10, : line #11"},
        {"join(1..10,\nORIGIN\n", unbalanced + "join(1..10, : line #11"},
        {"join(1..10))\n                     /gene=\"x\"\n", unbalanced + "join(1..10)) : line #11"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(failure_of(c.text), c.message) << c.text;
}

TEST(ReadRange, UnbalancedMessageQuotesOnlyTheStart)
{
    // The 200 continuation lines take line_count from 10 to 211. The message keeps only the first
    // 80 characters of the location, then adds "..." and the line.
    std::string text = "join(1..10,\n";
    for (int n = 0; n < 200; ++n)
        text += "                     1..10,\n";
    const std::string message = failure_of(text);
    EXPECT_EQ(message.size(), std::strlen("read_range: Unbalanced parentheses in location ") + 80 + 3 +
                                  std::strlen(" : line #211"));
    EXPECT_NE(message.find("1..10,1..10,"), std::string::npos);
    EXPECT_EQ(message.substr(message.size() - 15), "... : line #211");
}

TEST(LineError, AddsTheLineNumberAndStaysInItsBuffer)
{
    // line_error appends " : line #" and the counter. A 5000-character text is cut so the whole
    // result is 1023 characters with the suffix intact.
    line_count = 42;
    EXPECT_STREQ(line_error("Did not read enough bases"), "Did not read enough bases : line #42");
    const std::string longer(5000, 'x');
    const std::string text = line_error(longer.c_str());
    EXPECT_EQ(text.size(), 1023u);
    EXPECT_EQ(text.substr(text.size() - 12), "x : line #42");
    // Restores the counter's usual starting value.
    line_count = 1;
}

TEST(DigitsToInt, ConvertsAndEmptiesTheList)
{
    // digits_to_int builds a uint32 from decimal digits listed most significant first. Leading
    // zeros are accepted and 4294967295 is the largest value allowed, while one more or an empty
    // list returns false. The list is emptied in every case, whether or not the value fits.
    const struct {
        std::list<int> digits;
        bool fits;
        uint32_t value;
    } cases[] = {
        {{1, 2, 3}, true, 123},
        {{0}, true, 0},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}, true, 7},
        {{4, 2, 9, 4, 9, 6, 7, 2, 9, 5}, true, 4294967295u},
        {{4, 2, 9, 4, 9, 6, 7, 2, 9, 6}, false, 0},
        {{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, false, 0},
        {{}, false, 0},
    };
    for (const auto& c : cases) {
        std::list<int> digits = c.digits;
        uint32_t value = 0;
        EXPECT_EQ(digits_to_int(digits, value), c.fits) << c.digits.size();
        // The value is only checked when it fits.
        if (c.fits) {
            EXPECT_EQ(value, c.value);
        }
        EXPECT_TRUE(digits.empty());
    }
}

TEST(ReadRange, JoinsFromGenBankFiles)
{
    SKIP_WITHOUT_CORPUS();
    const std::vector<Segment> arab_joined = one_based({{23221, 24174}, {24244, 24357}, {24412, 24664},
        {24743, 25137}, {25226, 25445}, {25527, 25711}, {25783, 25905}, {25994, 26478}, {26564, 26730},
        {26814, 26983}, {27074, 27235}, {27320, 27415}, {27505, 28133}, {28314, 28507}, {28592, 28782},
        {28862, 30013}, {30112, 30518}, {30604, 30781}});
    // This join wraps past the end of the sequence: its last piece runs from 6801 to 100, so the
    // range stops at 99, below its start of 5399.
    const std::vector<Segment> origin_join = one_based({{5400, 5600}, {5700, 6100}, {6801, 100}});
    // Each case reads a location straight from a corpus file at a given line, with the expected
    // pieces written one-based as in the file. The line count and the start of the next line check
    // that the reader stops at the following qualifier, also when the location wraps.
    const struct {
        const char* file;
        int line;
        Location expected;
        unsigned long lines;
        const char* next;
    } cases[] = {
        {"genbank/bp_bad_loc_wrap.gb", 8,
         {0, 3461, 5331, one_based({{3462, 3615}, {3698, 3978}, {4077, 4307}, {4408, 4797},
                                    {4876, 5028}, {5141, 5332}})}, 2, "/codon_start=1"},
        {"genbank/bp_arab1.gb", 105, {0, 23220, 30780, arab_joined}, 5, "/note=\"similar to UFD1"},
        {"genbank/bp_arab1.gb", 78,
         {1, 6616, 8367, one_based({{6617, 6953}, {7266, 7351}, {7464, 7603}, {7916, 7998},
                                    {8087, 8166}, {8273, 8368}})}, 2, "/note=\"hypothetical protein\""},
        {"genbank/bp_bad_origin_wrap.gb", 36, {0, 5399, 99, origin_join}, 1, "/gene=\"white\""},
        {"genbank/bp_bad_origin_wrap.gb", 39, {0, 5399, 99, origin_join}, 1, "/gene=\"white\""},
        {"genbank/bp_bad_origin_wrap.gb", 42, {0, 5399, 99, origin_join}, 1, "/gene=\"white\""},
        {"genbank/bp_bad_origin_wrap.gb", 46, {0, 5399, 99, origin_join}, 1, "/gene=\"white\""},
        {"genbank/bp_bad_origin_wrap_CDS.gb", 21, {1, 237, 49, {}}, 1, "/codon_start=1"},
        {"embl/bp_location_wrap.embl", 7, {0, 0, 109, {{0, 99}, {100, 109}}}, 2,
         "FT                   /protein_id=\"Test\""},
    };
    for (const auto& c : cases) {
        line_count = 1;
        std::ifstream in = open_at_location(c.file, c.line);
        ASSERT_TRUE(in) << c.file;
        EXPECT_EQ(read_location(in), c.expected) << c.file << ":" << c.line;
        EXPECT_EQ(line_count, 1 + c.lines) << c.file << ":" << c.line;
        // Only the start of the next line is compared, because the line may carry more text after
        // the quoted prefix.
        EXPECT_EQ(next_line(in).compare(0, std::strlen(c.next), c.next), 0) << c.file << ":" << c.line;
    }
}

TEST(ReadRange, FuzzyAndForeignLocationsFromAGenBankFile)
{
    SKIP_WITHOUT_CORPUS();
    // The trailing comments show what each file line holds. Every fuzzy spelling of 5..12, with a
    // single dot or with < or > on either side of either number, reads as the plain 4..11.
    const struct {
        int line;
        Location expected;
    } cases[] = {
        {31, {0, 4, 11, {}}},   // 5.12
        {33, {0, 4, 11, {}}},   // <5..12
        {35, {0, 4, 11, {}}},   // 5>..12
        {37, {0, 4, 11, {}}},   // 5..<12
        {39, {0, 4, 11, {}}},   // 5..12>
        {41, {0, 4, 11, {}}},   // <5..12>
        {43, {0, 4, 11, {}}},   // 5.12>
        {45, {0, 4, 11, {}}},   // <5.12>
        {47, {0, 4, 11, {}}},   // 5>.12>
        {49, {0, 4, 11, {}}},   // 5.<12
        {59, {0, 0, 421, {{0, 244}, {299, 421}}}},
        {63, {0, 0, 39, {{0, 29}, {30, 39}}}},
        {65, {0, 30, 39, {{30, 39}}}},
        {67, {0, 30, 341, {{30, 341}}}},
        {69, {0, 83201, 84995, {{83201, 83328}, {84247, 84995}}}},
    };
    for (const auto& c : cases) {
        std::ifstream in = open_at_location("genbank/bperl_testfuzzy.genbank", c.line);
        ASSERT_TRUE(in);
        EXPECT_EQ(read_location(in), c.expected) << "line " << c.line;
    }
}

TEST(ParseRange, ReadsTheEditorsPieces)
{
    // parse_range takes editor text, not file text, so positions stay as written. Blanks around
    // numbers and "..", empty pieces and trailing commas are skipped, pieces are sorted by start,
    // and gene_start and gene_stop take the first start and the last stop. A single range leaves
    // segments empty, replacing the two preset pieces.
    const struct {
        const char* text;
        uint32_t start;
        uint32_t stop;
        std::vector<Segment> segments;
    } cases[] = {
        {" 10..20, 30..40", 10, 40, {{10, 20}, {30, 40}}},
        {"30..40", 30, 40, {}},
        {"30 .. 40 ", 30, 40, {}},
        {"30..40,10..20", 10, 40, {{10, 20}, {30, 40}}},
        {"10..20,, \n30..40,", 10, 40, {{10, 20}, {30, 40}}},
        {"995..5", 995, 5, {}},
        {"0..4294967295", 0, 4294967295u, {}},
    };
    for (const auto& c : cases) {
        GeneAnnotation a;
        a.segments = {Segment(1, 2), Segment(3, 4)};
        parse_range(a, c.text);
        EXPECT_EQ(a.gene_start, c.start) << c.text;
        EXPECT_EQ(a.gene_stop, c.stop) << c.text;
        EXPECT_EQ(std::vector<Segment>(a.segments.begin(), a.segments.end()), c.segments) << c.text;
    }
}

TEST(ParseRange, FailuresKeepTheRangeAndDropThePieces)
{
    // Failures throw a bare const char*. gene_start and gene_stop keep their preset 7 and 8, but
    // the preset pieces are dropped even though the text was not read. Text after a complete range
    // is reported as an unreadable start.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "Range: Empty range string"},
        {" \t\n", "Range: Empty range string"},
        {"10-20", "Range: Could not read \"..\""},
        {"10", "Range: Could not read \"..\""},
        {"10.", "Range: Could not read \"..\""},
        {"x..5", "Range: Could not read start"},
        {",10..20", "Range: Could not read start"},
        {"10..20 x", "Range: Could not read start"},
        {"4294967296..5", "Range: Could not read start"},
        {"10..", "Range: Could not read stop"},
        {"10..x", "Range: Could not read stop"},
        {"5..4294967296", "Range: Could not read stop"},
    };
    for (const auto& c : cases) {
        GeneAnnotation a;
        a.gene_start = 7;
        a.gene_stop = 8;
        a.segments = {Segment(1, 2), Segment(3, 4)};
        try {
            parse_range(a, c.text);
            ADD_FAILURE() << c.text;
        } catch (const char* message) {
            EXPECT_STREQ(message, c.message) << c.text;
        }
        EXPECT_EQ(a.gene_start, 7u) << c.text;
        EXPECT_EQ(a.gene_stop, 8u) << c.text;
        EXPECT_TRUE(a.segments.empty()) << c.text;
    }
}

TEST(FormatRange, WritesWhatParseRangeReads)
{
    // format_range writes a single range as "start..stop" and joined pieces as such ranges
    // separated by ", ", so its output parses back to the same start, stop and pieces.
    GeneAnnotation single;
    single.gene_start = 10;
    single.gene_stop = 20;
    EXPECT_EQ(format_range(single), "10..20");
    GeneAnnotation joined;
    joined.gene_start = 10;
    joined.gene_stop = 40;
    joined.segments = {Segment(10, 20), Segment(30, 40)};
    EXPECT_EQ(format_range(joined), "10..20, 30..40");

    for (const char* text : {"10..20", "10..20, 30..40", "0..4294967295", "995..5", "1..1, 5..9, 12..30"}) {
        GeneAnnotation a;
        parse_range(a, text);
        EXPECT_EQ(format_range(a), text);
        GeneAnnotation back;
        parse_range(back, format_range(a));
        EXPECT_EQ(back.gene_start, a.gene_start) << text;
        EXPECT_EQ(back.gene_stop, a.gene_stop) << text;
        EXPECT_EQ(back.segments, a.segments) << text;
    }
}

TEST(ReadRange, WalkAndPartialEndsAsTheTextGivesThem)
{
    // LocationDetail records the walk: the pieces in the order the text lists them, each with its
    // own strand flag, reversed and flipped under an outer complement. partial_ends marks only a <
    // or > at the two ends of the walk, and on the complement strand a < at the lower end is the
    // 3' end. far_pieces is set when pieces on other sequences were left out, and the location
    // counts as a complement only when every piece is.
    const int32_t BOTH = PARTIAL_5PRIME | PARTIAL_3PRIME;
    const struct {
        const char* text;
        int strand;
        std::vector<WalkPiece> walk;
        int32_t partial_ends;
        bool far;
    } cases[] = {
        {"<1..>100", 0, {{0, 99, 0}}, BOTH, false},
        {"<1..100", 0, {{0, 99, 0}}, PARTIAL_5PRIME, false},
        {"complement(<5..10)", 1, {{4, 9, 1}}, PARTIAL_3PRIME, false},
        {"complement(5..>10)", 1, {{4, 9, 1}}, PARTIAL_5PRIME, false},
        {"join(<1..48,143..>206)", 0, {{0, 47, 0}, {142, 205, 0}}, BOTH, false},
        {"complement(join(<1..10,20..30))", 1, {{19, 29, 1}, {0, 9, 1}}, PARTIAL_3PRIME, false},
        // Trans-spliced, from both strands.
        {"join(complement(69611..>69724),139856..140087,140625..140650)", 0,
         {{69610, 69723, 1}, {139855, 140086, 0}, {140624, 140649, 0}}, PARTIAL_5PRIME, false},
        // Exons joined in another order than their positions'.
        {"join(200..300,1..50)", 0, {{199, 299, 0}, {0, 49, 0}}, 0, false},
        {"complement(join(1..50,200..300))", 1, {{199, 299, 1}, {0, 49, 1}}, 0, false},
        // Every piece on the complement: a complement location.
        {"join(complement(200..300),complement(1..50))", 1, {{199, 299, 1}, {0, 49, 1}}, 0, false},
        {"complement(join(complement(1..5),10..20))", 0, {{9, 19, 1}, {0, 4, 0}}, 0, false},
        // Marks inside the walk leave its ends complete.
        {"join(1..>10,<20..30)", 0, {{0, 9, 0}, {19, 29, 0}}, 0, false},
        {"join(153490..154269,AL121804.2:41..610,<AL121804.2:672..1452)", 0, {{153489, 154268, 0}}, 0, true},
        {"join(J00194:(100..202),<1..245)", 0, {{0, 244, 0}}, PARTIAL_5PRIME, true},
    };
    for (const auto& c : cases) {
        std::istringstream in(std::string(c.text) + "\n");
        LocationDetail detail;
        EXPECT_EQ(read_location(in, detail).strand, c.strand) << c.text;
        EXPECT_EQ(detail.walk, c.walk) << c.text;
        EXPECT_EQ(detail.partial_ends, c.partial_ends) << c.text;
        EXPECT_EQ(detail.far_pieces, c.far) << c.text;
    }
}

TEST(ParseRange, OtherPiecesForgetWhatTheFileSaid)
{
    // When the pieces given to parse_range match the annotation's segments, the walk, partial ends
    // and codon_start taken from the file survive. Different pieces clear the walk, zero the
    // partial ends and reset codon_start to 1, and a failed parse clears the walk as well.
    GeneAnnotation a;
    a.gene_start = 0;
    a.gene_stop = 299;
    a.segments = {{0, 49}, {199, 299}};
    a.walk = {{199, 299, 0}, {0, 49, 0}};
    a.partial_ends = PARTIAL_5PRIME;
    a.codon_start = 2;
    parse_range(a, format_range(a));
    EXPECT_EQ(a.walk.size(), 2u);
    EXPECT_EQ(a.partial_ends, PARTIAL_5PRIME);
    EXPECT_EQ(a.codon_start, 2);

    parse_range(a, "0..49, 199..298");
    EXPECT_TRUE(a.walk.empty());
    EXPECT_EQ(a.partial_ends, 0);
    EXPECT_EQ(a.codon_start, 1);

    a.walk = {{199, 298, 0}, {0, 49, 0}};
    EXPECT_THROW(parse_range(a, "x"), const char*);
    EXPECT_TRUE(a.walk.empty());
}
