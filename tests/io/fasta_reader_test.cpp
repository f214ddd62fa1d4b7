/*
 * Tests loadFASTA, which reads every record of a FASTA file into one linear GenomeRecord. Residues
 * are concatenated and upper-cased. Each record that has residues gets one annotation spanning its
 * stretch, named from its identifier and titled from the rest of its header. Base fractions are
 * counted over the whole sequence, and failures arrive as thrown C strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/corpus.h"
#include "io/fasta_reader.h"
#include "tests/support/record_text.h"
#include "tests/support/temp_file.h"

namespace {

// Breaks bases into lines of width letters, each ending in a newline; e.g. 1000 bases at width 60
// give 16 full lines and one line of 40.
std::string lines_of(const std::string& bases, std::string::size_type width = 60)
{
    std::string text;
    for (std::string::size_type i = 0; i < bases.size(); i += width)
        text += bases.substr(i, width) + "\n";
    return text;
}

} // namespace

TEST(FastaReader, RecordsAreJoinedIntoOneLinearSequence)
{
    const std::string first(1000, 'A');
    const std::string second = std::string(250, 'C') + std::string(250, 'g');
    // The second record's lower-case g shows that residues are stored in upper case.
    const TempFile file(">lcl|one first record\n" + lines_of(first) + ">lcl|two\n" + lines_of(second));

    GenomeRecord record;
    EXPECT_EQ(1, loadFASTA(record, file.path()));
    EXPECT_EQ(1500u, record.seq.len);
    EXPECT_EQ(0, record.circular);
    EXPECT_EQ(first + std::string(250, 'C') + std::string(250, 'G'), record.seq.to_string());
    // With no organism in the file, the organism taxon holds the file's path.
    EXPECT_EQ(file.path(), record.taxa[TAXON_ORGANISM]);
    // Fractions are taken over all 1500 bases: 1000 A, then 500 C or G.
    EXPECT_FLOAT_EQ(1000 / 1500.0f, record.a_fraction);
    EXPECT_FLOAT_EQ(500 / 1500.0f, record.gc_fraction);

    // Each annotation spans its own record's stretch, so the second starts at 1000, where the
    // first ends.
    const std::vector<std::string> expected = {
        "1 0 0..999 lcl|one |0=one |4=first record",
        "1 0 1000..1499 lcl|two |0=two",
    };
    EXPECT_EQ(expected, shown_annotations(record));
    EXPECT_EQ(2u, record.annotations.size());
}

TEST(FastaReader, RecordNamesAreTheTextBetweenTheFirstTwoBars)
{
    const TempFile file(">gi|123 a titled record\nACGT\n>gb|AB000001.1| genbank\nACGT\n"
                        ">ref|NC_000913.3| refseq\nAC-GT\nNNRY\n");
    GenomeRecord record;
    loadFASTA(record, file.path());
    const std::vector<std::string> expected = {
        "1 0 0..3 gi|123 |0=123 |4=a titled record",
        "1 0 4..7 gb|AB000001.1| |0=AB000001.1 |4=genbank",
        // the toolkit drops the gap character
        "1 0 8..15 ref|NC_000913.3| |0=NC_000913.3 |4=refseq",
    };
    EXPECT_EQ(expected, shown_annotations(record));
    // R and Y are stored as N, so the last four bases count as other: 4 of 16.
    EXPECT_EQ("ACGTACGTACGTNNNN", record.seq.to_string());
    EXPECT_FLOAT_EQ(4 / 16.0f, record.other_fraction);
}

TEST(FastaReader, HeadersWithoutResiduesHoldNoStretch)
{
    // The empty records get no annotation, so only full appears, and it starts at 0.
    const TempFile file(">empty\n\n>full\nACGTAC\n>also_empty\n");
    GenomeRecord record;
    loadFASTA(record, file.path());
    EXPECT_EQ(std::vector<std::string>{"1 0 0..5 lcl|full |0=full"}, shown_annotations(record));
    EXPECT_EQ("ACGTAC", record.seq.to_string());
}

TEST(FastaReader, FileWithoutRecordsGivesEmptySequence)
{
    const TempFile file("\n\n");
    GenomeRecord record;
    // An input with no records still returns 1, with an empty sequence and no annotations.
    EXPECT_EQ(1, loadFASTA(record, file.path()));
    EXPECT_EQ(0u, record.seq.len);
    EXPECT_TRUE(record.annotations.empty());
}

TEST(FastaReader, MissingFileGivesItsMessage)
{
    GenomeRecord record;
    try {
        loadFASTA(record, "/nonexistent/orrelin/none.fa");
        FAIL();
    } catch (const char* message) {
        EXPECT_STREQ(":loadFASTA: Unable to open FASTA file", message);
    }
}

TEST(FastaReaderCorpus, CodingSequencesOfThePlasmid)
{
    SKIP_WITHOUT_CORPUS();
    GenomeRecord record;
    loadFASTA(record, corpus_file("fasta/bp_NC_005816.ffn"));
    const std::vector<std::string> names = [&] {
        std::vector<std::string> n;
        for (const GeneAnnotation& a : record.annotations)
            n.push_back(a.info[INFO_GENE]);
        return n;
    }();
    // The corpus file holds ten coding sequences. The last annotation ending at len - 1 shows that
    // the joined sequence ends with the final record.
    ASSERT_EQ(10u, names.size());
    EXPECT_EQ("NC_005816.1", names.front());
    EXPECT_EQ(0u, record.annotations.front().gene_start);
    EXPECT_EQ(1022u, record.annotations.front().gene_stop);
    EXPECT_EQ(record.seq.len - 1, record.annotations.back().gene_stop);
    EXPECT_EQ("putative transposase [Yersinia pestis biovar Microtus str. 91001]",
              record.annotations.front().info[INFO_NOTE]);
}
