/*
 * Tests find_sequence and find_sequence_simple over two-bit and three-bit base sequences, checking
 * them against each other and against reference_find, a plain search on the text. Results go
 * through found_or_minus_one, so a miss is expected as -1; the N test compares with target.end()
 * directly.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/support/random_bases.h"
#include "tests/support/sequence_reference.h"
#include "model/two_bit_search.h"

TEST(TwoBitSearch, WindowOfOneByte)
{
    // The cases put patterns of four bases, fewer and more at both ends of the target; empty and
    // overlong patterns and an empty target are all expected to miss.
    const struct {
        const char* what;
        const char* target;
        const char* pattern;
        int found;
    } cases[] = {
        {"a window at the start", "ACGTTT", "ACGT", 0},
        {"a window at the end", "TTACGT", "ACGT", 2},
        {"a window and more", "TTACGTCA", "ACGTC", 2},
        {"running past the end", "TTACGTC", "ACGTCA", -1},
        {"shorter than a window", "TTAAC", "AAC", 2},
        {"longer than the target", "ACG", "ACGT", -1},
        {"empty pattern", "ACGT", "", -1},
        {"empty target", "", "A", -1},
    };
    for (const auto& c : cases) {
        const DNA2Seq target(c.target), pattern(c.pattern);
        EXPECT_EQ(found_or_minus_one(find_sequence(target, pattern).index, target.len), c.found) << c.what;
        EXPECT_EQ(found_or_minus_one(find_sequence_simple(target, pattern).index, target.len), c.found)
            << c.what;
    }
}

// A two-bit target holds no N, so a pattern with one never matches it.
TEST(TwoBitSearch, PatternWithNNeverMatchesATwoBitTarget)
{
    const DNA2Seq target("AAAAAAAAAAAA");
    for (const char* pattern : {"NAAA", "AAAAAN", "N", "AAAAAAAA-"}) {
        EXPECT_EQ(find_sequence(target, DNA3Seq(pattern)), target.end()) << pattern;
        EXPECT_EQ(find_sequence_simple(target, DNA3Seq(pattern)), target.end()) << pattern;
    }
}

// Every pairing of two-bit and three-bit sequences agrees with the plain
// reference on linear targets, on the whole target and on ranges.
TEST(TwoBitSearch, AgreesWithThePlainReference)
{
    std::mt19937 rng(23);
    for (int trial = 0; trial < 10000; ++trial) {
        // Two trials in three draw the target from A and C only, so partial matches and repeats
        // are common.
        const std::string target = random_bases(rng, rng() % 40, trial % 3 ? "AC" : "ACGT");
        const int n = int(target.size());
        std::string pattern;
        // On odd trials a slice of the target is the pattern, up to 13 bases and cut short at its
        // end, so most of these searches hit; other trials use a random pattern of up to 11 bases.
        if (n > 0 && trial % 2)
            pattern = target.substr(rng() % n, rng() % 14);
        else
            pattern = random_bases(rng, rng() % 12, "ACGT");
        const DNA2Seq t2(target), p2(pattern);
        const DNA3Seq t3(target), p3(pattern);
        const int whole = reference_find(target, pattern, 0, n, false);
        const std::string label = target + " " + pattern;
        ASSERT_EQ(found_or_minus_one(find_sequence(t2, p2).index, t2.len), whole) << label;
        ASSERT_EQ(found_or_minus_one(find_sequence(t3, p2).index, t3.len), whole) << label;
        ASSERT_EQ(found_or_minus_one(find_sequence(t2, p3).index, t2.len), whole) << label;
        ASSERT_EQ(found_or_minus_one(find_sequence_simple(t2, p2).index, t2.len), whole) << label;
        ASSERT_EQ(found_or_minus_one(find_sequence_simple(t3, p2).index, t3.len), whole) << label;
        ASSERT_EQ(found_or_minus_one(find_sequence_simple(t2, p3).index, t2.len), whole) << label;

        // from and to are drawn apart, so to may fall before from; the reference is asked for the
        // same range, and the one-iterator forms are checked against a search from from to the
        // end.
        const int from = n ? int(rng() % (n + 1)) : 0, to = n ? int(rng() % (n + 1)) : 0;
        const DNA2Seq::iterator first = t2.begin() + from, last = t2.begin() + to;
        const int in_range = reference_find(target, pattern, from, to, false);
        const int to_end = reference_find(target, pattern, from, n, false);
        const std::string range = label + " " + std::to_string(from) + ".." + std::to_string(to);
        ASSERT_EQ(found_or_minus_one(find_sequence_range(t2, p2, first, last).index, t2.len), in_range)
            << range;
        ASSERT_EQ(found_or_minus_one(find_sequence_simple(t2, p2, first, last).index, t2.len), in_range)
            << range;
        ASSERT_EQ(found_or_minus_one(find_sequence(t2, p2, first).index, t2.len), to_end) << range;
        ASSERT_EQ(found_or_minus_one(find_sequence_simple(t2, p2, first).index, t2.len), to_end) << range;
    }
}
