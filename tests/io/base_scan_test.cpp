/*
 * Tests scan_bases and count_bases, which read sequence text from a stream up to a terminator.
 * scan_bases packs bases into a DNA3Seq and counts every base and each line end it passes;
 * count_bases tallies each kind of base. Both return whether the terminator was found. An optional
 * line start such as LOCUS marks the next entry, and meeting it ends the read without a
 * terminator. The stream position is checked only after a terminator was found.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "io/base_scan.h"

namespace {

struct Scanned {
    bool ended;
    uint64_t bases;
    int64_t line_ends;
    DNA3Seq seq;
    std::streamoff position;
};

// The sequence starts filled with BASE_PAD for its length. position stays -1 unless the terminator
// was found, because only then is tellg read.
Scanned scan(const std::string& text, unsigned length, const char* next_entry = nullptr)
{
    std::istringstream in(text);
    Scanned s{false, 0, 0, DNA3Seq(length, BASE_PAD), -1};
    s.ended = scan_bases(in, s.seq, s.bases, s.line_ends, next_entry);
    if (s.ended)
        s.position = in.tellg();
    return s;
}

struct Counted {
    bool ended;
    BaseTally tally;
    std::streamoff position;
};

Counted count(const std::string& text, const char* next_entry = nullptr)
{
    std::istringstream in(text);
    Counted c{false, BaseTally(), -1};
    c.ended = count_bases(in, c.tally, next_entry);
    if (c.ended)
        c.position = in.tellg();
    return c;
}

// Line numbers and blanks are skipped, and each of n, r and y reads as N, giving ACGTNNNACGT-AG.
// The first line is 25 characters and the second 11, so offset 36 is the line end just before the
// //.
const std::string SECTION = "        1 acgtn ryACGT-a\n       14 g\n//\n";

} // namespace

TEST(ScanBases, PacksLettersAndGapsUpToTheTerminator)
{
    const Scanned s = scan(SECTION, 14);
    ASSERT_TRUE(s.ended);
    EXPECT_EQ(s.seq.to_string(), "ACGTNNNACGT-AG");
    EXPECT_EQ(s.bases, 14u);
    // The stream stands at the line end before the terminator, which is
    // not counted as passed.
    EXPECT_EQ(s.position, 36);
    EXPECT_EQ(s.line_ends, 1);
}

TEST(ScanBases, CountsBasesBeyondTheSequence)
{
    // Only the first 4 of the 10 bases fit the sequence, but bases still counts all 10.
    const Scanned s = scan("acgtacgtac\n//", 4);
    ASSERT_TRUE(s.ended);
    EXPECT_EQ(s.seq.to_string(), "ACGT");
    EXPECT_EQ(s.bases, 10u);
    EXPECT_EQ(s.line_ends, 0);
    // A terminator inside a line leaves every line end before it passed.
    EXPECT_EQ(scan("acgt\nac//\n", 6).line_ends, 1);
}

TEST(ScanBases, WholeGroupsAcrossBlocks)
{
    std::string text;
    std::string expected;
    // A line end and two blanks follow every 60th base, so 100003 bases give 1666 line ends, all
    // passed before the lone slash.
    for (int i = 0; i < 100003; ++i) {
        text += "acgt"[i % 4];
        expected += "ACGT"[i % 4];
        if (i % 60 == 59)
            text += "\n  ";
    }
    const Scanned s = scan(text + "/", 100003);
    ASSERT_TRUE(s.ended);
    EXPECT_EQ(s.seq.to_string(), expected);
    EXPECT_EQ(s.line_ends, 100003 / 60);
}

TEST(ScanBases, MissingTerminator)
{
    EXPECT_FALSE(scan("acgt\nacgt\n", 8).ended);
    // The next entry has begun: its LOCUS line is no sequence.
    EXPECT_FALSE(scan("acgt\nLOCUS       X\n//\n", 8, "LOCUS").ended);
    // Indented, LOCUS is no line start, so its five letters are read as bases: 4 plus 5 makes 9.
    EXPECT_TRUE(scan("acgt\n LOCUS\n//\n", 9, "LOCUS").ended);
}

TEST(CountBases, TalliesEachKindOfBase)
{
    const Counted c = count(SECTION);
    ASSERT_TRUE(c.ended);
    EXPECT_EQ(c.tally.total(), 14u);
    EXPECT_EQ(c.tally.code[BASE_A], 3u);
    EXPECT_EQ(c.tally.code[BASE_G], 3u);
    EXPECT_EQ(c.tally.code[BASE_N], 3u);
    EXPECT_EQ(c.tally.code[BASE_GAP], 1u);
    EXPECT_EQ(c.position, 36);
}

TEST(CountBases, NextEntryFoundAcrossBlocks)
{
    // The line start "LOCUS" is split by the end of the first block.
    std::string text(65535 - 3, 'a');
    // The 65532 letters a, the line end and LO fill the first 65535 bytes, so CUS only comes after
    // that.
    text += "\nLOCUS       X\n//\n";
    EXPECT_FALSE(count(text, "LOCUS").ended);
    EXPECT_TRUE(count(std::string(200000, 'g') + "\n//\n").ended);
    EXPECT_EQ(count(std::string(200000, 'g') + "\n//\n").tally.code[BASE_G], 200000u);
    // Text that stops without a terminator has not ended, even with no next entry to look for.
    EXPECT_FALSE(count("acgt").ended);
}
