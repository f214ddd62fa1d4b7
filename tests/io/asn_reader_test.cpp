/*
 * Tests loadASN, which reads one record per call from a text or binary ASN.1 Seq-entry file into a
 * GenomeRecord. It returns 1 for a record and 0 at the end, and moves a FilePosition forward that
 * holds a byte offset and a count of records already read from the entry at that offset. The
 * records of a set are parsed once and held by the toolkit until the last of them is read or a
 * FileLoad ends. GetAsnFileType picks text or binary from the first fifteen bytes. The corpus
 * tests, skipped without the corpus, compare against the GenBank reader and against the proteins
 * the entries hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "io/asn_reader.h"
#include "io/load_dispatch.h"
#include "model/annotation_sequence.h"
#include "model/coding_protein.h"
#include "tests/support/entry_coding_regions.h"
#include "tests/support/corpus.h"
#include "io/genbank_reader.h"
#include "tests/support/ncbi_fixtures.h"
#include "tests/support/record_text.h"
#include "model/status_text.h"
#include "tests/support/temp_file.h"
#include "tests/support/thrown.h"
#include "model/seq_id.h"

#include <ncbi.h>
#include <seqmgr.h>
// The toolkit's Message macro would rename gtest's.
#undef Message

namespace {

// What one call gave: its return value, the offset it left the position at, and the text of the
// record it filled.
struct Read {
    int result;
    std::streamoff offset;
    std::string record;
};

Read read_at(const std::string& path, FilePosition& position)
{
    GenomeRecord record;
    // The position is updated in place, so read_at calls over one FilePosition walk the file
    // record by record.
    const int result = loadASN(record, path, position);
    return Read{result, std::streamoff(position), record_text(record)};
}

// Always starts at offset 0, so it gives the file's first record only.
std::string record_of(const std::string& path)
{
    FilePosition position = 0;
    return read_at(path, position).record;
}

// Writes the binary form of a text file into dir and returns its bytes, so the two forms can be
// joined into one file.
std::string binary_of(const std::string& text_path, const TempDir& dir, const std::string& leaf)
{
    write_binary_seq_entry(text_path, dir.file(leaf));
    return read_file(dir.file(leaf));
}

// Gives the message loadASN throws, or empty when it throws none.
std::string load_failure(const std::string& path)
{
    GenomeRecord record;
    FilePosition position = 0;
    return thrown_message([&] { loadASN(record, path, position); });
}

// A file of the two fixtures nuc_prot.asn and single_gene.asn, in either
// form: one record a call, the offset after each, then no further record
// and the record passed in left as it was.
void expect_fixtures_one_per_call(const std::string& path, std::size_t first, std::size_t second)
{
    FilePosition position = 0;
    const Read one = read_at(path, position);
    EXPECT_EQ(1, one.result);
    EXPECT_EQ(std::streamoff(first), one.offset);
    EXPECT_EQ(record_of(io_fixture("nuc_prot.asn")), one.record);

    const Read two = read_at(path, position);
    EXPECT_EQ(1, two.result);
    EXPECT_EQ(std::streamoff(first + second), two.offset);
    EXPECT_EQ(record_of(io_fixture("single_gene.asn")), two.record);

    // The call at the end returns 0, leaves the position where it was, and leaves every field of
    // the record it was given as it was.
    GenomeRecord untouched;
    untouched.taxa[TAXON_ORGANISM] = "kept";
    EXPECT_EQ(0, loadASN(untouched, path, position));
    EXPECT_EQ(std::streamoff(first + second), std::streamoff(position));
    EXPECT_EQ(0u, untouched.seq.len);
    EXPECT_TRUE(untouched.annotations.empty());
    EXPECT_EQ("kept", untouched.taxa[TAXON_ORGANISM]);
}

// Every status line, in order.
class StatusLines {
public:
    StatusLines()
    {
        // The sink captures this, so the destructor clears it before lines is destroyed.
        set_status_title_sink([this](const std::string& line) { lines.push_back(line); });
    }
    ~StatusLines() { set_status_title_sink(nullptr); }
    std::vector<std::string> lines;
};

} // namespace

TEST(AsnReader, TextFileOfTwoRecordsIsReadOneRecordPerCall)
{
    const std::string first = read_file(io_fixture("nuc_prot.asn"));
    const std::string second = read_file(io_fixture("single_gene.asn"));
    const TempFile both(first + second);
    // The offsets expected after each record are the sizes of the joined texts.
    expect_fixtures_one_per_call(both.path(), first.size(), second.size());
}

TEST(AsnReader, BinaryFileOfTwoRecordsIsReadOneRecordPerCall)
{
    const TempDir dir;
    const std::string first = binary_of(io_fixture("nuc_prot.asn"), dir, "first.asnb");
    const std::string second = binary_of(io_fixture("single_gene.asn"), dir, "second.asnb");
    const TempFile both(first + second);
    // "rb" shows the joined file was taken as binary, so the binary path is the one tested.
    ASSERT_EQ("rb", GetAsnFileType(both.path()));
    expect_fixtures_one_per_call(both.path(), first.size(), second.size());
}

namespace {

// Each call over the file until one returns 0: its result ("threw" for a
// message), the position it leaves (offset, then the records of the entry
// there already read) and the identifiers of the record it read, or the
// message.
std::string call_at(const std::string& path, FilePosition& position, GenomeRecord& record)
{
    int result = -1;
    // If loadASN throws, result stays -1, but the text then reads "threw", so that value is never
    // shown.
    const std::string message = thrown_message([&] { result = loadASN(record, path, position); });
    // For example "1 0+1 lcl|first": one record read, the offset still 0, and one record of the
    // entry at 0 already read.
    return (message.empty() ? std::to_string(result) : "threw") + " " + std::to_string(std::streamoff(position)) +
           "+" + std::to_string(position.records_read) + " " + (message.empty() ? ids_text(record.ids) : message);
}

std::string call_at(const std::string& path, FilePosition& position)
{
    GenomeRecord record;
    return call_at(path, position, record);
}

std::vector<std::string> calls_over(const std::string& path)
{
    std::vector<std::string> calls;
    FilePosition position = 0;
    // The cap of ten calls ends the loop even if no call ever returns 0.
    while (calls.size() < 10) {
        calls.push_back(call_at(path, position));
        // Stops right after the first call that returns 0, which is kept as the last line.
        if (calls.back().compare(0, 2, "0 ") == 0)
            break;
    }
    return calls;
}

// The Bioseq of the identifier that the toolkit holds, if any.
BioseqPtr held_bioseq(const std::string& id)
{
    const SeqIdChain chain = SeqIdChain::parse(id);
    // BioseqFindCore looks only among the entries the toolkit holds, so a null result shows the
    // set was let go.
    return BioseqFindCore(chain.get());
}

} // namespace

// A set of records is one Seq-entry, also a set held in another set: the
// position stays at it, counting the records read, until its last one has
// been, and then passes it to the entry after it.
TEST(AsnReader, SetOfRecordsIsReadOneRecordPerCall)
{
    // The header is cut from each fixture so that both bodies fit as members of one genbank set.
    const std::string header = "Seq-entry ::= ";
    const TempFile nested(header + "set { class genbank , seq-set { " +
                          read_file(io_fixture("record_set.asn")).substr(header.size()) + " , " +
                          read_file(io_fixture("single_gene.asn")).substr(header.size()) + " } }\n");
    const TempDir dir;
    const std::string single = read_file(io_fixture("single_gene.asn"));
    const std::string binary_single = binary_of(io_fixture("single_gene.asn"), dir, "single.asnb");
    const struct {
        const char* form;
        std::string set, single;
        std::vector<std::string> records;
    } forms[] = {
        {"text", read_file(io_fixture("record_set.asn")), single, {"lcl|first", "gb|SET0002.1|"}},
        {"binary", binary_of(io_fixture("record_set.asn"), dir, "set.asnb"), binary_single,
         {"lcl|first", "gb|SET0002.1|"}},
        {"text in a set", read_file(nested.path()), single, {"lcl|first", "gb|SET0002.1|", "lcl|single"}},
        {"binary in a set", binary_of(nested.path(), dir, "nested.asnb"), binary_single,
         {"lcl|first", "gb|SET0002.1|", "lcl|single"}},
    };
    for (const auto& f : forms) {
        const TempFile file(f.set + f.single);
        const std::string file_end = std::to_string(f.set.size() + f.single.size());
        std::vector<std::string> expected;
        // Records before the set's last keep the offset at 0 and count up; the last one moves the
        // offset past the set with the count back at 0. For the text form this gives "1 0+1
        // lcl|first", then "1 <set size>+0 gb|SET0002.1|", then the single record and the final 0.
        for (size_t read = 1; read < f.records.size(); ++read)
            expected.push_back("1 0+" + std::to_string(read) + " " + f.records[read - 1]);
        expected.push_back("1 " + std::to_string(f.set.size()) + "+0 " + f.records.back());
        expected.push_back("1 " + file_end + "+0 lcl|single");
        expected.push_back("0 " + file_end + "+0 ");
        EXPECT_EQ(calls_over(file.path()), expected) << f.form;
    }
}

// The set is parsed once for all its records: what the first call read is
// what the second imports (here with a topology changed in between).
TEST(AsnReader, SetIsParsedOnceForAllItsRecords)
{
    const std::string path = io_fixture("record_set.asn");
    FilePosition position = 0;
    // The first call leaves the parsed set held, so the second record's Bioseq can be changed
    // before it is imported.
    EXPECT_EQ("1 0+1 lcl|first", call_at(path, position));
    const BioseqPtr second = held_bioseq("gb|SET0002.1|");
    ASSERT_NE(nullptr, second);
    const Uint1 LINEAR = 1;
    second->topology = LINEAR;
    GenomeRecord record;
    call_at(path, position, record);
    // A value of 0 shows the second call imported the held, changed Bioseq rather than parsing the
    // file again.
    EXPECT_EQ(0, record.circular);
}

// The parsed set is let go once its last record is read, or when the load
// ends before that.
TEST(AsnReader, SetIsLetGoWhenItsRecordsAreReadOrTheLoadEnds)
{
    const std::string path = io_fixture("record_set.asn");
    FilePosition position = 0;
    call_at(path, position);
    EXPECT_NE(nullptr, held_bioseq("gb|SET0002.1|"));
    // Reading the set's last record lets the set go.
    call_at(path, position);
    EXPECT_EQ(nullptr, held_bioseq("gb|SET0002.1|"));

    {
        // Ending the FileLoad lets the set go even though its last record was never read.
        const FileLoad load;
        FilePosition again = 0;
        call_at(path, again);
        EXPECT_NE(nullptr, held_bioseq("gb|SET0002.1|"));
    }
    EXPECT_EQ(nullptr, held_bioseq("gb|SET0002.1|"));
}

// A file written anew between two calls is read anew at the position:
// nothing comes of the entry it held before.
TEST(AsnReader, FileRewrittenBetweenCallsGivesNoRecordOfItsOldEntry)
{
    std::string renamed = read_file(io_fixture("record_set.asn"));
    // Every occurrence of both names is replaced, so no record of the rewritten set shares an
    // identifier with the old one.
    for (const auto& change : {std::make_pair("\"first\"", "\"firstly\""), std::make_pair("SET0002", "SET0099")})
        for (size_t at; (at = renamed.find(change.first)) != std::string::npos;)
            renamed.replace(at, std::strlen(change.first), change.second);
    const struct {
        const char* rewritten_as;
        bool removed;
        std::string content, second_call;
    } cases[] = {
        {"another set", false, renamed, "1 " + std::to_string(renamed.size()) + "+0 gb|SET0099.1|"},
        {"one record", false, read_file(io_fixture("single_gene.asn")), "0 0+1 "},
        {"nothing", true, "", "threw 0+1 GetAsnFileType:Unable to open file for testing."},
    };
    for (const auto& c : cases) {
        const TempDir dir;
        const std::string path = dir.file("set.asn");
        // Each case writes the original set into its own directory before the first call.
        std::ofstream(path) << read_file(io_fixture("record_set.asn"));
        FilePosition position = 0;
        EXPECT_EQ("1 0+1 lcl|first", call_at(path, position)) << c.rewritten_as;
        if (c.removed)
            std::remove(path.c_str());
        else
            std::ofstream(path) << c.content;
        EXPECT_EQ(c.second_call, call_at(path, position)) << c.rewritten_as;
    }
}

// The position has passed a record that the import refuses, so the
// records after it are read.
TEST(AsnReader, ARefusedRecordOfASetIsPassed)
{
    const std::string path = io_fixture("set_with_virtual_member.asn");
    const std::string end = std::to_string(read_file(path).size());
    // The second record throws, yet the position has already counted it as read, 0+2, so the next
    // call moves on to the record after the set.
    const std::vector<std::string> expected = {
        "1 0+1 lcl|before",
        "threw 0+2 Didn't read any sequence data. If downloading, obtain the file directly from NCBI",
        "1 " + end + "+0 lcl|after",
        "0 " + end + "+0 ",
    };
    EXPECT_EQ(calls_over(path), expected);
}

TEST(AsnReader, TextFileOfAnotherTypeIsRefused)
{
    const TempFile set("Bioseq-set ::= {\n  class nuc-prot ,\n  seq-set { } }\n");
    // A file of another top-level type throws this message rather than returning 0.
    EXPECT_EQ("This ASN.1 file does not contain a Seq-entry", load_failure(set.path()));
}

TEST(AsnReader, TextAfterTheLastRecordEndsTheFile)
{
    const std::string first = read_file(io_fixture("single_gene.asn"));
    // Blank space, a value of another type, loose text and a stray brace after a good record each
    // end the file: 0, with the offset just past the record.
    const char* const tails[] = {"\n\n  \t\n", "Bioseq-set ::= { }\n", "garbage", "}"};
    for (const char* tail : tails) {
        const TempFile file(first + tail);
        FilePosition position = 0;
        EXPECT_EQ(1, read_at(file.path(), position).result) << tail;
        const Read end = read_at(file.path(), position);
        EXPECT_EQ(0, end.result) << tail;
        EXPECT_EQ(std::streamoff(first.size()), end.offset) << tail;
    }
}

TEST(AsnReader, BinaryFileThatHoldsNoSeqEntryGivesNoRecord)
{
    const TempFile garbage(std::string("\xA0\x80\x30\x80\x02\x01\x05\x00\x00\x00\x00\xFF\xFF\xFF\xFF\x01", 16));
    FilePosition position = 0;
    // These bytes give 0 with the offset still at 0, and no throw.
    const Read read = read_at(garbage.path(), position);
    EXPECT_EQ(0, read.result);
    EXPECT_EQ(0, read.offset);
}

// Fifteen bytes on which the toolkit's binary parser dereferences a null
// pointer instead of failing.
TEST(AsnReader, FileThatCrashesTheParserGivesNoRecord)
{
    FilePosition position = 0;
    const Read read = read_at(io_fixture("parser_crash.asnb"), position);
    EXPECT_EQ(0, read.result);
    EXPECT_EQ(0, read.offset);
}

TEST(AsnReader, FileTypeFollowsTheFirstFifteenBytes)
{
    const TempFile text("Seq-entry ::= seq { }");
    // A high byte as the fifteenth makes the file binary; at the sixteenth it is not looked at,
    // and the file stays text.
    const TempFile high_last(std::string(14, 'a') + "\x80");
    const TempFile high_after(std::string(15, 'a') + "\xFF");
    EXPECT_EQ("r", GetAsnFileType(text.path()));
    EXPECT_EQ("rb", GetAsnFileType(high_last.path()));
    EXPECT_EQ("r", GetAsnFileType(high_after.path()));
}

TEST(AsnReader, ShortAndMissingFilesGiveTheirMessages)
{
    // Fourteen bytes, one short of the fifteen the type test reads.
    const TempFile short_file(std::string(14, 'a'));
    EXPECT_EQ("GetAsnFileType: Unable to read the required numnber of samples",
              load_failure(short_file.path()));
    EXPECT_EQ("GetAsnFileType:Unable to open file for testing.",
              load_failure("/nonexistent/orrelin/none.asn"));
}

TEST(AsnReader, ProgressGoesToTheStatusText)
{
    const StatusLines status;
    const std::string path = io_fixture("nuc_prot.asn");
    record_of(path);
    const std::vector<std::string> expected = {
        "Reading (in ASN.1) " + path,
        "Loading sequence data ...",
        "Parsing open reading frame records ...",
        "Parsing gene records ...",
        "Parsing RNA records ...",
        "Parsing misc records ...",
        "Found 8 genes. Assigning protein annotation ...",
        "Finished loading " + path,
    };
    // The layout's own lines come in between.
    std::vector<std::string> seen;
    // Collects the expected lines in their order and skips the rest, so a match means all of them
    // appeared in that order.
    auto next = expected.begin();
    for (const std::string& line : status.lines) {
        if (next != expected.end() && line == *next)
            seen.push_back(*next++);
    }
    EXPECT_EQ(expected, seen) << testing::PrintToString(status.lines);
}

TEST(AsnReaderCorpus, MultiRecordFilesGiveTheirOffsets)
{
    SKIP_WITHOUT_CORPUS();
    const struct {
        const char* file;
        std::vector<std::streamoff> offsets;
    } cases[] = {
        {"asn1/ncbi_nc0225_multi10.asn",
         {6861, 12511, 18187, 24440, 29965, 35623, 41186, 46728, 52289, 57878}},
        {"asn1/ncbi_nc0225_multi10.asnb",
         {2643, 4935, 7266, 9525, 11794, 14125, 16411, 18677, 20964, 23276}},
        {"asn1/ncbicxx_seq_entry_gis.asn", {1526, 2734}},
    };
    for (const auto& c : cases) {
        FilePosition position = 0;
        std::vector<std::streamoff> offsets;
        // Each offset is where the position stands after a record; the loop ends on the first call
        // that does not return 1.
        for (Read read = read_at(corpus_file(c.file), position); read.result == 1;
             read = read_at(corpus_file(c.file), position))
            offsets.push_back(read.offset);
        EXPECT_EQ(c.offsets, offsets) << c.file;
    }
}

namespace {

// The products of the record's coding regions (named as genes where a gene
// has their range), sorted.
std::vector<std::string> coding_products(const GenomeRecord& record)
{
    std::vector<std::string> products;
    for (const GeneAnnotation& a : record.annotations)
        if (a.type == CDS || (a.type == GENE && a.ids))
            products.push_back(a.info[INFO_PRODUCT]);
    std::sort(products.begin(), products.end());
    return products;
}

} // namespace

// A set of 13 hepatitis B genomes (class mut-set), each a nuc-prot set of a
// genome and its proteins, gives every genome, each with its own BioSource
// and its coding regions named from its own proteins: seven of them have a
// precore/core protein, and no two coding regions have the same one.
TEST(AsnReaderCorpus, EveryGenomeOfASetOfNucProtSetsIsRead)
{
    SKIP_WITHOUT_CORPUS();
    const std::vector<std::string> six = {"S protein",        "X peptide", "core protein", "large S protein",
                                          "middle S protein", "polymerase"};
    std::vector<std::string> seven = six;
    seven.push_back("precore/core protein");
    const struct {
        const char* ids;
        uint32_t length;
        // A reference, so the rows share the two vectors defined above instead of copying them.
        const std::vector<std::string>& products;
    } expected[] = {
        {"gb|AF121239.1| gi|6692478", 3182, six},   {"gb|AF121240.1| gi|6692479", 3182, seven},
        {"gb|AF121241.1| gi|6692480", 3182, seven}, {"gb|AF121242.1| gi|6692481", 3182, six},
        {"gb|AF121243.1| gi|6692482", 3215, seven}, {"gb|AF121244.1| gi|6692483", 3215, seven},
        {"gb|AF121245.1| gi|6692484", 3215, seven}, {"gb|AF121246.1| gi|6692485", 3215, seven},
        {"gb|AF121247.1| gi|6692486", 3215, seven}, {"gb|AF121248.1| gi|6692487", 3215, six},
        {"gb|AF121249.1| gi|6692488", 3215, seven}, {"gb|AF121250.1| gi|6692489", 3215, six},
        {"gb|AF121251.1| gi|6692490", 3215, six},
    };
    const std::string path = corpus_file("asn1/ncbicxx_rw-1196_hepB_set.asn");
    FilePosition position = 0;
    std::set<std::string> proteins;
    for (const auto& e : expected) {
        GenomeRecord record;
        ASSERT_EQ(1, loadASN(record, path, position)) << e.ids;
        EXPECT_EQ(e.ids, ids_text(record.ids));
        EXPECT_EQ(e.length, record.seq.len) << e.ids;
        EXPECT_EQ(1, record.circular) << e.ids;
        EXPECT_EQ("Hepatitis B virus", record.taxa[TAXON_ORGANISM]) << e.ids;
        EXPECT_EQ(e.products, coding_products(record)) << e.ids;
        for (const GeneAnnotation& a : record.annotations)
            if (a.ids)
                proteins.insert(ids_text(a.ids));
    }
    // Eight genomes of seven proteins and five of six give 8 * 7 + 5 * 6 = 86, so a set of 86
    // means no identifier was shared.
    EXPECT_EQ(proteins.size(), 86u);
    GenomeRecord after;
    // The set held exactly the thirteen genomes listed.
    EXPECT_EQ(0, loadASN(after, path, position));
}

// An eco-set of six 16S sequences, each with its own BioSource.
TEST(AsnReaderCorpus, EverySequenceOfAnEcoSetIsRead)
{
    SKIP_WITHOUT_CORPUS();
    const std::string path = corpus_file("asn1/ncbicxx_collection_score_entries.asnb");
    std::vector<std::string> read;
    FilePosition position = 0;
    // The record is replaced after each call, so every call fills a fresh one; the cap of ten ends
    // a run that never returns 0.
    for (GenomeRecord record; read.size() < 10 && loadASN(record, path, position) == 1; record = GenomeRecord())
        read.push_back(ids_text(record.ids) + " " + std::to_string(record.seq.len) + " " +
                       record.taxa[TAXON_ORGANISM]);
    const std::vector<std::string> expected = {
        "lcl|Sequence_1 gnl|BankIt|SUB176067_Sequence_1 1510 uncultured bacterium",
        "lcl|Sequence_2 gnl|BankIt|SUB176067_Sequence_2 1487 uncultured bacterium",
        "lcl|Sequence_3 gnl|BankIt|SUB176067_Sequence_3 1499 uncultured bacterium",
        "lcl|Sequence_4 gnl|BankIt|SUB176067_Sequence_4 1444 uncultured bacterium",
        "lcl|Sequence_5 gnl|BankIt|SUB176067_Sequence_5 1484 uncultured bacterium",
        "lcl|Sequence_6 gnl|BankIt|SUB176067_Sequence_6 1488 uncultured bacterium",
    };
    EXPECT_EQ(expected, read);
}

TEST(AsnReaderCorpus, TextAndBinaryFormsGiveTheSameRecord)
{
    SKIP_WITHOUT_CORPUS();
    const char* const stems[] = {
        "asn1/derived_NC_005816", "asn1/ncbi_nc0225_SSP1_phage", "asn1/ncbicxx_AJ000076_seqentry",
        "asn1/ncbicxx_TP53_MH011443_seqentry",
    };
    for (const char* stem : stems) {
        const std::string text = record_of(corpus_file(std::string(stem) + ".asn"));
        EXPECT_EQ(text, record_of(corpus_file(std::string(stem) + ".asnb"))) << stem;
        // Guards against both forms passing the comparison by both being empty.
        EXPECT_GT(text.size(), 100u) << stem;
    }
}

TEST(AsnReaderCorpus, PlasmidRecordHoldsItsCodingRegions)
{
    SKIP_WITHOUT_CORPUS();
    FilePosition position = 0;
    GenomeRecord record;
    ASSERT_EQ(1, loadASN(record, corpus_file("asn1/derived_NC_005816.asn"), position));
    EXPECT_EQ(9609u, record.seq.len);
    EXPECT_EQ(1, record.circular);
    unsigned named = 0;
    for (const GeneAnnotation& a : record.annotations)
        named += (a.type == CDS || a.type == GENE) && !a.info[INFO_PRODUCT].empty();
    EXPECT_EQ(10u, named);
}

TEST(AsnReaderCorpus, CodingRegionsKeepTheirGeneticCode)
{
    SKIP_WITHOUT_CORPUS();
    FilePosition position = 0;
    GenomeRecord record;
    ASSERT_EQ(1, loadASN(record, corpus_file("asn1/derived_NC_004829_Mgallisepticum.asn"), position));
    unsigned coding = 0;
    for (const GeneAnnotation& a : record.annotations) {
        if (a.type != CDS && a.type != GENE)
            continue;
        ++coding;
        EXPECT_EQ(a.genetic_code, 4) << a.gene_start;
    }
    EXPECT_GT(coding, 700u);
}

namespace {

// Coding regions (named as genes where a gene has their range): strand and
// pieces, in the record's order.
std::vector<std::string> coding_ranges(const GenomeRecord& record)
{
    std::vector<std::string> ranges;
    for (const GeneAnnotation& a : record.annotations) {
        // Unlike coding_products, pseudo genes count here too.
        if (a.type != CDS && a.type != GENE && a.type != PSEUDO_GENE)
            continue;
        std::string text = std::to_string(a.strand) + " " + std::to_string(a.gene_start) + ".." +
                           std::to_string(a.gene_stop);
        for (const Segment& s : a.segments)
            text += " " + std::to_string(s.first) + "," + std::to_string(s.second);
        ranges.push_back(text);
    }
    return ranges;
}

} // namespace

TEST(AsnReaderCorpus, GenBankAndAsnFormsOfOneEntryAgree)
{
    SKIP_WITHOUT_CORPUS();
    GenomeRecord asn, genbank;
    FilePosition asn_position = 0, genbank_position = 0;
    loadASN(asn, corpus_file("asn1/derived_NC_005816.asn"), asn_position);
    loadGBK(genbank, corpus_file("genbank/bp_NC_005816.gb"), genbank_position);
    EXPECT_EQ(genbank.seq.to_string(), asn.seq.to_string());
    EXPECT_EQ(genbank.circular, asn.circular);
    EXPECT_EQ(10u, coding_ranges(asn).size());
    // The same strands, ranges and pieces in the same order.
    EXPECT_EQ(coding_ranges(genbank), coding_ranges(asn));
}

TEST(AsnReaderCorpus, FilesThatHoldNoSeqEntryAreRefused)
{
    SKIP_WITHOUT_CORPUS();
    const char* const files[] = {
        "asn1/ncbicxx_AJ000076.asn", "asn1/ncbicxx_TP53_MH011443.asn",
        "asn1/negative_Sc16_bioseqset.asn", "asn1/negative_Sc16_seqsubmit.sqn",
    };
    for (const char* file : files)
        EXPECT_EQ("This ASN.1 file does not contain a Seq-entry", load_failure(corpus_file(file))) << file;
}

TEST(AsnReaderCorpus, BrokenFilesGiveNoRecord)
{
    SKIP_WITHOUT_CORPUS();
    const char* const files[] = {
        "asn1/negative_Sc16_bioseqset.asnb", "asn1/ncbicxx_set.ent", "asn1/ncbicxx_set.bin",
        "malformed/malformed_truncated_NC_005816.asn", "malformed/malformed_truncated_NC_005816.asnb",
    };
    for (const char* file : files) {
        FilePosition position = 0;
        const Read read = read_at(corpus_file(file), position);
        // A broken file gives 0 with the offset still at 0, rather than a throw.
        EXPECT_EQ(0, read.result) << file;
        EXPECT_EQ(0, read.offset) << file;
    }
}

TEST(AsnReaderCorpus, DeltaAndSetRecordsAreRead)
{
    SKIP_WITHOUT_CORPUS();
    const struct {
        const char* file;
        unsigned length;
        int circular;
        const char* molecule;
    } cases[] = {
        {"asn1/ncbicxx_AXBT01000003.asn", 155809, 0, "genomic"},
        {"asn1/ncbicxx_rw-836-1_phage.asn", 262391, 1, "genomic"},
        {"asn1/ncbicxx_delta_seq.asn", 4639675, 0, ""},
        {"asn1/ncbicxx_mito_Ondatra.asn", 16351, 1, "mitochondrion"},
        {"asn1/ncbicxx_rw-1196_hepB_set.asn", 3182, 1, "genomic"},
        {"asn1/ncbicxx_rw-836-3_NC_000932.asn", 154478, 1, "chloroplast"},
    };
    for (const auto& c : cases) {
        FilePosition position = 0;
        GenomeRecord record;
        ASSERT_EQ(1, loadASN(record, corpus_file(c.file), position)) << c.file;
        EXPECT_EQ(c.length, record.seq.len) << c.file;
        EXPECT_EQ(c.circular, record.circular) << c.file;
        // An empty text where the entry gives no molecule.
        EXPECT_EQ(c.molecule, record.taxa[TAXON_MOLECULE]) << c.file;
    }
}

namespace {

// A codon that holds a base other than A, C, G or T reads X: the program
// keeps such a base as N, where the entry's protein may have the amino acid
// that all the bases the letter stands for give (GAR reads E).
bool same_but_where_unknown(const std::string& made, const std::string& held, const GeneAnnotation& a,
                            const DNA3Seq& seq)
{
    // A protein of another length fails outright, before any letter is compared.
    if (made.size() != held.size())
        return false;
    const std::string bases = annotation_bases(a, seq).to_string();
    for (size_t i = 0; i < made.size(); ++i) {
        // Codon i starts at codon_start - 1 + 3i: with codon_start 2, codon 1 begins at index 4.
        const std::string codon = bases.substr(size_t(a.codon_start - 1) + 3 * i, 3);
        // A letter may differ only where the made protein has X and the codon holds an N.
        if (made[i] != held[i] && (made[i] != 'X' || codon.find('N') == std::string::npos))
            return false;
    }
    return true;
}

} // namespace

// The coding regions of every record of the corpus's ASN.1 files translate
// to the proteins their entries hold for them, and keep the partial ends
// their locations give.
TEST(AsnReaderCorpus, CodingRegionsTranslateToTheProteinsOfTheirEntries)
{
    SKIP_WITHOUT_CORPUS();
    std::vector<std::string> paths;
    // Every file of the corpus's asn1 directory, plus the unpacked E. coli genome.
    for (const std::string& name : file_names(corpus_file("asn1")))
        paths.push_back(corpus_file("asn1/" + name));
    const TempFile ecoli(unpacked_text(corpus_file("genomes/derived_NC_000913.3_Ecoli_seqentry.asnb.gz")));
    paths.push_back(ecoli.path());
    size_t proteins = 0, partial = 0;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        FilePosition position = 0;
        for (;;) {
            // The offset before the call locates the entry from which coding_regions_of reads the
            // proteins held for this record.
            const std::streamoff offset = position;
            GenomeRecord record;
            int more = 0;
            try {
                more = loadASN(record, path, position);
            } catch (const char*) {
                break;
            }
            if (!more)
                break;
            for (const EntryCodingRegion& cds : coding_regions_of(record, path, offset)) {
                const GeneAnnotation& a = *cds.annotation;
                SCOPED_TRACE(a.info[INFO_GENE] + " at " + std::to_string(a.gene_start));
                EXPECT_EQ(a.partial_ends, cds.partial_ends);
                partial += a.partial_ends != 0;
                // Regions with far pieces are not translated, but their partial ends have already
                // been checked.
                if (a.far_pieces)
                    continue;
                // A failed translation compares as an empty protein.
                const std::string made = coding_protein(a, record.seq, 1).value_or("");
                EXPECT_TRUE(same_but_where_unknown(made, cds.protein, a, record.seq)) << made << "\n" << cds.protein;
                ++proteins;
            }
        }
    }
    // The lower bounds show that most files were actually read, not skipped by the breaks above.
    EXPECT_GE(proteins, 6400u);
    EXPECT_GE(partial, 4u);
}
