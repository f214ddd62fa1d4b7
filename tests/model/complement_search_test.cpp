/*
 * Checks find_complement_sequence and its simple variant, which look for a pattern on the target's
 * complement strand and return an iterator whose index is the highest target index of the match,
 * or -1. A fixed table covers gaps, N and empty input; a seeded random run compares both with a
 * string reference on 3-bit packed sequences and, where the bases allow, 2-bit ones and mixed
 * pairs.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "model/complement_search.h"
#include "tests/support/random_bases.h"
#include "tests/support/sequence_reference.h"

namespace {

// The highest target index of the stretch that matches on the complement
// strand, or -1.
int reference_complement_find(const std::string& target, const std::string& pattern)
{
    const std::string strand = reference_reverse_complement(target);
    const int i = reference_find(strand, pattern, 0, int(strand.size()), false);
    // A match at i on the reversed complement covers target indices from n-1-i downward: AAGTTT
    // reads AACTT as AAACTT, where AC sits at 2, so the result is 6-1-2 = 3.
    return i < 0 ? -1 : int(target.size()) - 1 - i;
}

template <class Iterator> void expect_in_step(const Iterator& at, int group_bases, int group_bytes)
{
    // A miss has no position to check. For a hit the byte offset must be the index's group times
    // the bytes per group and sub its place in the group: 8 bases in 3 bytes for DNA3Seq, 4 in 1
    // for DNA2Seq.
    if (at.index >= 0) {
        EXPECT_EQ(at.offset, at.index / group_bases * group_bytes);
        EXPECT_EQ(at.sub, at.index % group_bases);
    }
}

} // namespace

TEST(ComplementSearch, FindsTheMatchOnTheOtherStrand)
{
    const struct {
        const char* what;
        const char* target;
        const char* pattern;
        int found;
    } cases[] = {
        {"short pattern", "AAGTTT", "AC", 3},
        {"the whole target", "AAGCTT", "AAGCTT", 5},
        {"a window at the target's start", "CGTACGTAGG", "TACGTACG", 7},
        {"the highest index first", "ACGTTTACGT", "ACGT", 9},
        {"N on the target reads as N", "AANTT", "AANTT", 4},
        {"a gap on the target reads as N", "AA-TT", "AANTT", 4},
        {"a gap in the pattern never matches", "AA-TT", "AA-TT", -1},
        {"longer than the target", "ACG", "CGTA", -1},
        {"empty pattern", "ACG", "", -1},
        {"empty target", "", "A", -1},
    };
    for (const auto& c : cases) {
        const DNA3Seq target(c.target), pattern(c.pattern);
        const DNA3Seq::complement_iterator found = find_complement_sequence(target, pattern);
        EXPECT_EQ(found.index, c.found) << c.what;
        EXPECT_EQ(found.data, target.data) << c.what;
        EXPECT_EQ(find_complement_sequence_simple(target, pattern).index, c.found) << c.what;
        expect_in_step(found, 8, 3);
    }
    const DNA3Seq target("ACGT");
    // No match compares equal to the target's complement_end.
    EXPECT_EQ(find_complement_sequence(target, DNA3Seq("GG")), target.complement_end());
}

TEST(ComplementSearch, AgreesWithThePlainReference)
{
    std::mt19937 rng(31);
    for (int trial = 0; trial < 10000; ++trial) {
        // Odd trials draw only A and C targets, which DNA2Seq can hold, for the 2-bit checks
        // below.
        const bool two_bit_only = trial % 2;
        const char* alphabet = two_bit_only ? "AC" : "ACGTN-";
        const std::string target = DNA3Seq(random_bases(rng, rng() % 40, alphabet)).to_string();
        const std::string strand = reference_reverse_complement(target);
        const int n = int(target.size());
        // Two trials in three with a non-empty target cut the pattern from the complement strand
        // so hits are common; its length may be zero.
        std::string pattern = n > 0 && trial % 3 ? strand.substr(rng() % n, rng() % 14)
                                                 : random_bases(rng, rng() % 12, "ACGT");
        const int expected = reference_complement_find(target, pattern);
        const DNA3Seq t3(target), p3(pattern);
        const std::string label = target + " " + pattern;
        ASSERT_EQ(find_complement_sequence(t3, p3).index, expected) << label;
        ASSERT_EQ(find_complement_sequence_simple(t3, p3).index, expected) << label;
        if (!two_bit_only || pattern.find_first_not_of("ACGT") != std::string::npos)
            continue;
        const DNA2Seq t2(target), p2(pattern);
        const DNA2Seq::complement_iterator found = find_complement_sequence(t2, p2);
        ASSERT_EQ(found.index, expected) << label;
        expect_in_step(found, 4, 1);
        ASSERT_EQ(find_complement_sequence_simple(t2, p2).index, expected) << label;
        ASSERT_EQ(find_complement_sequence(t3, p2).index, expected) << label;
        ASSERT_EQ(find_complement_sequence_simple(t3, p2).index, expected) << label;
        ASSERT_EQ(find_complement_sequence(t2, p3).index, expected) << label;
        ASSERT_EQ(find_complement_sequence_simple(t2, p3).index, expected) << label;
    }
}
