/*
 * Checks the search for a packed DNA pattern inside a packed target, on both linear and circular
 * targets. all_found lists every start by calling find_sequence again one base after each hit.
 * Each list is compared with a hand-written one and with reference_starts from the test support.
 * Random trials also compare find_sequence_range and find_sequence_simple with reference_find over
 * arbitrary ranges, and long patterns and a 5000-base target make matches cross many eight-base
 * groups and run through the origin.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/pattern_search.h"
#include "tests/support/random_bases.h"
#include "tests/support/sequence_reference.h"

namespace {

// Every start found by searching again one base after each hit.
std::vector<int> all_found(const DNA3Seq& target, const DNA3Seq& pattern, int first, int circular)
{
    std::vector<int> starts;
    // The search starts at index first, and a return equal to end() means there is no further
    // match.
    DNA3Seq::iterator at = find_sequence(target, pattern, target.begin() + first, circular);
    // Restarting at at + 1, rather than after the whole hit, keeps overlapping occurrences: on a
    // line, AAAA in AAAAAA is found at 0, 1 and 2.
    for (; at != target.end(); at = find_sequence(target, pattern, at + 1, circular)) {
        starts.push_back(at.index);
        // The returned iterator must keep its derived fields in step with index, on the target's
        // own storage. offset is the first byte of its three-byte group and sub is its slot among
        // eight, so index 10 gives offset 3 and sub 2.
        EXPECT_EQ(at.offset, at.index / 8 * 3);
        EXPECT_EQ(at.sub, at.index % 8);
        EXPECT_EQ(at.data, target.data);
        // Starts are distinct indices below len, so more than len of them means the search is
        // cycling; the break turns that hang into a failed comparison.
        if (starts.size() > target.len)
            break;
    }
    return starts;
}

// Round-tripping through DNA3Seq gives the text exactly as the packed form reads back, so the
// reference sees the same letters as the packed search.
std::string text_of(const std::string& bases)
{
    return DNA3Seq(bases).to_string();
}

} // namespace

TEST(PatternSearch, ListsEveryOccurrenceOnLinearAndCircularTargets)
{
    // In the windowed cases the pattern is t20 from 12 to its end plus its first 4 bases, which is
    // 12 bases starting at 12. Likewise, t20 from 15 plus its first 5 bases is 10 bases starting
    // at 15 and crossing the origin.
    const std::string t20 = "GATTACAGGCCTTAGCATGC";
    // On a circle a match may run past the last base: AATT in TTCCCCCCAA starts at 8 and reads 8,
    // 9, 0 and 1, which a linear search does not find. A pattern longer than the target can still
    // match on a circle by going round it. N and gap each match only themselves, and an empty
    // pattern matches nothing.
    const struct {
        const char* what;
        std::string target, pattern;
        int circular;
        int first;
        std::vector<int> starts;
    } cases[] = {
        {"empty pattern", "ACGT", "", 1, 0, {}},
        {"overlapping, linear", "AAAAAA", "AAAA", 0, 0, {0, 1, 2}},
        {"overlapping, circular", "AAAAAA", "AAAA", 1, 0, {0, 1, 2, 3, 4, 5}},
        {"long overlapping, linear", std::string(11, 'A'), std::string(9, 'A'), 0, 0, {0, 1, 2}},
        {"long overlapping, circular", std::string(11, 'A'), std::string(9, 'A'), 1, 0,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"through the origin", "TTCCCCCCAA", "AATT", 1, 0, {8}},
        {"through the origin, linear", "TTCCCCCCAA", "AATT", 0, 0, {}},
        {"through the origin twice", "AACCCCCAAA", "AAAA", 1, 0, {7, 8}},
        {"through the origin from near the end", "AACCCCCAAA", "AAAA", 1, 8, {8}},
        {"after a failed partial match", "AAAAB", "AAAB", 0, 0, {1}},
        {"at both ends, linear", "ACGTTTTACG", "ACG", 0, 0, {0, 7}},
        {"past the end, linear", "TTTTTTTACG", "ACGT", 0, 0, {}},
        {"window ending at the last base", t20, t20.substr(12) + t20.substr(0, 4), 1, 0, {12}},
        {"window ending at the last base, searched from its start", t20,
         t20.substr(12) + t20.substr(0, 4), 1, 12, {12}},
        {"window through the origin", t20, t20.substr(15) + t20.substr(0, 5), 1, 0, {15}},
        {"window through the origin, linear", t20, t20.substr(15) + t20.substr(0, 5), 0, 0, {}},
        {"longer than the target", "ACGTACGTA", "ACGTACGTAACGTACGTA", 1, 0, {0}},
        {"N matches only N", "ACNGTN", "N", 0, 0, {2, 5}},
        {"A never matches N", "NNNN", "A", 1, 0, {}},
        {"gap matches only gap", "AC-GT-N", "-", 0, 0, {2, 5}},
        {"N inside a long pattern", "TTACGTNACGTAA", "ACGTNACGTA", 0, 0, {2}},
        {"no N in the target", "TTACGTAACGTAA", "ACGTNACGTA", 1, 0, {}},
    };
    // Checking the hand list against both the packed search and the plain reference shows which
    // side is wrong when they differ.
    for (const auto& c : cases) {
        const DNA3Seq target(c.target), pattern(c.pattern);
        EXPECT_EQ(all_found(target, pattern, c.first, c.circular), c.starts) << c.what;
        EXPECT_EQ(reference_starts(text_of(c.target), text_of(c.pattern), c.first, c.circular), c.starts)
            << "reference: " << c.what;
    }
}

TEST(PatternSearch, EmptyOrShortRangesFindNothing)
{
    const DNA3Seq target("AACCGGTTAACCGGTT");
    const DNA3Seq::iterator at4 = target.begin() + 4, at8 = target.begin() + 8;
    // Each case gives a range first..last with last excluded. In the 4-base range from index 4,
    // GGTTA does occur at 4 but needs 5 bases, so on a line the whole match must fit inside the
    // range.
    const struct {
        const char* what;
        std::string pattern;
        DNA3Seq::iterator first, last;
        int circular;
    } cases[] = {
        {"first at last", "GG", at4, at4, 1},
        {"first after last", "GG", at8, at4, 1},
        {"short pattern longer than a linear range", "GGTTA", at4, at8, 0},
        {"long pattern in a range under a window", "GGTTAACC", at4, at8, 0},
        {"empty pattern", "", at4, at8, 1},
        {"a last that lies past the target", "GG", at4, DNA3Seq(std::string(40, 'G')).end(), 0},
    };
    for (const auto& c : cases) {
        const DNA3Seq pattern(c.pattern);
        EXPECT_EQ(find_sequence_range(target, pattern, c.first, c.last, c.circular), target.end())
            << c.what;
        EXPECT_EQ(find_sequence_simple(target, pattern, c.first, c.last, c.circular), target.end())
            << c.what;
    }
    // An empty target yields end() even when it is searched as a circle.
    EXPECT_EQ(find_sequence(DNA3Seq(), DNA3Seq("A"), 1), DNA3Seq().end());
}

TEST(PatternSearch, RangeEndsTheLinearSearchButNotTheCircularMatch)
{
    const DNA3Seq target("CCCCAAAATTTTGGGGCCCC");
    const DNA3Seq pattern("AAAATTTTGG");
    // The pattern occurs at 4 and covers 4..13, so on a line last must reach 14 to contain it. On
    // a circle a last of 5 already admits the start at 4, so there last bounds only the start, and
    // a last of 4 excludes it.
    const DNA3Seq::iterator first = target.begin() + 2, last = target.begin() + 13;
    EXPECT_EQ(find_sequence_range(target, pattern, first, last, 0), target.end());
    EXPECT_EQ(find_sequence_range(target, pattern, first, last + 1, 0).index, 4);
    EXPECT_EQ(find_sequence_range(target, pattern, first, target.begin() + 5, 1).index, 4);
    EXPECT_EQ(find_sequence_range(target, pattern, first, target.begin() + 4, 1), target.end());
}

// The windowed search, the base-by-base one and the plain reference agree on
// random targets rich in matches, for every range and both kinds of target.
TEST(PatternSearch, AgreesWithThePlainReference)
{
    std::mt19937 rng(11);
    for (int trial = 0; trial < 20000; ++trial) {
        // Two of three trials use only A and C, so that patterns often match, and several times
        // over.
        const char* alphabet = trial % 3 ? "AC" : "ACGTN-";
        const std::string target = text_of(random_bases(rng, rng() % 40, alphabet));
        const int n = int(target.size());
        std::string pattern;
        // Odd trials cut the pattern from the target, wrapping at its end, so it occurs at least
        // on a circle; its length of up to 19 may exceed the target.
        if (n > 0 && trial % 2) {
            const int at = int(rng() % n), length = int(rng() % 20);
            for (int j = 0; j < length; ++j)
                pattern += target[(at + j) % n];
        } else {
            pattern = text_of(random_bases(rng, rng() % 12, alphabet));
        }
        const int circular = int(rng() % 2);
        // from and to each range over 0..n, so empty ranges, reversed ranges and ranges ending at
        // the target's end all occur.
        const int from = n ? int(rng() % (n + 1)) : 0;
        const int to = n ? int(rng() % (n + 1)) : 0;
        const DNA3Seq t(target), p(pattern);
        const int expected = reference_find(target, pattern, from, to, circular);
        // A negative reference result means no match, which the searches report as end(), whose
        // index is n.
        const int32_t index = expected < 0 ? n : expected;
        const DNA3Seq::iterator first = t.begin() + from, last = t.begin() + to;
        ASSERT_EQ(find_sequence_range(t, p, first, last, circular).index, index)
            << target << " " << pattern << " " << from << ".." << to << " circular " << circular;
        ASSERT_EQ(find_sequence_simple(t, p, first, last, circular).index, index)
            << target << " " << pattern << " " << from << ".." << to << " circular " << circular;
        ASSERT_EQ(all_found(t, p, 0, circular), reference_starts(target, pattern, 0, circular))
            << target << " " << pattern << " circular " << circular;
    }
}

// Patterns long enough to be searched by sampling: starts next to the ends
// of the range, occurrences that overlap and targets of repeats, in which a
// sampled window stands for several starts at once.
TEST(PatternSearch, LongPatternsAgreeWithThePlainReference)
{
    std::mt19937 rng(23);
    for (int trial = 0; trial < 4000; ++trial) {
        // A target of A alone makes every start a match, so overlapping occurrences are at their
        // densest.
        const char* alphabet = trial % 4 == 0 ? "A" : trial % 4 == 1 ? "AC" : "ACGTN-";
        const std::string target = text_of(random_bases(rng, 16 + rng() % 200, alphabet));
        const int n = int(target.size());
        const int at = int(rng() % n), length = 16 + int(rng() % 50);
        std::string pattern;
        for (int j = 0; j < length; ++j)
            pattern += target[(at + j) % n];
        // Every fifth trial changes one pattern base to G, which may break the match it was cut
        // for.
        if (trial % 5 == 0)
            pattern[rng() % length] = 'G';
        const int circular = int(rng() % 2);
        const int from = int(rng() % (n + 1)), to = trial % 3 ? n : int(rng() % (n + 1));
        const DNA3Seq t(target), p(pattern);
        const int expected = reference_find(target, pattern, from, to, circular);
        const DNA3Seq::iterator first = t.begin() + from, last = t.begin() + to;
        ASSERT_EQ(find_sequence_range(t, p, first, last, circular).index, expected < 0 ? n : expected)
            << target << " " << pattern << " " << from << ".." << to << " circular " << circular;
        ASSERT_EQ(all_found(t, p, 0, circular), reference_starts(target, pattern, 0, circular))
            << target << " " << pattern << " circular " << circular;
    }
}

TEST(PatternSearch, LongTargetsAcrossManyGroups)
{
    std::mt19937 rng(5);
    // 5000 bases fill 625 groups. Patterns of 8 to 31 bases are cut from the target at random,
    // wrapping at its end, and every start is listed both on a line and on a circle.
    const std::string target = text_of(random_bases(rng, 5000, "ACG"));
    const DNA3Seq t(target);
    for (int trial = 0; trial < 300; ++trial) {
        const int at = int(rng() % 5000), length = 8 + int(rng() % 24);
        std::string pattern;
        for (int j = 0; j < length; ++j)
            pattern += target[(at + j) % 5000];
        const DNA3Seq p(pattern);
        for (int circular : {0, 1})
            ASSERT_EQ(all_found(t, p, 0, circular), reference_starts(target, pattern, 0, circular))
                << pattern << " circular " << circular;
    }
}
