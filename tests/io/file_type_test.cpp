/*
 * Checks guess_file_type against small texts written to temporary files, against a path that
 * cannot be opened and against listed corpus files, and checks how FilePosition compares and
 * converts. Each table case writes its bytes through TempFile, guesses the type from that file's
 * path and streams the case name into any failure. The corpus test skips itself when the corpus is
 * absent.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/corpus.h"
#include "io/file_type.h"
#include "tests/support/temp_file.h"

namespace {

// One table row: a label shown on failure, the exact bytes written to the temporary file, and the
// FILE_ type the guess must return.
struct SniffCase {
    const char* name;
    std::string content;
    int expected;
};

// Builds n spaces to push a later word past a byte offset, e.g. blanks(600) after the 14-byte line
// "LOCUS       X\n" starts DEFINITION at byte 614.
std::string blanks(size_t n)
{
    return std::string(n, ' ');
}

} // namespace

TEST(GuessFileType, FirstBytesDecide)
{
    // The cases pin precedence: LOCUS with DEFINITION outranks a leading '>', an opening LOCUS or
    // ID word outranks dot pairs and stop bytes, a lower-case id needs an FT line to count as
    // EMBL, and upper case first met at byte 511 still counts as GenBank.
    const SniffCase cases[] = {
        {"empty file", "", FILE_UNKNOWN},
        {"white space only", " \t\n\r\n  \f\v", FILE_UNKNOWN},
        {"lower case, digits, punctuation", "hello world 123, ok.\n", FILE_UNKNOWN},
        {"FASTA", ">seq1 a sequence\nACGTACGT\n", FILE_FASTA},
        {"LOCUS and DEFINITION win over '>'", ">x\nLOCUS y\nDEFINITION z\n", FILE_GENBANK},
        {"GenBank with DEFINITION past 512 bytes", "LOCUS       X\n" + blanks(600) + "DEFINITION", FILE_GENBANK},
        {"GenBank opening word beats two dot pairs",
         "LOCUS       X 10 bp\nFEATURES\n     gene 1..10\n     CDS 1..10\n", FILE_GENBANK},
        {"GenBank opening word beats a stop byte", "LOCUS       X {odd}\n", FILE_GENBANK},
        {"EMBL", "ID   X00001; SV 1; linear; DNA\nXX\n", FILE_EMBL},
        {"EMBL after white space", "\n\n   ID   X00001\n", FILE_EMBL},
        {"EMBL with a short header beats two dot pairs",
         "ID   X; SV 1;\nFH   Key\nFT   gene  1..10\nFT   CDS   1..10\n", FILE_EMBL},
        {"lower-case id with a feature line", "id   x\nFT   gene 1\n", FILE_EMBL},
        {"lower-case id without a feature line", "id   x\nKW   y\n", FILE_GENBANK},
        {"binary ASN.1", "\x80\x01\x02 data", FILE_ASN1},
        {"text ASN.1", "Seq-entry ::= set {\n", FILE_ASN1},
        {"PTT title and rows",
         "Leptospira chromosome II - 0..358943\n367 proteins\nLocation\tStrand\n1..100\t+\n", FILE_PTT},
        {"three dots count as two pairs", "x...y", FILE_PTT},
        {"dot pairs after a stop byte do not count", "{ 1..2 3..4 }", FILE_ASN1},
        {"upper case first seen at byte 511", blanks(511) + "X", FILE_GENBANK},
        {"upper-case text without signs", "SOME TEXT\n", FILE_GENBANK},
    };
    // A fresh TempFile per case, living only for one pass of the loop body, so each guess sees
    // only that case's bytes.
    for (const SniffCase& c : cases) {
        TempFile file(c.content);
        EXPECT_EQ(guess_file_type(file.path()), c.expected) << c.name;
    }
}

TEST(GuessFileType, UnopenableFileIsUnknown)
{
    // A missing directory makes the open fail, and the guess must then be FILE_UNKNOWN.
    EXPECT_EQ(guess_file_type("/nonexistent/dir/file.gb"), FILE_UNKNOWN);
}

TEST(GuessFileType, CorpusFilesSniffAsListed)
{
    SKIP_WITHOUT_CORPUS();
    // Paths are relative to the corpus root that corpus_file resolves; suffixes such as .mac, .seq
    // and .fna mean the guess cannot rest on the extension.
    const std::pair<const char*, int> files[] = {
        {"genbank/bp_NC_005816.gb", FILE_GENBANK},
        {"genbank/bperl_U71225.gb.mac", FILE_GENBANK},
        {"genbank/bp_gbvrl1_start.seq", FILE_GENBANK},
        {"embl/bp_AE017046.embl", FILE_EMBL},
        {"embl/bp_location_wrap.embl", FILE_EMBL},
        {"ptt/bperl_test.ptt", FILE_PTT},
        {"fasta/bp_NC_005816.fna", FILE_FASTA},
        {"asn1/derived_NC_005816.asn", FILE_ASN1},
        {"malformed/derived_empty_file.gb", FILE_UNKNOWN},
        {"malformed/derived_whitespace_only.txt", FILE_UNKNOWN},
    };
    for (const auto& f : files)
        EXPECT_EQ(guess_file_type(corpus_file(f.first)), f.second) << f.first;
}

// The page's load loop tells whether a reader moved past a record from two
// positions: the records read count as much as the offset, and a position
// a flat-file reader takes from its stream counts none.
TEST(FilePosition, OffsetAndRecordsReadBothCount)
{
    // Assigning a plain 0 sets the offset and leaves records_read at zero.
    const FilePosition start = 0;
    EXPECT_EQ(std::streamoff(start), 0);
    EXPECT_EQ(start.records_read, 0u);
    // Equality needs both the offset and records_read to match; a change in either alone makes two
    // positions differ.
    EXPECT_TRUE(FilePosition(120, 1) == FilePosition(120, 1));
    EXPECT_TRUE(FilePosition(120, 1) != FilePosition(120, 2));
    EXPECT_TRUE(FilePosition(120, 1) != FilePosition(121, 1));

    // Starts with three records read so the assignment below shows that count is reset, not kept.
    FilePosition position(120, 3);
    std::istringstream in("ACGT");
    in.seekg(2);
    // tellg gives a std::streampos of 2; assigning it replaces the offset and drops records_read
    // to 0.
    position = in.tellg();
    EXPECT_EQ(std::streamoff(position), 2);
    EXPECT_EQ(position.records_read, 0u);
}
