/*
 * Checks DNA2Seq, a sequence packed into bytes with counts of bases (len), of bytes (bytes) and of
 * bases in the last byte (tail). The tests go from text to packed bytes and back, and compare
 * results with the three-bit DNA3Seq. They also cover the rejection of letters other than A, C, G
 * and T, reverse complements, pieces, concatenation, subsequences, both iterators, conversions in
 * either direction and deep copies.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>

#include "model/dna2seq.h"
#include "tests/support/random_bases.h"
#include "tests/support/thrown.h"

namespace {

// Spells the packed bytes as two upper-case hex digits each, in storage order, so a case can state
// the exact layout.
std::string bytes_of(const DNA2Seq& s)
{
    std::string hex;
    char buf[3];
    for (int i = 0; i < s.bytes; ++i) {
        std::snprintf(buf, sizeof buf, "%02X", s.data[i]);
        hex += buf;
    }
    return hex;
}

const char* const UNKNOWN = "sequence:CharToBase2: Unknown base (not A, G, C or T)";

} // namespace

TEST(DNA2Seq, PacksFourBasesAByte)
{
    // tail is len modulo four. Five bases fill one byte and put one base in the next, so "ACGTA"
    // has two bytes and tail 1, while "acgt" fills one byte exactly and has tail 0. Lower case
    // packs the same as upper case.
    const struct {
        const char* text;
        const char* bytes;
        int32_t tail;
    } cases[] = {
        {"ACGTA", "1B00", 1}, {"acgt", "1B", 0}, {"TTTTTT", "FFF0", 2}, {"GGCAAAC", "A404", 3},
    };
    for (const auto& c : cases) {
        const DNA2Seq s(c.text);
        EXPECT_EQ(bytes_of(s), c.bytes) << c.text;
        EXPECT_EQ(s.len, std::strlen(c.text));
        EXPECT_EQ(s.bytes, int32_t(std::strlen(c.bytes) / 2));
        EXPECT_EQ(s.tail, c.tail);
        // Both encodings must read back the same text, which ties this packing to DNA3Seq's.
        EXPECT_EQ(s.to_string(), DNA3Seq(c.text).to_string());
    }
    // An empty text allocates nothing: data stays null.
    const DNA2Seq empty("");
    EXPECT_EQ(empty.data, nullptr);
    EXPECT_EQ(empty.len, 0u);
    // A sequence made from a length alone reads back as that many A's.
    EXPECT_EQ(DNA2Seq(6u).to_string(), "AAAAAA");
}

TEST(DNA2Seq, LettersOtherThanACGTFail)
{
    EXPECT_EQ(thrown_message([] { DNA2Seq s("ACGN"); }), UNKNOWN);
    EXPECT_EQ(thrown_message([] { DNA2Seq().assign_reverse_complement("AC-T"); }),
              "sequence:CharToComplementBase2: Unknown base (not A, G, C or T)");
    EXPECT_EQ(thrown_message([] { DNA2Seq s(DNA3Seq("ACGTN")); }), UNKNOWN);
    EXPECT_EQ(thrown_message([] { DNA2Seq::c_base(4); }), "sequence:DNA2Seq::c_base: Illegal base");

    // A failed assignment must leave the old bases in place rather than a partial result.
    DNA2Seq kept("ACGT");
    EXPECT_EQ(thrown_message([&] { kept = "GGu"; }), UNKNOWN);
    EXPECT_EQ(kept.to_string(), "ACGT");
}

TEST(DNA2Seq, ReverseComplementsAndPieces)
{
    EXPECT_EQ(DNA2Seq("ACGTA").reverse_complement().to_string(), "TACGT");
    DNA2Seq from_text;
    from_text.assign_reverse_complement(std::string("aacgg"));
    EXPECT_EQ(from_text.to_string(), "CCGTT");

    const std::string text = "AACCGGTTA";
    EXPECT_EQ(DNA2Seq(text, 2u, 4u, char(1)).to_string(), "CCGG");
    EXPECT_EQ(DNA2Seq(text, 1u, 3u, char(0)).to_string(), "GGT");
    const DNA2Seq seq(text);
    EXPECT_EQ(DNA2Seq(seq, 6, 3, char(1)).to_string(), "TTA");
    EXPECT_EQ(DNA2Seq(seq, 6, 3, char(0)).to_string(), "TAA");
    EXPECT_EQ(DNA2Seq::concat(DNA2Seq("ACG"), DNA2Seq("TTGCA")).to_string(), "ACGTTGCA");
    EXPECT_EQ(DNA2Seq::concat(DNA2Seq(), DNA2Seq("T")).to_string(), "T");
}

TEST(DNA2Seq, Subsequences)
{
    const DNA2Seq s("ACGTACGT");
    EXPECT_EQ(s.subseq(2, 3, 0).to_string(), "GTA");
    EXPECT_EQ(s.subseq(6, 4, 1).to_string(), "GTAC");
    EXPECT_EQ(s.subseq(10, 2, 1).to_string(), "GT");
    EXPECT_EQ(s.subseq(0, 10, 1).to_string(), "ACGTACGTAC");
    EXPECT_EQ(s.subseq(3, 0, 0).len, 0u);
    for (auto range : {std::pair<int32_t, uint32_t>(6, 3), {0, 0}, {-1, 2}})
        EXPECT_EQ(thrown_message([&] { s.subseq(range.first, range.second, 0); }),
                  "sequence:DNA2Seq::subseq: Illegal range")
            << range.first << "," << range.second;
}

TEST(DNA2Seq, IteratorsWalkBothStrands)
{
    const DNA2Seq four("ACGT");
    // The complement iterator starts at the last base: for four bases that is index 3, in byte 0,
    // at slot 3 within it.
    const DNA2Seq::complement_iterator last = four.complement_begin();
    EXPECT_EQ(last.index, 3);
    EXPECT_EQ(last.offset, 0);
    EXPECT_EQ(last.sub, 3);

    const DNA2Seq s("ACGTTGCAA");
    std::string forward, complement;
    for (auto it = s.begin(); it != s.end(); ++it)
        forward += DNA2Seq::c_base(it.base());
    for (auto it = s.complement_begin(); it != s.complement_end(); ++it)
        complement += DNA2Seq::c_base(it.base());
    EXPECT_EQ(forward, "ACGTTGCAA");
    EXPECT_EQ(complement, "TTGCAACGT");

    // Position 5 lies in byte 5 / 4 = 1, at slot 5 % 4 = 1.
    DNA2Seq::iterator it = s.begin() + 5;
    EXPECT_EQ(it.offset, 1);
    EXPECT_EQ(it.sub, 1);
    // Stepping to exactly len reaches end(), and one step more throws. Stepping below the first
    // base throws too.
    EXPECT_EQ(s.begin() + 9, s.end());
    EXPECT_EQ(thrown_message([&] { s.begin() + 10; }), "sequence:iterator: Iterator overflow in (+)");
    EXPECT_EQ(thrown_message([&] { it - 6; }), "sequence:iterator: Iterator under flow in (-)");
    EXPECT_EQ(thrown_message([&] { s.complement_begin() - 1; }),
              "sequence:complement_iterator: Iterator underflow in (-)");

    // With nine bases, three steps back from the complement end give index 2. reset returns to the
    // complement start: index 8, in byte 8 / 4 = 2, at slot 0.
    DNA2Seq::complement_iterator moved = s.complement_end() - 3;
    EXPECT_EQ(moved.index, 2);
    moved.reset();
    EXPECT_EQ(moved.index, 8);
    EXPECT_EQ(moved.offset, 2);
    EXPECT_EQ(moved.sub, 0);
}

TEST(DNA2Seq, ConversionsWithTheThreeBitSequence)
{
    std::mt19937 rng(7);
    // Lengths around multiples of four and eight cover partly filled last bytes in DNA2Seq and
    // partly filled groups in DNA3Seq.
    for (size_t n : {0, 1, 3, 4, 5, 8, 9, 31, 100}) {
        const std::string text = random_bases(rng, n, "ACGT");
        const DNA2Seq two(DNA3Seq{text});
        EXPECT_EQ(two.to_string(), text);
        const DNA3Seq three(two);
        EXPECT_EQ(three.to_string(), text);
        // Assigning over a sequence that holds N must replace both its bases and its group count.
        DNA3Seq assigned("NNNN");
        assigned = two;
        EXPECT_EQ(assigned.to_string(), text);
        EXPECT_EQ(assigned.groups, three.groups);
        // When n is not a multiple of eight the last group is not full, so the low three bits of
        // its last byte must hold BASE_PAD.
        if (n % 8) {
            EXPECT_EQ(three.data[three.groups * 3 - 1] & 7, BASE_PAD);
        }
    }
}

TEST(DNA2Seq, CopiesOwnTheirBytes)
{
    DNA2Seq a("ACGTAC");
    // b is built by copy construction and c by copy assignment. Reassigning a afterwards must
    // change neither of them, and their byte buffers must be distinct.
    DNA2Seq b(a);
    DNA2Seq c;
    c = a;
    a = "TTT";
    EXPECT_EQ(b.to_string(), "ACGTAC");
    EXPECT_EQ(c.to_string(), "ACGTAC");
    EXPECT_NE(b.data, c.data);
    std::ostringstream out;
    out << b;
    EXPECT_EQ(out.str(), "ACGTAC");
}
