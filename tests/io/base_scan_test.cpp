#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "base_scan.h"

namespace {

struct Scanned {
    bool ended;
    BaseTally tally;
    DNA3Seq seq;
    std::streamoff position;
};

Scanned scan(const std::string& text, unsigned length, const char* next_entry = nullptr)
{
    std::istringstream in(text);
    Scanned s{false, BaseTally(), DNA3Seq(length, BASE_PAD), -1};
    s.ended = scan_bases(in, &s.seq, s.tally, next_entry);
    if (s.ended)
        s.position = in.tellg();
    return s;
}

} // namespace

TEST(ScanBases, PacksLettersAndGapsUpToTheTerminator)
{
    const Scanned s = scan("        1 acgtn ryACGT-a\n       14 g\n//\n", 14);
    ASSERT_TRUE(s.ended);
    EXPECT_EQ(s.seq.to_string(), "ACGTNNNACGT-AG");
    EXPECT_EQ(s.tally.total(), 14u);
    EXPECT_EQ(s.tally.code[BASE_A], 3u);
    EXPECT_EQ(s.tally.code[BASE_N], 3u);
    EXPECT_EQ(s.tally.code[BASE_GAP], 1u);
    // The stream stands at the line end before the terminator.
    EXPECT_EQ(s.position, 36);
}

TEST(ScanBases, CountsBasesBeyondTheSequence)
{
    const Scanned s = scan("acgtacgtac\n//", 4);
    ASSERT_TRUE(s.ended);
    EXPECT_EQ(s.seq.to_string(), "ACGT");
    EXPECT_EQ(s.tally.total(), 10u);
}

TEST(ScanBases, CountsWithoutASequence)
{
    std::istringstream in(std::string(200000, 'g') + "\n//\n");
    BaseTally tally;
    ASSERT_TRUE(scan_bases(in, nullptr, tally, nullptr));
    EXPECT_EQ(tally.code[BASE_G], 200000u);
    EXPECT_EQ(std::streamoff(in.tellg()), 200000);
}

TEST(ScanBases, WholeGroupsAcrossBlocks)
{
    std::string text;
    std::string expected;
    for (int i = 0; i < 100003; ++i) {
        text += "acgt"[i % 4];
        expected += "ACGT"[i % 4];
        if (i % 60 == 59)
            text += "\n  ";
    }
    const Scanned s = scan(text + "/", 100003);
    ASSERT_TRUE(s.ended);
    EXPECT_EQ(s.seq.to_string(), expected);
}

TEST(ScanBases, MissingTerminator)
{
    EXPECT_FALSE(scan("acgt\nacgt\n", 8).ended);
    // The next entry has begun: its LOCUS line is no sequence.
    EXPECT_FALSE(scan("acgt\nLOCUS       X\n//\n", 8, "LOCUS").ended);
    EXPECT_TRUE(scan("acgt\n LOCUS\n//\n", 9, "LOCUS").ended);
}
