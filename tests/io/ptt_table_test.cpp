/*
 * Tests reading and writing protein translation tables. parse_ptt_record turns one row into a
 * GeneAnnotation and throws a message naming where it stopped, is_ptt_record tells rows from title
 * and header lines, load_ptt reads a whole file into a GenomeRecord, and write_ptt writes chosen
 * annotation types back out. The helpers capture thrown messages or route text through temporary
 * files, and Row gathers the compared columns so that a written and reread table can be checked
 * against its source row by row and in order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "io/accession.h"
#include "tests/support/corpus.h"
#include "model/location_text.h"
#include "io/ptt_table.h"
#include "tests/support/record_fixtures.h"
#include "tests/support/record_text.h"
#include "tests/support/temp_file.h"
#include "tests/support/thrown.h"

namespace {

// The column header write_ptt puts after the title and count lines; expected tables and loaded
// text are built on it.
const std::string HEADER = "Location\tStrand\tLength\tPID\tGene\tSynonym\tCode\tCOG\tProduct\n";

// A fresh annotation each call, so one case's leftovers never reach the next.
std::string message_of(const std::string& line)
{
    GeneAnnotation a;
    return thrown_message([&] { parse_ptt_record(a, line); });
}

// Yields the text load_ptt throws for the file at path.
std::string load_failure(const std::string& path)
{
    GenomeRecord r;
    return thrown_message([&] { load_ptt(r, path); });
}

// Only annotations whose type is in types are written.
std::string table_of(const GenomeRecord& r, const std::list<int>& types)
{
    std::ostringstream out;
    write_ptt(r, out, types);
    return out.str();
}

// load_ptt gives 1 on success; on a failure the expectation reports it but the record is still
// returned.
GenomeRecord loaded(const std::string& text)
{
    TempFile file(text);
    GenomeRecord r;
    EXPECT_EQ(load_ptt(r, file.path()), 1);
    return r;
}

// The fields a table carries, to compare an annotation with its read-back.
struct Row {
    uint32_t start, stop;
    int strand, type;
    long gi;
    std::string gene, synonym, code, cog, product;

    // Positions are the zero-based values the annotation holds, not the one-based text of the
    // table.
    explicit Row(const GeneAnnotation& a)
        : start(a.gene_start), stop(a.gene_stop), strand(a.strand), type(a.type), gi(first_gi(a.ids)),
          gene(a.info[INFO_GENE]), synonym(a.info[INFO_LOCUS_TAG]), code(a.info[INFO_COG_CODE]),
          cog(a.info[INFO_COG_ID]), product(a.info[INFO_PRODUCT])
    {
    }
    // All ten fields must match, so a change to any column fails a round trip.
    bool operator==(const Row& o) const
    {
        return start == o.start && stop == o.stop && strand == o.strand && type == o.type && gi == o.gi &&
               gene == o.gene && synonym == o.synonym && code == o.code && cog == o.cog &&
               product == o.product;
    }
};

// gtest prints rows with this when a vector comparison fails.
std::ostream& operator<<(std::ostream& out, const Row& r)
{
    return out << r.start << ".." << r.stop << " s" << r.strand << " t" << r.type << " gi" << r.gi << " ["
               << r.gene << "|" << r.synonym << "|" << r.code << "|" << r.cog << "|" << r.product << "]";
}

// Keeps the record's annotation order, so comparisons also check that reading keeps the order.
std::vector<Row> rows_of(const GenomeRecord& r)
{
    std::vector<Row> rows;
    for (const GeneAnnotation& a : r.annotations)
        rows.emplace_back(a);
    return rows;
}

// Rows of each kind, and one of a type the tests leave out.
GenomeRecord protein_table_record()
{
    GenomeRecord r;
    // 1000 bases, which the title gives as "0..1000" and the wrapping row's length is reckoned
    // from.
    r.seq = DNA3Seq(std::string(1000, 'A'));
    r.taxa[TAXON_ORGANISM] = "Escherichia coli";
    r.taxa[TAXON_MOLECULE] = "Unknown";
    // Zero-based 189..254 is written one-based as 190..255, and its length as 66.
    GeneAnnotation cds = make_annotation(CDS, 189, 254);
    cds.ids = SeqIdChain::parse("gb|X1.1||gi|16127995");
    cds.info[INFO_GENE] = "thrL";
    cds.info[INFO_LOCUS_TAG] = "b0001";
    cds.info[INFO_COG_CODE] = "E";
    cds.info[INFO_COG_ID] = "COG0527E";
    // The doubled space shows the product is written as it stands.
    cds.info[INFO_PRODUCT] = "thr operon  leader peptide";
    // No column holds an EC number, so it does not appear in the table.
    cds.info[INFO_EC_NUMBER] = "2.7.2.4";
    GeneAnnotation gene = make_annotation(GENE, 300, 399, 1);
    gene.info[INFO_LOCUS_TAG] = "b0002";
    gene.info[INFO_PRODUCT] = "kinase";
    // Start 989 past stop 9 wraps through the origin: bases 989..999 and 0..9 give length 11 + 10
    // = 21, written "990..10" with strand 1 as "-".
    GeneAnnotation wrap = make_annotation(USER, 989, 9, 1);
    wrap.info[INFO_PRODUCT] = "through the origin";
    // MISC is never among the exported types, so the count line and the rows leave it out.
    r.annotations = {wrap, cds, make_annotation(MISC, 1, 2), gene};
    return r;
}

} // namespace

TEST(ParsePttRecord, MessageOfEachPlaceALineBreaksOff)
{
    const std::string row = "100..200\t+\t33\t123\tthrL\tb0001\tE\tCOG1\t";
    // Ends short of the next column give a "Truncated" message, unreadable values a "Could not
    // read" one; a start or stop of 0, or one past 32 bits, counts as unreadable.
    const struct {
        std::string line;
        const char* message;
    } cases[] = {
        {"thrL", "PTT: Could not read the start"},
        {"100", "PTT: Truncated record"},
        {"100 ", "PTT: Truncated record after start"},
        {"100.200 + 5", "PTT: could not read .."},
        {"100...200 + 5", "PTT: could not read .."},
        {"100 - 200 + 5", "PTT: could not read .."},
        {"100..", "PTT: Truncated record after .."},
        {"100.. \t", "PTT: Truncated record before stop"},
        {"100..x + 5", "PTT: Could not read the stop"},
        {"100..200", "PTT: Truncated record no stop"},
        {"100..200\t", "PTT: Truncated record after stop"},
        {"100..200\t*\t33", "PTT: Could not read the strand [+|-]"},
        {"100..200\t+", "PTT: Truncated record after strand"},
        {"100..200\t+\t", "PTT: Truncated record after strand"},
        {"100..200\t+\t33", "PTT: Truncated record after length"},
        {"100..200\t+\t33\t", "PTT: Truncated record before pid"},
        {"100..200\t+\t33\t123", "PTT: Truncated record no pid"},
        {"100..200\t+\t33\t123\t", "PTT: Truncated record after pid"},
        {"100..200\t+\t33\t123\tthrL", "PTT: Truncated record before gene"},
        {"100..200\t+\t33\t123\tthrL\t", "PTT: Truncated record after gene"},
        {"100..200\t+\t33\t123\tthrL\tb0001", "PTT: Truncated record before synonym"},
        {"100..200\t+\t33\t123\tthrL\tb0001\t", "PTT: Truncated record after synonym"},
        {"100..200\t+\t33\t123\tthrL\tb0001\tE", "PTT: Truncated record before COD code"},
        {"100..200\t+\t33\t123\tthrL\tb0001\tE\t", "PTT: Truncated record after COG code"},
        {"100..200\t+\t33\t123\tthrL\tb0001\tE\tCOG1", "PTT: Truncated record before COD id"},
        {row, "PTT: Truncated record after COG id"},
        {row + " \t", "PTT: Truncated record after COG id"},
        // A base number must name a base the program can hold.
        {"0..200\t+\t33\t-\t-\t-\t-\t-\tx", "PTT: Could not read the start"},
        {"4294967297..200\t+\t33\t-\t-\t-\t-\t-\tx", "PTT: Could not read the start"},
        {"100..0\t+\t33\t-\t-\t-\t-\t-\tx", "PTT: Could not read the stop"},
        {"100..99999999999999999999999\t+\t33\t-\t-\t-\t-\t-\tx", "PTT: Could not read the stop"},
    };
    // Each line is cut off at a different place, so each message of the parser is reached once.
    for (const auto& c : cases)
        EXPECT_EQ(message_of(c.line), c.message) << "line: " << c.line;
}

TEST(ParsePttRecord, ColumnsIntoTheAnnotation)
{
    // Cases cover one-based to zero-based positions, "-" as empty, spaces as separators, leading
    // digits of a PID, and the type chosen from PID, gene and synonym.
    struct Case {
        std::string line;
        uint32_t start, stop;
        int strand, type;
        const char *ids, *gene, *synonym, *code, *cog, *product;
    } cases[] = {
        {"190..255\t+\t21\t16127995\tthrL\tb0001\t-\t-\tthr operon leader peptide", 189, 254, 0, CDS,
         "gi|16127995", "thrL", "b0001", "", "", "thr operon leader peptide"},
        {"  300 .. 100  -  67  -  -  LB004  K  COG0685E  hypothetical  protein \r", 299, 99, 1, GENE, "",
         "", "LB004", "K", "COG0685E", "hypothetical  protein \r"},
        {"1..3\t+\t1\t-\tmetF\t-\t-\t-\t-", 0, 2, 0, CDS, "", "metF", "", "", "", "-"},
        {"1..3\t+\t1\t-\t-\t-\t-\t-\tx", 0, 2, 0, USER, "", "", "", "", "", "x"},
        {"1..3\t-strand\t1\t123abc\t-\t-\t-\t-\tx", 0, 2, 1, CDS, "gi|123", "", "", "", "", "x"},
        {"1..3\t+\t1\tabc\t-\tsyn\t-\t-\tx", 0, 2, 0, CDS, "gi|0", "", "syn", "", "", "x"},
        {"4294967296..4294967296\t+\t1\t-\t-\t-\t-\t-\tx", 4294967295u, 4294967295u, 0, USER, "", "", "",
         "", "", "x"},
    };
    // Per the cases, a PID or gene name gives CDS, a synonym alone GENE, and neither USER; an
    // unreadable PID "abc" still gives gi 0 and CDS, while "-" gives no ids.
    for (const Case& c : cases) {
        GeneAnnotation a;
        // The annotation is primed with a colour, a segment and a note to prove parsing clears
        // what an earlier line left behind.
        a.color.reset(new float[4]);
        a.segments.push_back(Segment(1, 2));
        a.info[INFO_NOTE] = "left over from the line before";
        ASSERT_EQ(parse_ptt_record(a, c.line), 1) << c.line;
        EXPECT_EQ(a.gene_start, c.start) << c.line;
        EXPECT_EQ(a.gene_stop, c.stop) << c.line;
        EXPECT_EQ(a.strand, c.strand) << c.line;
        EXPECT_EQ(a.type, c.type) << c.line;
        EXPECT_EQ(ids_text(a.ids), c.ids) << c.line;
        EXPECT_EQ(a.info[INFO_GENE], c.gene) << c.line;
        EXPECT_EQ(a.info[INFO_LOCUS_TAG], c.synonym) << c.line;
        EXPECT_EQ(a.info[INFO_COG_CODE], c.code) << c.line;
        EXPECT_EQ(a.info[INFO_COG_ID], c.cog) << c.line;
        EXPECT_EQ(a.info[INFO_PRODUCT], c.product) << c.line;
        EXPECT_EQ(a.info[INFO_NOTE], "") << c.line;
        EXPECT_FALSE(a.color) << c.line;
        EXPECT_TRUE(a.segments.empty()) << c.line;
    }
}

TEST(ParsePttRecord, BlankLineHoldsNoRecord)
{
    // Empty and whitespace-only lines give 0, a skip, rather than a throw.
    for (const char* line : {"", " \t\r\n\v\f"}) {
        GeneAnnotation a;
        EXPECT_EQ(parse_ptt_record(a, line), 0);
    }
}

TEST(IsPttRecord, LocationAtTheStart)
{
    const struct {
        const char* line;
        int expected;
    } cases[] = {
        {"15..2531\t+\t838", 1},     {"  15 ..\t2531", 1}, {"15..2531", 1},   {"1..2x", 1},
        {"367 proteins", 0},         {"Location\tStrand", 0}, {"15...2531", 0}, {"15.2531", 0},
        {"15..", 0},                 {"..15", 0},           {"x 15..2531", 0}, {"", 0},
        {"Leptospira chromosome II - 0..358943", 0},
    };
    // A row starts, after optional blanks, with a number, "..", and a number; what follows is not
    // checked ("1..2x" gives 1), while three dots, one dot, a missing number or leading text give
    // 0.
    for (const auto& c : cases)
        EXPECT_EQ(is_ptt_record(c.line), c.expected) << c.line;
}

TEST(LoadPtt, RowsAfterTheHeaderLinesLaidOutWithoutSpaces)
{
    // Title, count, header and the blank line between rows are skipped; no sequence is loaded, so
    // its length stays 0.
    const GenomeRecord r = loaded("Some genome - 0..5000\n3 proteins\n" + HEADER +
                                  "100..400\t+\t100\t11\tdnaA\tb1\t-\t-\tfirst\n"
                                  "\n"
                                  "300..900\t-\t200\t-\t-\tb2\t-\t-\tsecond\n"
                                  "4990..10\t+\t7\t-\t-\t-\t-\t-\tthrough the origin\n");
    EXPECT_EQ(r.seq.len, 0u);
    ASSERT_EQ(r.annotations.size(), 3u);
    EXPECT_EQ(r.annotation_count, 3);
    const std::vector<Row> rows = rows_of(r);
    // Those that run through the origin come first.
    EXPECT_EQ(rows[0].start, 4989u);
    EXPECT_EQ(rows[0].stop, 9u);
    EXPECT_EQ(rows[1].gene, "dnaA");
    EXPECT_EQ(rows[2].synonym, "b2");
    // Loading adds only the table's rows, no intergenic annotations between them.
    for (const GeneAnnotation& a : r.annotations)
        EXPECT_NE(a.type, INTERGENIC);
}

TEST(LoadPtt, HeaderLinesAloneGiveNoAnnotations)
{
    EXPECT_TRUE(loaded("Some genome - 0..5000\n0 proteins\n" + HEADER).annotations.empty());
    // An empty file also loads successfully.
    EXPECT_TRUE(loaded("").annotations.empty());
}

TEST(LoadPtt, LinesBeforeTheFirstRecordAreSkippedAfterItTheyFail)
{
    const std::string row = "1..30\t+\t9\t-\t-\tb1\t-\t-\tx\n";
    // Before the first row a line that is not a row, even one holding "1...2", is skipped.
    EXPECT_EQ(loaded("notes 1...2\n" + HEADER + row).annotations.size(), 1u);
    // After the first row every non-blank line is parsed as a row, so its parse failure is what
    // load_ptt throws.
    TempFile text_after(row + "some comment\n");
    EXPECT_EQ(load_failure(text_after.path()), "PTT: Could not read the start");
    TempFile dots_after(row + "1...30\t+\t9\t-\t-\tb1\t-\t-\tx\n");
    EXPECT_EQ(load_failure(dots_after.path()), "PTT: could not read ..");
    TempFile no_product(row + "1..30\t+\t9\t-\t-\tb1\t-\t-\t\n");
    EXPECT_EQ(load_failure(no_product.path()), "PTT: Truncated record after COG id");
}

TEST(LoadPtt, UnopenableFile)
{
    // The message ends with line_count as it stands when the test runs.
    const std::string expected =
        "Unable to open Protein Translation Table (ptt) : line #" + std::to_string(line_count);
    EXPECT_EQ(load_failure("/nonexistent/dir/table.ptt"), expected);
}

TEST(WritePtt, ExactText)
{
    GenomeRecord r = protein_table_record();
    GeneAnnotation bare = make_annotation(USER, 499, 509);
    bare.ids = SeqIdChain::parse("gi|0");
    r.annotations.push_back(bare);
    // Strand 0 is "+", empty gene, synonym and COG columns are "-", gi 0 gives "-" for the PID, an
    // empty product "-", and the count line counts only written rows.
    EXPECT_EQ(table_of(r, {CDS, GENE, USER}),
              "Escherichia coli ,Unknown 0..1000\n"
              "4 proteins\n" +
                  HEADER +
                  "990..10\t-\t21\t-\t-\t-\t-\t-\tthrough the origin\n"
                  "190..255\t+\t66\t16127995\tthrL\tb0001\tE\tCOG0527E\tthr operon  leader peptide\n"
                  "301..400\t-\t100\t-\t-\tb0002\t-\t-\tkinase\n"
                  "500..510\t+\t11\t-\t-\t-\t-\t-\t-\n");
}

TEST(WritePtt, TitleLine)
{
    const struct {
        RecordNames names;
        const char* title;
    } cases[] = {
        {{"Escherichia coli", "", "", "", ""}, "Escherichia coli  0..12"},
        {{"", "Escherichia", "coli", "K-12", "DNA"}, "Escherichia coli K-12 ,DNA 0..12"},
        {{"", "", "", "", "DNA"}, ",DNA 0..12"},
        // Nothing to name the genome by: a "-" keeps the title from reading as a row.
        {{"", "", "", "", ""}, "- 0..12"},
    };
    for (const auto& c : cases) {
        GenomeRecord r;
        r.seq = DNA3Seq(std::string(12, 'C'));
        set_names(r, c.names);
        EXPECT_EQ(table_of(r, {}), std::string(c.title) + "\n0 proteins\n" + HEADER);
    }
}

TEST(WritePtt, ReadsItsOwnTablesBack)
{
    GenomeRecord r = protein_table_record();
    // MISC is removed because it is not written, which would make the read-back differ from the
    // source.
    r.annotations.remove_if([](const GeneAnnotation& a) { return a.type == MISC; });
    TempFile table(table_of(r, {CDS, GENE, USER}));
    GenomeRecord back;
    ASSERT_EQ(load_ptt(back, table.path()), 1);
    EXPECT_EQ(rows_of(back), rows_of(r));

    // An empty product is written "-" and comes back as that.
    GenomeRecord bare;
    bare.seq = DNA3Seq(std::string(100, 'A'));
    bare.annotations = {make_annotation(GENE, 9, 19)};
    bare.annotations.back().info[INFO_LOCUS_TAG] = "b9";
    TempFile bare_table(table_of(bare, {GENE}));
    GenomeRecord bare_back;
    load_ptt(bare_back, bare_table.path());
    ASSERT_EQ(bare_back.annotations.size(), 1u);
    EXPECT_EQ(bare_back.annotations.front().info[INFO_PRODUCT], "-");
    EXPECT_EQ(bare_back.annotations.front().info[INFO_LOCUS_TAG], "b9");
}

TEST(WritePtt, Failures)
{
    GenomeRecord r;
    r.seq = DNA3Seq(std::string(100, 'A'));
    r.annotations = {make_annotation(CDS, 10, 20)};
    // Types below 0 or above the known range throw before anything is written, which the empty
    // output below shows.
    for (int bad : {-1, 9}) {
        std::ostringstream out;
        try {
            write_ptt(r, out, {CDS, bad});
            ADD_FAILURE() << "no failure for " << bad;
        } catch (const char* message) {
            EXPECT_STREQ(message, "Export annotation out of bounds!");
        }
        EXPECT_EQ(out.str(), "");
    }
    // A start of 150 on a 100-base sequence makes the row's length impossible to reckon, so
    // writing throws.
    r.annotations = {make_annotation(CDS, 150, 20)};
    std::ostringstream out;
    try {
        write_ptt(r, out, {CDS});
        ADD_FAILURE() << "no failure for a start past the end";
    } catch (const char* message) {
        EXPECT_STREQ(message, "annotation:length: gene_start is out of bounds!");
    }
}

TEST(LoadPtt, CorpusTables)
{
    // Skipped when the corpus of sample tables is absent.
    SKIP_WITHOUT_CORPUS();
    const struct {
        const char* file;
        size_t rows;
        uint32_t genome_length;
    } tables[] = {
        {"ptt/bperl_test.ptt", 367, 358943},
        {"ptt/frameseq_NC_000913.2_Ecoli.ptt", 4145, 4639675},
        {"ptt/frameseq_Thermoplasma_acidophilum.ptt", 1484, 1564906},
    };
    for (const auto& t : tables) {
        GenomeRecord r;
        ASSERT_EQ(load_ptt(r, corpus_file(t.file)), 1) << t.file;
        EXPECT_EQ(r.annotations.size(), t.rows) << t.file;
        for (const GeneAnnotation& a : r.annotations)
            EXPECT_TRUE(a.type == CDS || a.type == GENE) << t.file << " " << Row(a);

        // Written out for the genome it belongs to and read again, every row
        // comes back as it was.
        r.seq = DNA3Seq(t.genome_length, BASE_N);
        const std::list<int> all = {CDS, GENE, USER};
        TempFile copy(table_of(r, all));
        GenomeRecord back;
        load_ptt(back, copy.path());
        EXPECT_EQ(rows_of(back), rows_of(r)) << t.file;
    }
}

TEST(LoadPtt, CorpusRowsAsTheyStand)
{
    SKIP_WITHOUT_CORPUS();
    GenomeRecord ecoli;
    load_ptt(ecoli, corpus_file("ptt/frameseq_NC_000913.2_Ecoli.ptt"));
    bool found = false;
    for (const GeneAnnotation& a : ecoli.annotations) {
        if (a.info[INFO_LOCUS_TAG] != "b0002")
            continue;
        found = true;
        EXPECT_EQ(Row(a).start, 336u);
        EXPECT_EQ(Row(a).stop, 2798u);
        EXPECT_EQ(Row(a).gi, 16127996);
        EXPECT_EQ(a.type, CDS);
        EXPECT_EQ(a.info[INFO_GENE], "thrA");
        EXPECT_EQ(a.info[INFO_COG_ID], "COG0527E");
        EXPECT_EQ(a.info[INFO_PRODUCT], "fused aspartokinase I and homoserine dehydrogenase I");
    }
    EXPECT_TRUE(found);

    // The one protein across the origin of Thermoplasma stays 228 bases long.
    GenomeRecord thermoplasma;
    load_ptt(thermoplasma, corpus_file("ptt/frameseq_Thermoplasma_acidophilum.ptt"));
    const GeneAnnotation& first = thermoplasma.annotations.front();
    EXPECT_EQ(first.info[INFO_LOCUS_TAG], "Ta0001z");
    EXPECT_EQ(first.gene_start, 1564901u);
    EXPECT_EQ(first.gene_stop, 222u);
    // The wrapping length is (1564906 - 1564901) + (222 + 1) = 5 + 223 = 228.
    EXPECT_EQ(first.length(1564906), 228u);
}
