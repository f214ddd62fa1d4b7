/*
 * Exercises GenomePage::load_file, import_annotation and open_pending_files on GenBank, FASTA,
 * ASN.1 and PTT text written to temporary files, and on corpus files. Helpers build the text:
 * genbank_entry and master_entry make GenBank records with and without sequence. asn_set makes an
 * ASN.1 pop-set whose empty members fail import, and ptt_table makes a two-protein annotation
 * table. PageState records row count, zoom and the window's bottom and top, so a failed load can
 * be shown to leave the page unchanged. Results are read back through row names or bases, thrown
 * messages and the status title.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "io/file_type.h"
#include "row_builder.h"
#include "status_titles.h"
#include "tests/support/corpus.h"
#include "tests/support/ncbi_fixtures.h"
#include "tests/support/temp_file.h"
#include "tests/support/thrown.h"
#include "tests/support/unreadable_files.h"
#include "view/genome/genome_page.h"
#include "model/seq_id.h"

#include <ncbi.h>
#include <seqmgr.h>
// The toolkit's Message macro would rename gtest's.
#undef Message

namespace {

// A GenBank entry named by its accession, holding the bases, with one gene
// over its first four bases.
std::string genbank_entry(const std::string& accession, const std::string& bases)
{
    // All bases go on one ORIGIN line at position 1, and the LOCUS length is the string's size, so
    // "ACGT" gives 4 bp and the gene 1..4 covers the whole record.
    return "LOCUS       " + accession + " " + std::to_string(bases.size()) + " bp DNA circular\n" +
           "ACCESSION   " + accession + "\n" +
           "FEATURES             Location/Qualifiers\n"
           "     gene            1..4\n"
           "                     /gene=\"" + accession + "\"\n"
           "ORIGIN\n        1 " + bases + "\n//\n";
}

// An entry that only lists the pieces of others, as a CON master does.
std::string master_entry(const std::string& accession)
{
    // The CONTIG join names another record but there is no ORIGIN, so the entry carries no bases.
    return "LOCUS       " + accession + " 5000 bp DNA linear CON\nACCESSION   " + accession + "\n" +
           "CONTIG      join(AL391218.9:1..5000)\n//\n";
}

std::string fasta(const std::string& bases)
{
    return ">test sequence\n" + bases + "\n";
}

std::string ptt_table()
{
    // Tab-separated rows: ptA over 11..40 on the plus strand and ptB over 51..80 on the minus
    // strand, so a 40-base row can take ptA but not ptB.
    return "A table\n2 proteins\nLocation\tStrand\tLength\tPID\tGene\tSynonym\tCode\tCOG\tProduct\n"
           "11..40\t+\t9\t1001\tptA\tPT1\t-\t-\tfirst\n"
           "51..80\t-\t9\t1002\tptB\tPT2\t-\t-\tsecond\n";
}

// What a failed load must leave as it was.
struct PageState {
    // All four fields are compared exactly, since a failed load should not touch them at all.
    size_t rows;
    uint32_t zoom;
    float bottom, top;

    explicit PageState(const GenomePage& page)
        : rows(page.m_genomes.size()), zoom(page.m_zoom), bottom(page.m_bottom), top(page.m_top)
    {
    }
    bool operator==(const PageState& o) const
    {
        return rows == o.rows && zoom == o.zoom && bottom == o.bottom && top == o.top;
    }
};

// An NCBI ASN.1 Bioseq with these bases; without any, one that holds no
// residues and no length, whose import fails.
std::string asn_bioseq(const std::string& bases)
{
    // Empty bases give a virtual Bioseq with no length or seq-data; otherwise a raw iupacna one
    // whose length is the string's size. The local id is "s" plus that length, e.g. "s8" for eight
    // bases.
    const std::string inst = bases.empty() ? "repr virtual , mol dna"
                                           : "repr raw , mol dna , length " + std::to_string(bases.size()) +
                                                 " ,\n seq-data iupacna \"" + bases + "\"";
    return "seq {\n id { local str \"s" + std::to_string(bases.size()) + "\" } ,\n inst { " + inst + " } }";
}

// An NCBI ASN.1 pop-set of such Bioseqs.
std::string asn_set(const std::vector<std::string>& members)
{
    std::string text = "Seq-entry ::= set {\n class pop-set ,\n seq-set {\n";
    for (const std::string& bases : members)
        text += (&bases == &members.front() ? "" : " ,\n") + asn_bioseq(bases);
    return text + " } }\n";
}

std::string row_bases(const GenomePage& page)
{
    std::string bases;
    // Bases of each row in page order, separated by spaces; an empty page gives an empty string.
    for (const Genome& row : page.m_genomes)
        bases += (bases.empty() ? "" : " ") + row.m_record.seq.to_string();
    return bases;
}

unsigned user_annotations(const Genome& row, const char* gene)
{
    unsigned n = 0;
    // Counts annotations whose gene qualifier matches, e.g. 1 for "ptA" after the PTT table lands
    // on a 200-base row.
    for (const GeneAnnotation& a : row.m_record.annotations)
        n += a.info[INFO_GENE] == gene ? 1 : 0;
    return n;
}

} // namespace

TEST(PageLoad, RecordsOfAFileJoinOnTopInFileOrder)
{
    GenomePage page;
    // A row already on the page, so this load is not the first and must not zoom; the three new
    // rows follow it.
    named("old").add_to(page);
    page.m_rows_in_view = 3;
    const TempFile file(genbank_entry("A1", "ACGTACGTAC") + genbank_entry("B2", "GGGGCCCCAA") +
                        genbank_entry("C3", "TTTTAAAACC"));
    EXPECT_EQ(page.load_file(file.path(), FILE_GENBANK), 1);
    EXPECT_EQ(row_names(page), "old A1 B2 C3");
    EXPECT_EQ(page.m_zoom, 30000u) << "only the first load into an empty page zooms";
    EXPECT_EQ(page.m_top, 3.0f);
    const Genome& b2 = *std::next(page.m_genomes.begin(), 2);
    EXPECT_EQ(b2.m_length, 10u);
    // Ten bases give a half width of 10 / 2 = 5.
    EXPECT_EQ(b2.m_half_width, 5u);
    EXPECT_EQ(b2.m_draw_mode, GENE_TRACK);
    EXPECT_EQ(b2.m_record.seq.to_string(), "GGGGCCCCAA");
}

TEST(PageLoad, EntriesWithoutSequenceArePassedOverAndNamed)
{
    // A master entry is passed over whether it comes first or between full entries. Two of them
    // switch the title to the plural.
    const struct {
        const char* what;
        std::string text;
        const char* rows;
        const char* status;
    } cases[] = {
        {"master first", master_entry("M1") + genbank_entry("A1", "ACGT") + genbank_entry("B2", "ACGT"),
         "A1 B2", "Passed over 1 entry without sequence"},
        {"masters between", genbank_entry("A1", "ACGT") + master_entry("M1") + master_entry("M2") +
                                genbank_entry("B2", "ACGT"),
         "A1 B2", "Passed over 2 entries without sequence"},
    };
    for (const auto& c : cases) {
        GenomePage page;
        StatusTitles titles;
        const TempFile file(c.text);
        EXPECT_EQ(page.load_file(file.path(), FILE_GENBANK), 1) << c.what;
        EXPECT_EQ(row_names(page), c.rows) << c.what;
        EXPECT_EQ(titles.last(), c.status) << c.what;
    }
}

TEST(PageLoad, TheTitleEndsOnWhatWasLoaded)
{
    GenomePage page;
    StatusTitles titles;
    // One and two records give the singular and plural forms of the title, each ending with the
    // file's path.
    const TempFile one(genbank_entry("A1", "ACGT"));
    const TempFile two(genbank_entry("A1", "ACGT") + genbank_entry("B2", "ACGT"));
    page.load_file(one.path(), FILE_GENBANK);
    EXPECT_EQ(titles.last(), "Loaded 1 genome from " + one.path());
    page.load_file(two.path(), FILE_GENBANK);
    EXPECT_EQ(titles.last(), "Loaded 2 genomes from " + two.path());
}

// Each fails with a message, leaves the page as it was, and the title says
// that the load is over rather than showing the reader's last line.
TEST(PageLoad, AFileThatGivesNoGenomeIsRefused)
{
    const TempDir dir;
    std::vector<UnreadableFile> files = write_unreadable_files(dir);
    // Beside the unreadable files, a file holding only a master entry must fail the same way,
    // since it yields no genome either.
    files.push_back({"only a master entry", dir.file("master.gb")});
    std::ofstream(files.back().path) << master_entry("M1");
    for (const UnreadableFile& file : files) {
        GenomePage page;
        RowBuilder(500).add_to(page);
        const PageState before(page);
        StatusTitles titles;
        // Each file must still get a type, so the refusal below comes from reading it and not from
        // an unknown type.
        const int type = guess_file_type(file.path);
        ASSERT_GE(type, 0) << file.what;
        EXPECT_EQ(thrown_message([&] { page.load_file(file.path, type); }),
                  "No record with sequence was found in this file")
            << file.what;
        EXPECT_TRUE(PageState(page) == before) << file.what;
        EXPECT_EQ(titles.last(), "Could not load " + file.path) << file.what;
    }
}

// A record that the reader passed before its import failed (a member of an
// NCBI ASN.1 set) is left out and the others open: the load then fails with
// its message and how many were left out, the other rows in place and the
// title on what was loaded. A file of no other record fails as before, and
// leaves the page as it was.
TEST(PageLoad, RefusedRecordsOfASetLeaveTheOthersOpen)
{
    // The import message for a Bioseq with no residues, shared by every refused member here.
    const std::string refused = "Didn't read any sequence data. If downloading, obtain the file directly from NCBI";
    // One refused member gives the singular message; two or more give the count and the first
    // one's message. A lone Bioseq rather than a set fails with the import message alone. When
    // nothing opens, the page gets no row.
    const struct {
        const char* what;
        std::string text;
        const char* rows;
        std::string message;
    } cases[] = {
        {"one of three", asn_set({"ACGTACGT", "", "GGCCAA"}), "ACGTACGT GGCCAA",
         "A record of this file was not opened: " + refused},
        {"two of four", asn_set({"", "ACGTACGT", "", "GGCCAA"}), "ACGTACGT GGCCAA",
         "2 records of this file were not opened; the first: " + refused},
        {"the only record", "Seq-entry ::= " + asn_bioseq("") + "\n", "", refused},
        {"each of two", asn_set({"", ""}), "", "2 records of this file were not opened; the first: " + refused},
    };
    for (const auto& c : cases) {
        GenomePage page;
        StatusTitles titles;
        const TempFile file(c.text);
        EXPECT_EQ(thrown_message([&] { page.load_file(file.path(), FILE_ASN1); }), c.message) << c.what;
        EXPECT_EQ(row_bases(page), c.rows) << c.what;
        // Every case that opens anything opens exactly two rows, hence the fixed "2 genomes"
        // title.
        EXPECT_EQ(titles.last(), *c.rows ? "Loaded 2 genomes from " + file.path() : "Could not load " + file.path())
            << c.what;
    }
}

TEST(PageLoad, FirstLoadZoomsToTheLongestSequence)
{
    // First loads of one FASTA record: zoom is half the length with integer halving, capped at
    // 30000. 20000 bases give 10000, 59999 give 29999, and 60000 or more give 30000. The all-N
    // record still makes a row, but load_file returns 0, with zoom 25 and BASES mode.
    const struct {
        size_t bases;
        char base;
        int result;
        uint32_t zoom;
        DrawMode mode;
    } cases[] = {
        {20000, 'A', 1, 10000, ANNOTATIONS},
        {59999, 'C', 1, 29999, GENE_TRACK},
        {60000, 'G', 1, 30000, GENE_TRACK},
        {60001, 'T', 1, 30000, GENE_TRACK},
        {50, 'N', 0, 25, BASES},
    };
    for (const auto& c : cases) {
        GenomePage page;
        const TempFile file(fasta(std::string(c.bases, c.base)));
        EXPECT_EQ(page.load_file(file.path(), FILE_FASTA), c.result) << c.bases;
        ASSERT_EQ(page.m_genomes.size(), 1u);
        EXPECT_EQ(page.m_zoom, c.zoom) << c.bases;
        EXPECT_EQ(page.m_draw_mode, c.mode) << c.bases;
        // The row's half width is half its length, capped by zoom: 60001 bases give min(30000,
        // 30000).
        EXPECT_EQ(page.m_genomes.front().m_half_width, std::min<uint32_t>(c.bases / 2, c.zoom));
        EXPECT_EQ(page.m_genomes.front().m_draw_mode, c.mode);
    }
}

TEST(PageLoad, LaterRowsTakeThePagesZoomBackgroundAndScaleButNotItsPlotSettings)
{
    GenomePage page;
    RowBuilder(1000).add_to(page);
    // Page settings made before the load; the new 100-base row is checked for which of them it
    // takes.
    page.set_zoom(30000);
    page.set_background_color(0, 51, 255);
    page.set_font_scale(100);
    page.set_gc_window(11);
    const TempFile file(fasta(std::string(100, 'A')));
    page.load_file(file.path(), FILE_FASTA);
    const Genome& row = page.m_genomes.back();
    EXPECT_EQ(page.m_zoom, 30000u);
    // Zoom stays at 30000 and the row's half width is 100 / 2 = 50.
    EXPECT_EQ(row.m_half_width, 50u);
    // Background 0, 51, 255 reaches the row as 0.0, 0.2, 1.0, with alpha 1.
    EXPECT_EQ(row.m_background_color[0], 0.0f);
    EXPECT_EQ(row.m_background_color[1], 0.2f);
    EXPECT_EQ(row.m_background_color[2], 1.0f);
    EXPECT_EQ(row.m_background_color[3], 1.0f);
    EXPECT_EQ(row.m_font_scale, 5.0f);
    // set_gc_window(11) does not carry over: the new row's half window is 50.
    EXPECT_EQ(row.m_gc_half_window, 50u);
    // A loaded row arrives unselected.
    EXPECT_EQ(row.m_selected, 0);
}

TEST(PageLoad, AFailedLoadAddsNoRow)
{
    GenomePage page;
    RowBuilder(500).add_to(page);
    // Zoom and a one-row scroll move the page off its defaults, so a load that reset them would
    // show up in PageState.
    page.set_zoom(200);
    page.scroll_rows(1);
    const PageState before(page);
    // A GenBank file whose second entry has a bad BASE COUNT fails as a whole, so even its good
    // first entry is not added. A PTT table has no sequence to load. FILE_UNKNOWN and type number
    // 9 are refused with their own messages.
    const struct {
        std::string text;
        int type;
        const char* message;
    } cases[] = {
        {genbank_entry("A1", "ACGT") + "LOCUS       B2\nBASE COUNT        1 a\nORIGIN\n        1 acgt\n//\n",
         FILE_GENBANK, ":read_base_count_gbk: Unable to read base counts : line #11"},
        {ptt_table(), FILE_PTT, "PTT files have no associated sequence. Please use Genome | import annotation ..."},
        {fasta("ACGT"), FILE_UNKNOWN, "Could not open file"},
        {fasta("ACGT"), 9, "Unknown file format!"},
    };
    for (const auto& c : cases) {
        const TempFile file(c.text);
        EXPECT_EQ(thrown_message([&] { page.load_file(file.path(), c.type); }), c.message);
        EXPECT_TRUE(PageState(page) == before) << c.message;
    }
    // A missing file's message starts with the reader's wording, so only that prefix is checked.
    EXPECT_EQ(thrown_message([&] { page.load_file("/nonexistent/file.gb", FILE_GENBANK); })
                  .find("Unable to open Genbank Flat File (gbk)"),
              0u);
    EXPECT_TRUE(PageState(page) == before);
}

TEST(PageImport, DestinationsAreTheSelectedRowsOrTheOneInSight)
{
    const TempFile table(ptt_table());
    {
        // The one visible row is meant; hidden rows are not.
        GenomePage page;
        // No row is selected, so the import goes to the one visible row and the hidden one gets
        // nothing. With FILE_UNKNOWN the importer still finds the table and returns 1.
        RowBuilder(200).add_to(page);
        RowBuilder(200).hidden().add_to(page);
        StatusTitles titles;
        EXPECT_EQ(page.import_annotation(table.path(), FILE_UNKNOWN), 1);
        EXPECT_EQ(user_annotations(page.m_genomes.front(), "ptA"), 1u);
        EXPECT_EQ(user_annotations(page.m_genomes.back(), "ptA"), 0u);
        EXPECT_TRUE(StatusTitles::timed(titles.last(), "Loaded file")) << titles.last();
    }
    {
        GenomePage page;
        RowBuilder(200).add_to(page);
        // With rows selected, only they take the table; the unselected first row gets nothing.
        RowBuilder(200).selected().add_to(page);
        RowBuilder(40).selected().add_to(page);
        page.import_annotation(table.path(), FILE_PTT);
        auto row = page.m_genomes.begin();
        EXPECT_EQ(user_annotations(*row++, "ptB"), 0u);
        EXPECT_EQ(user_annotations(*row, "ptB"), 1u);
        EXPECT_EQ(row->m_max_all_depth, 0u);
        ++row;
        // The 40-base row takes ptA at 11..40 but not ptB, which starts at 51.
        EXPECT_EQ(user_annotations(*row, "ptA"), 1u);
        EXPECT_EQ(user_annotations(*row, "ptB"), 0u) << "it starts past the end of the sequence";
    }
}

// The import reads the first record of a file: a set of records parsed for
// it is let go with the import, not kept for records it does not read.
TEST(PageImport, SetOfRecordsIsLetGoAfterItsFirstRecord)
{
    GenomePage page;
    RowBuilder(200).add_to(page);
    // record_set.asn holds a set; only its first record's annotations, such as firA, land on the
    // row.
    EXPECT_EQ(page.import_annotation(io_fixture("record_set.asn"), FILE_ASN1), 1);
    EXPECT_EQ(user_annotations(page.m_genomes.front(), "firA"), 1u);
    const SeqIdChain second = SeqIdChain::parse("gb|SET0002.1|");
    // BioseqFindCore returning null for the second record's id shows the set was not kept after
    // the import.
    EXPECT_EQ(nullptr, BioseqFindCore(second.get()));
}

TEST(PageImport, Refusals)
{
    const TempFile table(ptt_table());
    const TempFile sequence(fasta("ACGT"));
    // Blank text with FILE_UNKNOWN gets the same refusal as a missing path.
    const TempFile blank("   \n");
    // Two unselected rows leave no single destination, so that import asks for a selection. With
    // one row, each refusal comes from the file itself.
    GenomePage two_rows;
    RowBuilder(200).add_to(two_rows);
    RowBuilder(200).add_to(two_rows);
    GenomePage one_row;
    RowBuilder(200).add_to(one_row);
    const struct {
        GenomePage& page;
        std::string path;
        int type;
        const char* message;
    } cases[] = {
        {two_rows, table.path(), FILE_PTT, "Please select at least one destination genome"},
        {one_row, sequence.path(), FILE_UNKNOWN, "FASTA file do not contain annotation!"},
        {one_row, sequence.path(), FILE_FASTA, "FASTA file do not contain annotation!"},
        {one_row, blank.path(), FILE_UNKNOWN, "Could not open file"},
        {one_row, "/nonexistent/table.ptt", FILE_UNKNOWN, "Could not open file"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(thrown_message([&] { c.page.import_annotation(c.path, c.type); }), c.message);
}

TEST(PageLoadCorpus, GenomesOfEveryFileType)
{
    SKIP_WITHOUT_CORPUS();
    // first_length 0 leaves the length unchecked for the two genome files. Every first row must
    // still have annotations and a length equal to its sequence's.
    const struct {
        const char* file;
        int type;
        size_t rows;
        uint32_t first_length;
    } cases[] = {
        {"genbank/bp_NC_005816.gb", FILE_GENBANK, 1, 9609},
        {"embl/bp_AE017046.embl", FILE_EMBL, 1, 9609},
        {"fasta/bp_NC_005816.fna", FILE_FASTA, 1, 9609},
        {"asn1/derived_NC_005816.asn", FILE_ASN1, 1, 9609},
        {"genbank/bp_cor6_6.gb", FILE_GENBANK, 6, 513},
        {"genomes/mgc_NC_004829_Mgallisepticum_Rlow.gbff", FILE_GENBANK, 1, 0},
        {"genomes/mgc_GCF_001705745.1_Mgallisepticum_K6208B_95contigs.gbff", FILE_GENBANK, 95, 0},
    };
    for (const auto& c : cases) {
        const std::string path = corpus_file(c.file);
        GenomePage page;
        // The guessed type must match the listed one that the load is then given.
        EXPECT_EQ(guess_file_type(path), c.type) << c.file;
        EXPECT_EQ(page.load_file(path, c.type), 1) << c.file;
        ASSERT_EQ(page.m_genomes.size(), c.rows) << c.file;
        const Genome& first = page.m_genomes.front();
        if (c.first_length != 0) {
            EXPECT_EQ(first.m_length, c.first_length) << c.file;
        }
        EXPECT_GT(first.m_record.annotations.size(), 0u) << c.file;
        EXPECT_EQ(first.m_length, first.m_record.seq.len);
    }
}

TEST(PageLoadCorpus, MasterEntriesNoLongerEndTheFile)
{
    SKIP_WITHOUT_CORPUS();
    GenomePage page;
    StatusTitles titles;
    // An entry without sequence from one corpus file joined before a full entry from another. It
    // is passed over and the 9609-base record loads.
    const TempFile joined(read_file(corpus_file("genbank/bp_NT_019265.gb")) +
                          read_file(corpus_file("genbank/bp_NC_005816.gb")));
    EXPECT_EQ(page.load_file(joined.path(), FILE_GENBANK), 1);
    ASSERT_EQ(page.m_genomes.size(), 1u);
    EXPECT_EQ(page.m_genomes.front().m_length, 9609u);
    EXPECT_EQ(titles.last(), "Passed over 1 entry without sequence");
}

TEST(PageLoadCorpus, WholeBacterialGenomes)
{
    SKIP_WITHOUT_CORPUS();
    const struct {
        const char* file;
        int type;
    } cases[] = {
        {"genomes/pgv_NC_000913.3_Ecoli_K12_MG1655.gbk.gz", FILE_GENBANK},
        {"genomes/derived_NC_000913.3_Ecoli_seqentry.asnb.gz", FILE_ASN1},
    };
    for (const auto& c : cases) {
        // The compressed corpus file is unpacked to a temporary file, which load_file then reads
        // by path.
        const TempFile unpacked(unpacked_text(corpus_file(c.file)));
        GenomePage page;
        EXPECT_EQ(page.load_file(unpacked.path(), c.type), 1) << c.file;
        ASSERT_EQ(page.m_genomes.size(), 1u) << c.file;
        const Genome& row = page.m_genomes.front();
        EXPECT_EQ(row.m_length, 4641652u) << c.file;
        EXPECT_GT(row.m_record.annotations.size(), 4000u) << c.file;
        // 4641652 bases is far past 60000, so zoom and the row's half width both stop at 30000.
        EXPECT_EQ(page.m_zoom, 30000u) << c.file;
        EXPECT_EQ(row.m_half_width, 30000u) << c.file;
        EXPECT_GT(row.m_max_all_depth, 0u) << c.file;
    }
}

namespace {

// Three pending paths with a missing one in the middle. The two good files still load in list
// order, one error is thrown after the whole list, and the list is emptied.
TEST(PageLoad, PendingFilesLoadInOrderPastAFailure)
{
    StatusTitles titles;
    GenomePage page;
    TempFile first(">one\nACGTACGTAA\n");
    // Lower-case GenBank bases come back upper-case below.
    TempFile second(genbank_entry("AB000002", "ggggccccaa"));
    page.m_pending_files = {first.path(), "/nonexistent/file.gbk", second.path()};
    EXPECT_EQ(thrown_message([&] { page.open_pending_files(); }), "Error opening one or more files!");
    ASSERT_EQ(page.m_genomes.size(), 2u);
    EXPECT_EQ(page.m_genomes.front().m_record.seq.to_string(), "ACGTACGTAA");
    EXPECT_EQ(page.m_genomes.back().m_record.seq.to_string(), "GGGGCCCCAA");
    EXPECT_TRUE(page.m_pending_files.empty());

    // The same path again adds a third row; loading a file twice is not refused.
    page.m_pending_files = {first.path()};
    page.open_pending_files();
    EXPECT_EQ(page.m_genomes.size(), 3u);
}

} // namespace
