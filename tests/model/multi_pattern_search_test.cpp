/*
 * Checks two searches over packed DNA sequences against a plain string reference.
 * find_either_sequence looks for either of two patterns, and count_sequence_matches appends every
 * occurrence of any pattern to a caller's list. Each search follows one of two paths, chosen by
 * whether the shortest pattern fills a window of the target's type; the tests pass eight bases for
 * DNA3Seq and four for DNA2Seq. Fixed cases pin down each path, and random A/C texts, dense in
 * matches, cover the rest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/multi_pattern_search.h"
#include "tests/support/random_bases.h"
#include "tests/support/sequence_reference.h"

namespace {

// Every occurrence as (pattern index, start), in the order the counting
// search enters them: by start when every pattern fills a window, else
// pattern by pattern.
std::vector<std::pair<unsigned, int>> reference_matches(const std::string& target,
                                                        const std::vector<std::string>& patterns,
                                                        size_t window)
{
    // Gathers matches pattern by pattern, which is already the expected order for the
    // short-pattern path.
    std::vector<std::pair<unsigned, int>> matches;
    for (unsigned i = 0; i < patterns.size(); ++i)
        for (int at : reference_starts(target, patterns[i], 0, false))
            matches.emplace_back(i, at);
    size_t shortest = SIZE_MAX;
    for (const std::string& p : patterns)
        shortest = std::min(shortest, p.size());
    // Any empty pattern means no matches at all, just as count_sequence_matches reports none.
    if (shortest == 0)
        return {};
    // The sort is stable, so matches at the same start keep their pattern order.
    if (shortest >= window)
        std::stable_sort(matches.begin(), matches.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return matches;
}

std::vector<unsigned> indices_of(const std::vector<std::pair<unsigned, int>>& matches)
{
    std::vector<unsigned> indices;
    for (const auto& m : matches)
        indices.push_back(m.first);
    return indices;
}

template <class Seq>
void expect_counts(const std::string& target, const std::vector<std::string>& texts, size_t window)
{
    const std::vector<unsigned> expected = indices_of(reference_matches(target, texts, window));
    const Seq t(target);
    const std::vector<Seq> patterns(texts.begin(), texts.end());
    // The list starts with 99 to show that results are appended after existing entries rather than
    // written over them.
    std::list<unsigned> by_index = {99};
    ASSERT_EQ(count_sequence_matches(t, patterns, by_index), int(expected.size())) << target;
    ASSERT_EQ(by_index.front(), 99u);
    by_index.pop_front();
    ASSERT_EQ(std::vector<unsigned>(by_index.begin(), by_index.end()), expected) << target;

    // The second overload reports each match by the address of the pattern in the caller's list.
    // Mapping the addresses back to positions lets the same expected indices check it.
    const std::list<Seq> listed(patterns.begin(), patterns.end());
    std::list<const Seq*> by_address;
    ASSERT_EQ(count_sequence_matches(t, listed, by_address), int(expected.size())) << target;
    std::map<const Seq*, unsigned> index_of;
    for (const Seq& q : listed)
        index_of.emplace(&q, unsigned(index_of.size()));
    std::vector<unsigned> addressed;
    for (const Seq* p : by_address)
        addressed.push_back(index_of.at(p));
    ASSERT_EQ(addressed, expected) << target;
}

} // namespace

TEST(EitherSequence, WindowPathFindsTheEarliestShortPathPrefersTheFirstPattern)
{
    // In the window cases both patterns are at least eight bases long, so the earliest match wins
    // whichever pattern makes it. In the short cases a is searched first and b only when a is
    // absent, so "AAAA" at 6 beats "GGT" at 0. An empty pattern finds nothing.
    const struct {
        const char* what;
        const char* target;
        const char* a;
        const char* b;
        int found;
    } cases[] = {
        {"windows: b earlier", "CCGGGGTTTTAAAAAACCCCCCCC", "AAAAAACC", "GGGGTTTT", 2},
        {"windows: a earlier", "CCGGGGTTTTAAAAAACCCCCCCC", "GGTTTTAA", "AAAACCCC", 4},
        {"windows: a longer than what is left", "CCCCCCCCAAAAAAAA", "CCCCAAAAAAAAT", "CCCAAAAAAAA", 5},
        {"short: a wins over an earlier b", "GGTTTTAAAA", "AAAA", "GGT", 6},
        {"short: b when a is absent", "GGTTTTAAAA", "CC", "TTA", 4},
        {"neither", "GGTTTTAAAA", "CC", "TTG", -1},
        {"empty a", "GGTTTTAAAA", "", "GG", -1},
        {"target shorter than both", "GGT", "GGTT", "GGTTA", -1},
    };
    for (const auto& c : cases) {
        const DNA3Seq t3(c.target);
        const DNA2Seq t2(c.target);
        // found_or_minus_one compares the index with the target length so that a miss reads as -1.
        // Three-bit and two-bit patterns must give the same answer over the same target.
        EXPECT_EQ(found_or_minus_one(find_either_sequence(t3, DNA3Seq(c.a), DNA3Seq(c.b)).index, t3.len),
                  c.found) << c.what;
        EXPECT_EQ(found_or_minus_one(find_either_sequence(t3, DNA2Seq(c.a), DNA2Seq(c.b)).index, t3.len),
                  c.found) << c.what;
    }
}

TEST(EitherSequence, AgreesWithThePlainReference)
{
    std::mt19937 rng(41);
    for (int trial = 0; trial < 6000; ++trial) {
        // Texts use only A and C, and patterns are often cut from the target, so matches are
        // common.
        const std::string target = random_bases(rng, rng() % 40, "AC");
        const int n = int(target.size());
        auto pick = [&] {
            return n > 0 && rng() % 3 ? target.substr(rng() % n, 1 + rng() % 12)
                                      : random_bases(rng, rng() % 12, "AC");
        };
        const std::string a = pick(), b = pick();
        const int found_a = reference_find(target, a, 0, n, false);
        const int found_b = reference_find(target, b, 0, n, false);
        // Mirrors the two paths for a given window: an empty pattern gives no result, a is
        // preferred over b when either pattern is shorter than the window, and otherwise the
        // earlier start wins.
        auto expected = [&](size_t window) {
            if (a.empty() || b.empty())
                return -1;
            if (std::min(a.size(), b.size()) < window)
                return found_a >= 0 ? found_a : found_b;
            return found_a < 0 ? found_b : found_b < 0 ? found_a : std::min(found_a, found_b);
        };
        const DNA3Seq t3(target), a3(a), b3(b);
        const DNA2Seq t2(target), a2(a), b2(b);
        const std::string label = target + " " + a + " " + b;
        // The window follows the target's type, not the patterns': DNA3Seq targets use 8 and
        // DNA2Seq targets use 4, with either kind of pattern.
        ASSERT_EQ(found_or_minus_one(find_either_sequence(t3, a3, b3).index, t3.len), expected(8)) << label;
        ASSERT_EQ(found_or_minus_one(find_either_sequence(t3, a2, b2).index, t3.len), expected(8)) << label;
        ASSERT_EQ(found_or_minus_one(find_either_sequence(t2, a2, b2).index, t2.len), expected(4)) << label;
        ASSERT_EQ(found_or_minus_one(find_either_sequence(t2, a3, b3).index, t2.len), expected(4)) << label;
    }
}

TEST(CountSequenceMatches, DegenerateInputsAppendNothing)
{
    const DNA3Seq target("ACGTACGTACGT");
    // No patterns, an empty pattern, patterns all longer than the target, or an empty target each
    // give a count of 0 and leave the list as it was.
    const struct {
        const char* what;
        std::vector<std::string> patterns;
    } cases[] = {
        {"no patterns", {}},
        {"an empty pattern among them", {"ACGT", ""}},
        {"every pattern longer than the target", {"ACGTACGTACGTA", "CGTACGTACGTAC"}},
    };
    for (const auto& c : cases) {
        std::list<unsigned> found = {7};
        EXPECT_EQ(count_sequence_matches(target, std::vector<DNA3Seq>(c.patterns.begin(), c.patterns.end()),
                                         found),
                  0) << c.what;
        EXPECT_EQ(found, std::list<unsigned>{7}) << c.what;
    }
    std::list<unsigned> found;
    EXPECT_EQ(count_sequence_matches(DNA3Seq(), std::vector<DNA3Seq>{DNA3Seq("A")}, found), 0);
}

// Every occurrence is counted, whichever path the shortest pattern picks.
TEST(CountSequenceMatches, CountsEveryOccurrenceOnBothPaths)
{
    // The target holds a run of ten A's and a run of nine, so "AAAA" starts at 7 + 6 = 13 places.
    const std::string target = "AAAAAAAAAACGTACGTACGTAAAAAAAAA";
    // Shortest patterns of 2 and 8 bases put the DNA3Seq calls on each side of the eight-base
    // window, and 2 and 4 do the same for DNA2Seq.
    expect_counts<DNA3Seq>(target, {"AAAA", "ACGT", "GG"}, 8);
    expect_counts<DNA3Seq>(target, {"AAAAAAAA", "ACGTACGTA", "CGTACGTA"}, 8);
    expect_counts<DNA2Seq>(target, {"AA", "ACGTA"}, 4);
    expect_counts<DNA2Seq>(target, {"AAAAA", "ACGT", "TACG"}, 4);

    std::list<unsigned> found;
    EXPECT_EQ(count_sequence_matches(DNA3Seq(target), std::vector<DNA3Seq>{DNA3Seq("AAAA")}, found),
              13);
}

TEST(CountSequenceMatches, AgreesWithThePlainReference)
{
    std::mt19937 rng(43);
    for (int trial = 0; trial < 3000; ++trial) {
        const std::string target = random_bases(rng, rng() % 50, "AC");
        const int n = int(target.size());
        std::vector<std::string> patterns(1 + rng() % 4);
        // Nominal lengths run from a random shortest of 1 to 10 up to three more, so both sides of
        // either window get exercised; substrings cut near the end of the target come out shorter.
        const size_t shortest = 1 + rng() % 10;
        for (std::string& p : patterns) {
            const size_t length = shortest + rng() % 4;
            p = n > 0 && rng() % 2 ? target.substr(rng() % n, length) : random_bases(rng, length, "AC");
            if (p.empty())
                p = "A";
        }
        expect_counts<DNA3Seq>(target, patterns, 8);
        expect_counts<DNA2Seq>(target, patterns, 4);
    }
}
