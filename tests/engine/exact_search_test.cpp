#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/support/corpus.h"
#include "tests/support/corpus_genome.h"
#include "engine/exact_search.h"
#include "match_fields.h"
#include "tests/support/random_bases.h"
#include "search_fixtures.h"

namespace {

typedef std::tuple<uint32_t, uint32_t, int32_t> Found;   // start, stop, strand
typedef std::pair<uint32_t, uint32_t> Range;

std::list<DNA3Seq> query_of(const std::vector<std::string>& pieces)
{
    std::list<DNA3Seq> query;
    for (const std::string& p : pieces)
        query.emplace_back(p);
    return query;
}

GeneAnnotation spanning(uint32_t start, uint32_t stop)
{
    GeneAnnotation a;
    a.gene_start = start;
    a.gene_stop = stop;
    return a;
}

std::vector<Found> found_in(const MatchList& matches)
{
    std::vector<Found> out;
    for (const SearchMatch& m : matches) {
        EXPECT_EQ(m.kind, MATCH_EXACT);
        out.emplace_back(m.start, m.stop, m.strand);
    }
    return out;
}

// Both ways of searching, held to each other field by field.
MatchList search_both_ways(const GenomeRecord& rec, const std::list<DNA3Seq>& query,
                           AnnotationRefList* refs = nullptr)
{
    MatchList fast, plain;
    const AnnotationRefList fast_refs = find_exact_matches(rec, query, fast);
    const AnnotationRefList plain_refs = find_exact_matches_plain(rec, query, plain);
    expect_same_matches(plain, fast);
    expect_same_refs(plain_refs, fast_refs);
    if (refs)
        *refs = fast_refs;
    return fast;
}

} // namespace

TEST(ExactSearch, MatchesOfOneAndSeveralPiecesOnBothStrands)
{
    const struct {
        const char* what;
        const char* text;
        int circular;
        std::vector<std::string> pieces;
        std::vector<Found> found;
    } cases[] = {
        {"no pieces, no search", "ACGT", 0, {}, {}},
        {"overlapping occurrences", "CAAAAC", 0, {"AAA"}, {{1, 3, 0}, {2, 4, 0}}},
        {"a palindrome on both strands", "GGACGTGG", 0, {"ACGT"}, {{2, 5, 0}, {2, 5, 1}}},
        {"an N matches only N, on both strands", "ACNGT", 0, {"ACNG"}, {{0, 3, 0}, {1, 4, 1}}},
        // Each CA to the end of the first GG that begins after it.
        {"two pieces", "CATTGGCAGGTT", 0, {"CA", "GG"}, {{0, 5, 0}, {6, 9, 0}}},
        // The reverse complement of CA+GG is CC+TG.
        {"two pieces on strand 1", "ACCAATGA", 0, {"CA", "GG"}, {{1, 6, 1}}},
        // Both TT after CA lead to the same GG.
        {"an inner piece tried at each occurrence", "CATTATTGG", 0, {"CA", "TT", "GG"},
         {{0, 8, 0}, {0, 8, 0}}},
        {"through the origin", "GTTTTTTAC", 1, {"ACG"}, {{7, 0, 0}, {8, 1, 1}}},
        {"not through the ends of a linear record", "GTTTTTTAC", 0, {"ACG"}, {}},
        // CAG runs through the origin; TA is sought from base 1 on.
        {"a piece through the origin is followed past it", "GTTAAAAACA", 1, {"CAG", "TA"},
         {{8, 3, 0}}},
        // GA, then CCT through the origin, then GG from base 1 on: the
        // match would go round the circle a second time.
        // CAT at 3 has no TG after it; CAT through the origin has.
        {"a first piece through the origin is still tried", "TTGCATAAAACA", 1, {"CAT", "TG"},
         {{10, 2, 0}}},
        {"no match covers more than the sequence", "TAGAAGGAAACC", 1, {"GA", "CCT", "GG"}, {}},
        {"a piece longer than a circular record", "ACGT", 1, {"ACGTA"}, {}},
        {"a piece ending on the last base leaves nothing to follow", "TTGCA", 1, {"CA", "TT"},
         {}},
    };
    for (const auto& c : cases) {
        const GenomeRecord rec = record_of(c.text, c.circular);
        EXPECT_EQ(found_in(search_both_ways(rec, query_of(c.pieces))), c.found) << c.what;
    }
}

TEST(ExactSearch, MatchesCarryNoOligoValues)
{
    MatchList matches(1);   // the search only appends
    find_exact_matches(record_of("GGACGTGG", 0), query_of({"ACGT"}), matches);
    ASSERT_EQ(matches.size(), 3u);
    const SearchMatch& m = matches.back();
    EXPECT_EQ(m.exact_run_a + m.exact_run_b, 0u);
    EXPECT_EQ(m.tm_a, -1.0f);
    EXPECT_EQ(m.tm_b, -1.0f);
    EXPECT_EQ(m.id_a, 0);
    EXPECT_EQ(m.id_b, 0);
    EXPECT_EQ(m.matched_pairs_a + m.matched_pairs_b + m.length_a + m.length_b, 0u);
}

TEST(ExactSearch, ReturnsTheAnnotationsTheMatchesOverlap)
{
    GenomeRecord rec = record_of("GTTTTTTAC", 1);
    for (Range r : {Range(3, 4), Range(8, 1), Range(0, 0), Range(6, 8)})
        rec.annotations.push_back(spanning(r.first, r.second));
    AnnotationRefList refs;
    search_both_ways(rec, query_of({"ACG"}), &refs);
    std::vector<Range> found;
    for (AnnotationList::iterator a : refs)
        found.emplace_back(a->gene_start, a->gene_stop);
    EXPECT_EQ(found, (std::vector<Range>{{6, 8}, {0, 0}, {8, 1}}));
}

// Random records, some circular, with annotations, and queries of up to
// four short pieces, mostly cut from the record itself and from around its
// origin, so that pieces recur and run through it.
TEST(ExactSearch, IndexedSearchAgreesWithThePlainOne)
{
    std::mt19937 rng(17);
    for (int round = 0; round < 400; ++round) {
        const std::string text = random_bases(rng, 1 + rng() % 300, "ACGTACGTACGTN");
        GenomeRecord rec = record_of(text, int(rng() % 2));
        for (int k = int(rng() % 6); k > 0; --k)
            rec.annotations.push_back(spanning(rng() % text.size(), rng() % text.size()));
        std::vector<std::string> pieces(1 + rng() % 4);
        for (std::string& p : pieces) {
            const size_t n = 1 + rng() % 5;
            const size_t near_origin = text.size() - 1 - (rng() % 3) % text.size();
            const size_t at = rng() % 3 ? rng() % text.size() : near_origin;
            p = rng() % 4 ? (text + text).substr(at, n) : random_bases(rng, n, "ACGT");
        }
        SCOPED_TRACE(text + (rec.circular ? " circular" : " linear"));
        search_both_ways(rec, query_of(pieces));
        if (HasFailure())
            return;
    }
}

TEST(ExactSearch, IndexedSearchAgreesWithThePlainOneOnRealGenomes)
{
    SKIP_WITHOUT_CORPUS();
    for (const std::string& path : corpus_genome_files()) {
        const std::list<GenomeRecord> records = read_corpus_genomes(path);
        if (records.empty())
            continue;
        const GenomeRecord& rec = records.front();
        const std::string text = rec.seq.to_string();
        const size_t n = text.size();
        // A site; a pair of sites, each first one taken to the next second
        // one; and three pieces of the genome whose first runs through the
        // origin of a circular one. (Recurring inner pieces give a match
        // for every occurrence up to the last that completes, too many to
        // hold on a whole genome.)
        const std::vector<std::vector<std::string>> queries = {
            {"GAATTC"},
            {"GGATCC", "CTGCAG"},
            {text.substr(n - 5) + text.substr(0, 5), text.substr(n / 200, 10),
             text.substr(n / 100, 10)}};
        for (const std::vector<std::string>& pieces : queries) {
            SCOPED_TRACE(path + ": " + pieces.front());
            const MatchList matches = search_both_ways(rec, query_of(pieces));
            EXPECT_TRUE(!matches.empty() || (pieces.size() == 3 && !rec.circular));
        }
    }
}
