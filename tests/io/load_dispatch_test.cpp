/*
 * Tests load_genome_file, which hands a path to the reader for the given file type, and the
 * helpers that download one GI over the network. record_loop acts as a caller reading a file entry
 * by entry, carrying one FilePosition across calls, so the tests compare the results and sequence
 * lengths each type gives. Failures are checked by comparing the dispatcher's exception message
 * with the one the reader gives when called directly. The download tests talk to a local server
 * that answers from stored replies, and the corpus test needs the shared files and skips without
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/asn_reader.h"
#include "tests/support/corpus.h"
#include "io/download.h"
#include "flat_file_fixtures.h"
#include "io/load_dispatch.h"
#include "tests/support/ncbi_fixtures.h"
#include "tests/support/record_text.h"
#include "tests/support/stand_in.h"
#include "tests/support/temp_file.h"
#include "tests/support/thrown.h"

namespace {

// What a caller's record loop over one file gives: the result of each call
// and the length of each record kept.
struct Loop {
    // One entry per call, including the last call, whose record may be empty.
    std::vector<int> results;
    // Only records with a sequence add a length.
    std::vector<uint32_t> lengths;
};

// The loop of the genome view: a fresh record each call, kept while it has
// a sequence, and called again while the result says more may follow.
Loop record_loop(const std::string& path, int type)
{
    Loop loop;
    // Shared across calls, so each call starts where the last one stopped.
    FilePosition position = 0;
    for (;;) {
        GenomeRecord record;
        const int result = load_genome_file(record, path, type, position);
        loop.results.push_back(result);
        // An empty record means nothing more was read; its result has still been kept.
        if (record.seq.len == 0)
            break;
        loop.lengths.push_back(record.seq.len);
        // Result 0 means no more entries follow, even when this call gave a record.
        if (result == 0)
            break;
    }
    return loop;
}

// A protein table with a title, a count, a header and two rows, holding annotations but no
// sequence.
const std::string PTT_TABLE =
    "Some genome - 0..5000\n2 proteins\n"
    "Location\tStrand\tLength\tPID\tGene\tSynonym\tCode\tCOG\tProduct\n"
    "100..400\t+\t100\t11\tdnaA\tb1\t-\t-\tfirst\n"
    "300..900\t-\t200\t-\t-\tb2\t-\t-\tsecond\n";

} // namespace

TEST(LoadGenomeFile, EachTypeGoesToItsReader)
{
    const std::string two_asn = read_file(io_fixture("nuc_prot.asn")) + read_file(io_fixture("single_gene.asn"));
    const struct {
        const char* name;
        std::string content;
        int type;
        std::vector<int> results;
        std::vector<uint32_t> lengths;
    } cases[] = {
        {"GenBank, two entries",
         "LOCUS       A\n" + genbank_origin("acgtacgt") + "LOCUS       B\n" + genbank_origin("ggcc"),
         FILE_GENBANK, {1, 1, 0}, {8, 4}},
        {"EMBL, two entries",
         "ID   A; SV 1; linear; DNA; STD; PRO; 8 BP.\nXX\n" + embl_sequence("acgtacgt") +
             "ID   B; SV 1; linear; DNA; STD; PRO; 4 BP.\nXX\n" + embl_sequence("ggcc"),
         FILE_EMBL, {1, 1, 0}, {8, 4}},
        {"ASN.1 text, two entries", two_asn, FILE_ASN1, {1, 1, 0}, {120, 12}},
        {"FASTA, two records joined into one", ">a\nACGT\n>b\nGG\n", FILE_FASTA, {0}, {6}},
        {"protein table, no sequence", PTT_TABLE, FILE_PTT, {0}, {}},
    };
    // Two entries give results 1 and 1, then 0 from a third call that finds nothing. FASTA records
    // are joined into one sequence of 4 + 2 = 6 bases with result 0. The table gives result 0 and
    // no sequence, so it adds no length.
    for (const auto& c : cases) {
        TempFile file(c.content);
        const Loop loop = record_loop(file.path(), c.type);
        EXPECT_EQ(loop.results, c.results) << c.name;
        EXPECT_EQ(loop.lengths, c.lengths) << c.name;
    }
}

TEST(LoadGenomeFile, TableGivesItsAnnotations)
{
    TempFile table(PTT_TABLE);
    GenomeRecord annotations;
    FilePosition position = 0;
    // The table loader returns 0 and leaves the position at 0.
    EXPECT_EQ(load_genome_file(annotations, table.path(), FILE_PTT, position), 0);
    EXPECT_EQ(shown_annotations(annotations).size(), 2u);
    EXPECT_EQ(std::streamoff(position), 0);
}

TEST(LoadGenomeFile, TypeWithoutReaderFails)
{
    TempFile file(">a\nACGT\n");
    // FILE_UNKNOWN and numbers with no reader all throw the same message and leave the record
    // empty.
    for (int type : {int(FILE_UNKNOWN), 5, -2}) {
        GenomeRecord record;
        FilePosition position = 0;
        EXPECT_EQ(thrown_message([&] { load_genome_file(record, file.path(), type, position); }),
                  "Unknown file format!")
            << type;
        EXPECT_EQ(record.seq.len, 0u);
    }
}

TEST(LoadGenomeFile, ReaderFailuresPassThrough)
{
    // The extra row does not start with a location, so the table reader throws.
    TempFile bad_row(PTT_TABLE + "a comment\n");
    GenomeRecord record;
    FilePosition position = 0;
    EXPECT_EQ(thrown_message([&] { load_genome_file(record, bad_row.path(), FILE_PTT, position); }),
              "PTT: Could not read the start");
    TempFile not_a_seq_entry("Bioseq-set ::= { }\n");
    GenomeRecord direct, dispatched;
    FilePosition at_start = 0, also_at_start = 0;
    // The ASN.1 reader's own message for this input, whatever it says, must pass through the
    // dispatcher unchanged.
    const std::string reader_message =
        thrown_message([&] { loadASN(direct, not_a_seq_entry.path(), at_start); });
    EXPECT_NE(reader_message, "");
    EXPECT_EQ(thrown_message([&] { load_genome_file(dispatched, not_a_seq_entry.path(), FILE_ASN1, also_at_start); }),
              reader_message);
}

TEST(DownloadRecord, RecordOfTheGiAsGiven)
{
    TempDir replies;
    // The stored entry is written as the binary reply for GI 1001 in the directory the local
    // server answers from.
    write_binary_seq_entry(io_fixture("nuc_prot.asn"), replies.file("gi_1001.bin"));
    StandIn ncbi(replies.path());
    LocalNcbiServices services(ncbi.port());

    GenomeRecord downloaded;
    EXPECT_EQ(download_record(downloaded, 1001), 1);
    // The download must send exactly this query for GI 1001.
    EXPECT_EQ(ncbi.request(1), "maxplex=0&extrafeat=0&val=1001");
    GenomeRecord direct;
    loadNetASN(direct, 1001);
    // The downloaded record must match what loadNetASN gives for the same GI.
    EXPECT_EQ(record_text(downloaded), record_text(direct));

    GenomeRecord saved;
    const std::string path = replies.file("saved.asn");
    // Downloading and saving must give the same record and a file that the ASN.1 reader loads to
    // the same sequence. Its query is checked as request 3, since the direct loadNetASN call comes
    // between the two downloads.
    EXPECT_EQ(download_and_save_record(saved, 1001, path), 1);
    EXPECT_EQ(ncbi.request(3), "maxplex=0&extrafeat=0&val=1001");
    EXPECT_EQ(record_text(saved), record_text(direct));
    GenomeRecord from_file;
    FilePosition position = 0;
    loadASN(from_file, path, position);
    EXPECT_EQ(from_file.seq.to_string(), direct.seq.to_string());
}

TEST(DownloadRecord, FailuresPassThrough)
{
    // With a closed port every network call fails.
    const ClosedPort closed;
    LocalNcbiServices services(closed.port());
    GenomeRecord direct, dispatched, saved;
    const std::string reader_message = thrown_message([&] { loadNetASN(direct, 1001); });
    EXPECT_NE(reader_message, "");
    EXPECT_EQ(thrown_message([&] { download_record(dispatched, 1001); }), reader_message);
    TempDir dir;
    // The saving variant must fail exactly as loadNetASN does when given the same save path.
    EXPECT_EQ(thrown_message([&] { download_and_save_record(saved, 1001, dir.file("saved.asn")); }),
              thrown_message([&] { loadNetASN(direct, 1001, dir.file("saved.asn")); }));
}

TEST(LoadGenomeFileCorpus, EveryTypeRecordByRecord)
{
    // Skips when the shared corpus is absent.
    SKIP_WITHOUT_CORPUS();
    const struct {
        const char* file;
        int type;
        size_t records;
    } files[] = {
        {"genomes/mgc_GCF_001705745.1_Mgallisepticum_K6208B_95contigs.gbff", FILE_GENBANK, 95},
        {"embl/emboss_pro.dat", FILE_EMBL, 10},
        {"asn1/ncbi_nc0225_multi10.asn", FILE_ASN1, 10},
        {"asn1/ncbi_nc0225_multi10.asnb", FILE_ASN1, 10},
        {"fasta/bp_NC_005816.ffn", FILE_FASTA, 1},
        {"ptt/bperl_test.ptt", FILE_PTT, 0},
    };
    for (const auto& f : files) {
        const std::string path = corpus_file(f.file);
        // The type guessed from each file must match the listed type before loading, so guessing
        // and dispatch agree.
        ASSERT_EQ(guess_file_type(path), f.type) << f.file;
        const Loop loop = record_loop(path, f.type);
        // The PTT file counts 0 records, having no sequence. Every file's loop must end with
        // result 0.
        EXPECT_EQ(loop.lengths.size(), f.records) << f.file;
        EXPECT_EQ(loop.results.back(), 0) << f.file;
    }
}
