/*
 * Checks DNA3Seq, which packs base codes eight to a group of three bytes and keeps the slots past
 * the length in the last group at BASE_PAD. The tests cover the character-to-code mapping, the
 * byte layout, copying, statistics, reverse complement, subseq and stream output. They also cover
 * the forward and complement iterators, including the exact C-string messages thrown on bad ranges
 * and steps. codes_of, bytes_of and expect_pad_invariant read the packed form directly, so layout
 * faults show even when to_string looks right.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/packed_group.h"
#include "tests/support/random_bases.h"
#include "tests/support/sequence_reference.h"
#include "model/sequence.h"

namespace {

std::vector<unsigned> codes_of(const DNA3Seq& s)
{
    std::vector<unsigned> codes;
    for (auto it = s.begin(); it != s.end(); ++it)
        codes.push_back(it.base());
    return codes;
}

// Dumps all groups * 3 bytes as two hex digits each, pad slots included, so a 9-base sequence of
// two groups gives 12 digits.
std::string bytes_of(const DNA3Seq& s)
{
    std::string hex;
    char buf[4];
    for (int i = 0; i < s.groups * 3; ++i) {
        std::snprintf(buf, sizeof buf, "%02X", s.data[i]);
        hex += buf;
    }
    return hex;
}

// Every slot at or after the length in the last group holds the pad code.
void expect_pad_invariant(const DNA3Seq& s)
{
    // No bases means no storage, and any base means some storage.
    ASSERT_EQ(s.data == nullptr, s.len == 0);
    // groups is len divided by 8, rounded up: 8 bases take 1 group and 9 take 2.
    ASSERT_EQ(uint32_t(s.groups), s.len / 8 + (s.len % 8 != 0));
    // For 9 bases this checks slots 9 to 15.
    for (uint32_t i = s.len; i < uint32_t(s.groups) * 8; ++i)
        EXPECT_EQ(packed_code(s.data, i), unsigned(BASE_PAD)) << "slot " << i;
}

} // namespace

TEST(BaseCodes, CharactersAndLettersRoundTrip)
{
    // The letters A, C, G and T map to 0..3 in either case and '-' maps to 5. Every other
    // character, including U, other letters, digits, white space and NUL, maps to 4, which c_base
    // prints as N. Codes 6 and 7 print as the character 6.
    const struct { char c; BaseCode code; } cases[] = {
        {'A', 0}, {'a', 0}, {'C', 1}, {'c', 1}, {'G', 2}, {'g', 2}, {'T', 3}, {'t', 3},
        {'-', 5}, {'N', 4}, {'U', 4}, {'R', 4}, {'7', 4}, {' ', 4}, {'\n', 4}, {'\0', 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CharToBase3(c.c), c.code) << c.c;
    const char letters[] = {'A', 'C', 'G', 'T', 'N', '-', 6, 6};
    for (unsigned code = 0; code < 8; ++code)
        EXPECT_EQ(DNA3Seq::c_base(code), letters[code]);
}

TEST(DNA3SeqPacking, GroupLayoutAndPadding)
{
    // Each hex string is the whole byte dump. The run of A texts from 1 to 7 bases shows the pad
    // slots being taken one by one, and 9 bases start a second group.
    const struct { const char* text; const char* hex; } cases[] = {
        {"ACGTN-ac", "053941"},     // codes 0 1 2 3 4 5 0 1
        {"A", "1B6DB6"},
        {"AA", "036DB6"},
        {"AAA", "006DB6"},
        {"AAAA", "000DB6"},
        {"AAAAA", "0001B6"},
        {"AAAAAA", "000036"},
        {"AAAAAAA", "000006"},
        {"AAAAAAAAA", "0000001B6DB6"},
    };
    for (const auto& c : cases) {
        DNA3Seq s{std::string(c.text)};
        EXPECT_EQ(bytes_of(s), c.hex) << c.text;
        expect_pad_invariant(s);
    }
    // Lower-case letters come back in upper case, and iterating gives the codes in order.
    DNA3Seq s{std::string("ACGTN-ac")};
    EXPECT_EQ(s.to_string(), "ACGTN-AC");
    EXPECT_EQ(codes_of(s), (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 0, 1}));
}

TEST(DNA3SeqPacking, EmptySequence)
{
    // gc_content gives 0 for no bases, and an empty sequence counts as all ACGT.
    DNA3Seq s{std::string()};
    EXPECT_EQ(s.len, 0u);
    EXPECT_EQ(s.groups, 0);
    EXPECT_EQ(s.data, nullptr);
    EXPECT_EQ(s.gc_content(), 0.0f);
    EXPECT_TRUE(s.is_acgt());
    EXPECT_EQ(s.to_string(), "");
    EXPECT_EQ(s.reverse_complement().len, 0u);
}

TEST(DNA3SeqPacking, FillConstructorFillsEverySlot)
{
    // The fill constructor writes the code into every slot of each group, past the length as well,
    // so these sequences are not held to the pad invariant.
    DNA3Seq pad(11, BASE_PAD);
    EXPECT_EQ(bytes_of(pad), "DB6DB6DB6DB6");
    DNA3Seq g(3, BaseCode(BASE_G));
    EXPECT_EQ(bytes_of(g), "492492");
    EXPECT_EQ(DNA3Seq(0, BASE_PAD).data, nullptr);
}

TEST(DNA3SeqPacking, RandomTextsRoundTripThroughIterators)
{
    std::mt19937 rng(7);
    // Lengths around the group size, 7 to 9 and 15 to 17, cover both full and partly filled last
    // groups.
    for (size_t n : {1u, 7u, 8u, 9u, 15u, 16u, 17u, 100u, 1001u}) {
        const std::string text = random_bases(rng, n);
        DNA3Seq packed(text);
        expect_pad_invariant(packed);
        // Building base by base through an iterator gives the same bytes.
        DNA3Seq built(uint32_t(n), BASE_PAD);
        auto out = built.begin();
        for (char c : text)
            (out.set_base(c), ++out);
        ASSERT_EQ(bytes_of(built), bytes_of(packed));
        // Each character is mapped to its code and back, so anything outside ACGT and '-' becomes
        // N.
        std::string expected;
        for (char c : text)
            expected += DNA3Seq::c_base(CharToBase3(c));
        EXPECT_EQ(packed.to_string(), expected);
        // The reverse complement must match a plain reference and keep the pad invariant too.
        EXPECT_EQ(packed.reverse_complement().to_string(), reference_reverse_complement(text));
        expect_pad_invariant(packed.reverse_complement());
    }
}

TEST(DNA3SeqCopy, CopiesAreIndependent)
{
    DNA3Seq a{std::string("ACGTACGTA")};
    // A copy gets its own storage, so a base written through b's iterator leaves a as it was.
    // Self-assignment keeps the content, and assigning an empty string leaves data null.
    DNA3Seq b(a);
    EXPECT_NE(a.data, b.data);
    b.begin().set_base('T');
    EXPECT_EQ(a.to_string(), "ACGTACGTA");
    EXPECT_EQ(b.to_string(), "TCGTACGTA");
    a = b;
    EXPECT_EQ(a.to_string(), "TCGTACGTA");
    const DNA3Seq& self = a;
    a = self;
    EXPECT_EQ(a.to_string(), "TCGTACGTA");
    a = std::string();
    EXPECT_EQ(a.data, nullptr);
}

TEST(DNA3SeqStatistics, GcContentAndAcgt)
{
    // gc_content divides G plus C by all bases, N and gap included, so ACGN gives 2 of 4. is_acgt
    // fails on any N or gap.
    const struct { const char* text; float gc; bool acgt; } cases[] = {
        {"GGCC", 1.0f, true}, {"ACGN", 0.5f, false}, {"AT-T", 0.0f, false},
        {"ACGTACGTC", 5.0f / 9.0f, true}, {"ACGTACGTN", 4.0f / 9.0f, false},
    };
    for (const auto& c : cases) {
        DNA3Seq s{std::string(c.text)};
        EXPECT_FLOAT_EQ(s.gc_content(), c.gc) << c.text;
        EXPECT_EQ(s.is_acgt(), c.acgt) << c.text;
    }
}

TEST(DNA3SeqReverseComplement, GapBecomesN)
{
    // Gap and N both complement to N and the order reverses, so AACGT-N reads back NNACGTT.
    EXPECT_EQ(DNA3Seq(std::string("AACGT-N")).reverse_complement().to_string(), "NNACGTT");
}

TEST(DNA3SeqSubseq, LinearAndCircularCuts)
{
    const DNA3Seq s{std::string("ACGTACGT")};
    // Circular cuts wrap and may go round more than once: 17 bases from 0 of 8 repeat the sequence
    // twice plus one base, and start 10 reads from index 2.
    const struct { int start; unsigned length; int circular; const char* expected; } cases[] = {
        {2, 3, 0, "GTA"},       {6, 2, 0, "GT"},       {8, 0, 0, ""},   {1, 0, 0, ""},
        {6, 4, 1, "GTAC"},      {10, 2, 1, "GT"},      {0, 10, 1, "ACGTACGTAC"},
        {0, 17, 1, "ACGTACGTACGTACGTA"},
    };
    for (const auto& c : cases) {
        DNA3Seq cut = s.subseq(c.start, c.length, c.circular);
        EXPECT_EQ(cut.to_string(), c.expected) << c.start << "+" << c.length;
        expect_pad_invariant(cut);
    }
}

TEST(DNA3SeqSubseq, IllegalRanges)
{
    const DNA3Seq s{std::string("ACGTACGT")};
    // Each range throws the same message; the set includes a cut past the end, a negative start
    // and a length whose sum with the start overflows 32 bits.
    const struct { int start; unsigned length; } cases[] = {
        {6, 3}, {0, 0}, {-1, 2}, {9, 0}, {1, 0xFFFFFFFFu}, {0, 9},
    };
    for (const auto& c : cases) {
        try {
            s.subseq(c.start, c.length, 0);
            ADD_FAILURE() << c.start << "+" << c.length << " did not fail";
        } catch (const char* message) {
            EXPECT_STREQ(message, "sequence:DNA3Seq::subseq: Illegal range");
        }
    }
    EXPECT_THROW(DNA3Seq().subseq(0, 1, 1), const char*);
}

TEST(DNA3SeqOutput, StreamWritesOneLine)
{
    std::mt19937 rng(3);
    DNA3Seq s(random_bases(rng, 100, "ACGT"));
    std::ostringstream out;
    // The stream receives exactly to_string, with no newline or separator.
    out << s;
    EXPECT_EQ(out.str(), s.to_string());
    EXPECT_EQ(out.str().size(), 100u);
}

TEST(SequenceIterators, ForwardStepping)
{
    DNA3Seq s{std::string("ACGTACGT")};
    auto it = s.begin();
    for (int i = 0; i < 8; ++i)
        ++it;
    // Stepping to the end leaves offset 3, while end() has offset 0, yet the two compare equal.
    // The begins of two separate sequences differ, while the begins of two empty sequences compare
    // equal.
    EXPECT_EQ(it.index, 8);
    EXPECT_EQ(it.offset, 3);
    EXPECT_EQ(it.sub, 0);
    EXPECT_TRUE(it == s.end());
    EXPECT_EQ(s.end().offset, 0);
    EXPECT_TRUE(s.begin() + 8 == s.end());

    auto third = s.begin() + 3;
    EXPECT_EQ((third - 3).index, 0);
    EXPECT_EQ(third.base(), unsigned(BASE_T));

    DNA3Seq other{std::string("ACGTACGT")};
    EXPECT_FALSE(s.begin() == other.begin());
    EXPECT_TRUE(DNA3Seq().begin() == DNA3Seq().begin());
}

TEST(SequenceIterators, BoundsMessages)
{
    DNA3Seq s{std::string("ACGTACGT")};
    auto third = s.begin() + 3;
    // Steps that would leave 0..len throw, including offsets of 2^32-1, 2^40 and 2^31-1 that must
    // not wrap round. The complement iterator throws below its begin, with its own wording.
    const struct { std::function<void()> step; const char* message; } cases[] = {
        {[&] { (void)(s.begin() + 9); }, "sequence:iterator: Iterator overflow in (+)"},
        {[&] { (void)(s.begin() + 0xFFFFFFFFu); }, "sequence:iterator: Iterator overflow in (+)"},
        {[&] { (void)(third + (uint64_t(1) << 40)); }, "sequence:iterator: Iterator overflow in (+)"},
        {[&] { (void)(third + 0x7FFFFFFF); }, "sequence:iterator: Iterator overflow in (+)"},
        {[&] { (void)(third - 4); }, "sequence:iterator: Iterator under flow in (-)"},
        {[&] { (void)(s.complement_begin() - 1); },
         "sequence:complement_iterator: Iterator underflow in (-)"},
    };
    for (const auto& c : cases) {
        try {
            c.step();
            ADD_FAILURE() << "no failure, expected " << c.message;
        } catch (const char* message) {
            EXPECT_STREQ(message, c.message);
        }
    }
    // The failed steps leave the iterator they started from unchanged.
    EXPECT_EQ(third.index, 3);
}

TEST(SequenceIterators, ComplementWalk)
{
    DNA3Seq nine{std::string("ACGTACGTA")};
    // complement_begin sits on the last base, index 8, which is slot 0 of the second group at byte
    // 3. ++ moves toward index 0, and - 1 moves back toward the end.
    auto it = nine.complement_begin();
    EXPECT_EQ(it.index, 8);
    EXPECT_EQ(it.offset, 3);
    EXPECT_EQ(it.sub, 0);
    ++it;
    EXPECT_EQ(it.index, 7);
    EXPECT_EQ(it.offset, 0);
    EXPECT_EQ(it.sub, 7);
    EXPECT_EQ((it - 1).index, 8);

    DNA3Seq s{std::string("ACG-N")};
    std::vector<unsigned> codes;
    for (auto c = s.complement_begin(); c != s.complement_end(); ++c)
        codes.push_back(c.base());
    // Reading ACG-N backward through complements: N and gap both give N (code 4), G gives C, C
    // gives G and A gives T.
    EXPECT_EQ(codes, (std::vector<unsigned>{4, 4, 1, 2, 3}));

    DNA3Seq eight{std::string("ACGTACGT")};
    auto r = eight.complement_begin();
    // Calling reset through the __iterator base after a step must leave the complement iterator at
    // index 7, with its offset and sub intact.
    DNA3Seq::__iterator& base = r;
    ++r;
    base.reset();
    EXPECT_EQ(r.index, 7);
    EXPECT_EQ(r.offset, 0);
    EXPECT_EQ(r.sub, 7);

    EXPECT_TRUE(DNA3Seq().complement_begin() == DNA3Seq().complement_end());
}

TEST(SequenceIterators, SetCodeTouchesOneSlot)
{
    // Each case writes one code into an all-A group, and the other seven slots must still read 0;
    // slots 0 and 7 test the group's edges.
    const struct { unsigned slot; unsigned code; const char* hex; } cases[] = {
        {2, 6, "030000"}, {5, 1, "000040"}, {0, 7, "E00000"}, {7, 5, "000005"},
    };
    for (const auto& c : cases) {
        DNA3Seq s(8, BaseCode(BASE_A));
        auto it = s.begin() + c.slot;
        it.set_code(c.code);
        EXPECT_EQ(bytes_of(s), c.hex) << "slot " << c.slot;
        for (unsigned k = 0; k < 8; ++k)
            EXPECT_EQ(packed_code(s.data, k), k == c.slot ? c.code : 0u);
    }
    DNA3Seq s(1, BASE_PAD);
    // set_base maps its character first, so 'u' stores N.
    s.begin().set_base('u');
    EXPECT_EQ(s.begin().base(), unsigned(BASE_N));
}
