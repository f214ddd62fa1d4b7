#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/support/corpus.h"
#include "tests/support/corpus_genome.h"
#include "match_fields.h"
#include "engine/nuc_cruc.h"
#include "engine/pcr_search.h"
#include "search_fixtures.h"

namespace {

struct PcrQuery {
    DNA3Seq primer1;
    DNA3Seq primer2;
    float tm_min = 40;
    uint32_t n_exact = 3;
    uint32_t min_len = 0;
    int32_t max_len = 3000;
    float identity = 0.5f;
};

void expect_fast_equals_plain(const GenomeRecord& rec, const PcrQuery& q)
{
    const float na = 0.05f, strand = 5e-7f;
    MatchList plain_matches, fast_matches;
    const AnnotationRefList plain =
        find_pcr_amplicons_plain(rec, q.primer1, q.primer2, na, strand, q.tm_min, q.n_exact,
                                 q.min_len, q.max_len, q.identity, plain_matches);
    const AnnotationRefList fast =
        find_pcr_amplicons(rec, q.primer1, q.primer2, na, strand, q.tm_min, q.n_exact,
                           q.min_len, q.max_len, q.identity, fast_matches);
    expect_same_matches(plain_matches, fast_matches);
    expect_same_refs(plain, fast);
}

// Half the rounds ask what a user asks, and find amplicons; the others mix
// in the edges: no walk, bounds that exclude everything, runs longer than a
// primer, tiny records.
PcrQuery random_query(std::mt19937& rng, bool usual)
{
    PcrQuery q;
    q.primer1 = random_oligo(rng, usual ? 15 : 8, 30);
    q.primer2 = rng() % 4 ? random_oligo(rng, usual ? 15 : 8, 30) : q.primer1;
    q.tm_min = float(rng() % (usual ? 35 : 45));
    q.n_exact = usual ? rng() % 6 : std::vector<uint32_t>{0, 1, 12, 40}[rng() % 4];
    q.min_len = std::vector<uint32_t>{0, 30, 100, 0xFFFFFFF0u}[rng() % 4];
    q.max_len = usual ? 5000 : std::vector<int32_t>{-3, 0, 25, 60, 150, 400}[rng() % 6];
    q.identity = rng() % 3 ? 0.5f : 1.0f;
    return q;
}

} // namespace

TEST(PcrSearchFastPath, AgreesWithThePlainWalkOnRandomRecords)
{
    std::mt19937 rng(2024);
    for (int round = 0; round < 300 && !HasFailure(); ++round) {
        const bool usual = round % 2 == 0;
        const PcrQuery q = random_query(rng, usual);
        const size_t length =
            usual ? 300 + rng() % 3000 : std::vector<size_t>{1, 15, 40, 300}[rng() % 4];
        const GenomeRecord rec = planted_record(
            rng, length, {q.primer1.to_string(), q.primer2.to_string()}, int(rng() % 2));
        expect_fast_equals_plain(rec, q);
        if (HasFailure())
            ADD_FAILURE() << "round " << round << ": " << q.primer1 << " " << q.primer2
                          << " length " << length << " circular " << rec.circular;
    }
}

TEST(PcrSearchFastPath, AgreesWithThePlainWalkOnRealGenomes)
{
    SKIP_WITHOUT_CORPUS();
    // The 16S pair 27F (its M as C) and 1492R, and a pair of looser
    // primers that finds many sites.
    PcrQuery q16s;
    q16s.primer1 = DNA3Seq("AGAGTTTGATCCTGGCTCAG");
    q16s.primer2 = DNA3Seq("GGTTACCTTGTTACGACTT");
    q16s.tm_min = 45;
    PcrQuery loose;
    loose.primer1 = DNA3Seq("GCTGGCGCTGCTGG");
    loose.primer2 = DNA3Seq("CAGCAGCGCC");
    loose.tm_min = 20;
    loose.n_exact = 2;
    loose.max_len = 2000;
    for (const std::string& path : corpus_genome_files()) {
        for (const GenomeRecord& rec : read_corpus_genomes(path)) {
            for (const PcrQuery* q : {&q16s, &loose})
                expect_fast_equals_plain(rec, *q);
            if (HasFailure())
                return;
        }
    }
}

namespace {

const float NA = 0.05f, STRAND = 5e-7f;

// The fast search's matches, once the plain one has given the same.
MatchList amplicons(const GenomeRecord& rec, const std::string& p1, const std::string& p2,
                    uint32_t min_len = 0, int32_t max_len = 3000, uint32_t n_exact = 3)
{
    PcrQuery q;
    q.primer1 = DNA3Seq(p1);
    q.primer2 = DNA3Seq(p2);
    q.min_len = min_len;
    q.max_len = max_len;
    q.n_exact = n_exact;
    MatchList plain, fast;
    find_pcr_amplicons_plain(rec, q.primer1, q.primer2, NA, STRAND, q.tm_min, n_exact, min_len,
                             max_len, q.identity, plain);
    find_pcr_amplicons(rec, q.primer1, q.primer2, NA, STRAND, q.tm_min, n_exact, min_len, max_len,
                       q.identity, fast);
    expect_same_matches(plain, fast);
    return fast;
}

struct Found {
    uint32_t start, stop;
    char id_a, id_b;
    bool operator==(const Found& o) const
    {
        return start == o.start && stop == o.stop && id_a == o.id_a && id_b == o.id_b;
    }
};

std::ostream& operator<<(std::ostream& out, const Found& f)
{
    return out << "[" << f.start << ", " << f.stop << "] " << f.id_a << f.id_b;
}

std::vector<Found> found(const MatchList& matches)
{
    std::vector<Found> out;
    for (const SearchMatch& m : matches)
        out.push_back(Found{m.start, m.stop, m.id_a, m.id_b});
    return out;
}

// 600 random bases; the primers are cut from it.
class PcrSearch : public ::testing::Test {
protected:
    std::mt19937 rng{7};
    const std::string genome = random_bases(rng, 600, "ACGT");
    const std::string forward = genome.substr(100, 20);
    const std::string reverse = reference_reverse_complement(genome.substr(380, 20));

    // The genome turned so that it starts at base `from`.
    std::string turned(size_t from) const { return genome.substr(from) + genome.substr(0, from); }
};

} // namespace

TEST_F(PcrSearch, ReportsTheAmpliconWithBothPrimersFigures)
{
    const GenomeRecord rec = record_of(genome, 0, {{50, 99}, {90, 110}, {390, 500}, {0, 599}});
    MatchList matches;
    const AnnotationRefList refs = find_pcr_amplicons(
        rec, DNA3Seq(forward), DNA3Seq(reverse), NA, STRAND, 40, 3, 0, 3000, 0.5f, matches);
    ASSERT_EQ(matches.size(), 1u);
    NucCruc engine(NN_UNIFIED);
    engine.na_conc = NA;
    engine.strand_conc = STRAND;
    engine.tm_identity = 0.5f;
    const SearchMatch& m = matches.front();
    EXPECT_EQ(m.start, 100u);
    EXPECT_EQ(m.stop, 399u);
    EXPECT_EQ(m.kind, MATCH_AMPLICON);
    EXPECT_EQ(m.strand, 0);
    EXPECT_EQ(m.id_a, '1');
    EXPECT_EQ(m.id_b, '2');
    EXPECT_EQ(m.tm_a, engine.Tm(forward));
    EXPECT_EQ(m.tm_b, engine.Tm(reverse));
    EXPECT_EQ(m.exact_run_a, 20u);
    EXPECT_EQ(m.exact_run_b, 20u);
    EXPECT_EQ(m.matched_pairs_a, 20u);
    EXPECT_EQ(m.matched_pairs_b, 20u);
    EXPECT_EQ(m.length_a, 20u);
    EXPECT_EQ(m.length_b, 20u);
    // The overlapped annotations, greatest start first.
    std::vector<uint32_t> starts;
    for (AnnotationList::iterator a : refs)
        starts.push_back(a->gene_start);
    EXPECT_EQ(starts, (std::vector<uint32_t>{390, 90, 0}));
}

TEST_F(PcrSearch, LengthBoundsAreInclusive)
{
    const GenomeRecord linear = record_of(genome, 0), circular = record_of(genome, 1);
    const struct {
        uint32_t min_len;
        int32_t max_len;
        size_t expected;
    } cases[] = {
        {300, 300, 1}, {301, 3000, 0}, {0, 299, 0}, {0, 0, 0},
        {uint32_t(-5), 300, 1},   // a negative shortest length keeps everything
    };
    for (const auto& c : cases) {
        for (const GenomeRecord* rec : {&linear, &circular})
            EXPECT_EQ(amplicons(*rec, forward, reverse, c.min_len, c.max_len).size(), c.expected)
                << c.min_len << " to " << c.max_len << ", circular " << rec->circular;
    }
}

TEST_F(PcrSearch, ThroughTheOriginOfACircle)
{
    // Turned by 250 bases, the forward primer starts at 450 and the reverse
    // one ends at 149.
    const GenomeRecord rec = record_of(turned(250), 1);
    EXPECT_EQ(found(amplicons(rec, forward, reverse, 300, 300)),
              (std::vector<Found>{{450, 149, '1', '2'}}));
    EXPECT_TRUE(amplicons(record_of(turned(250), 0), forward, reverse).empty());
}

TEST_F(PcrSearch, AWholeLinearSequenceHasItsFullLength)
{
    const std::string whole = genome.substr(100, 300);
    const GenomeRecord rec = record_of(whole, 0);
    EXPECT_EQ(found(amplicons(rec, forward, reverse, 300, 300)),
              (std::vector<Found>{{0, 299, '1', '2'}}));
    EXPECT_TRUE(amplicons(rec, forward, reverse, 301, 3000).empty());
}

TEST_F(PcrSearch, NoAmpliconCoversMoreThanACircle)
{
    // The two primers lie side by side, so the way from the forward primer
    // to the reverse one round the circle covers the whole 300 bases and
    // the other way round would overlap the primers themselves.
    const GenomeRecord rec = record_of(genome.substr(100, 300), 1);
    EXPECT_EQ(found(amplicons(rec, forward, reverse, 0, 3000)),
              (std::vector<Found>{{0, 299, '1', '2'}}));
}

TEST_F(PcrSearch, EachWindowOnceOnACircleWithPrimersOfTwoLengths)
{
    // A 16-base forward primer at the origin of a circle, a 20-base reverse
    // one: the short primer's windows at the start of the circle are tested
    // once, not again at the end of the scan.
    const GenomeRecord rec = record_of(turned(100), 1);
    const std::string short_forward = forward.substr(0, 16);
    EXPECT_EQ(found(amplicons(rec, short_forward, reverse, 0, 3000, 3)),
              (std::vector<Found>{{0, 299, '1', '2'}}));
}

TEST_F(PcrSearch, APrimerFacingItselfAndAnNThatBreaksAWindow)
{
    std::string g = genome;
    g.replace(380, 20, reference_reverse_complement(forward));
    EXPECT_EQ(found(amplicons(record_of(g, 0), forward, reverse)),
              (std::vector<Found>{{100, 399, '1', '1'}}));
    g[390] = 'N';
    EXPECT_TRUE(amplicons(record_of(g, 0), forward, reverse).empty());
}

TEST_F(PcrSearch, APrimerHangingOverALinearEnd)
{
    // The first five bases of the forward primer face the padding before
    // the first base; with no more than 15 exact bases asked of its 3' end
    // it still anneals there, and the amplicon is clamped to base 0.
    const std::string overhanging = "GATTA" + genome.substr(0, 15);
    const GenomeRecord rec = record_of(genome, 0);
    EXPECT_EQ(found(amplicons(rec, overhanging, reverse, 0, 3000, 15)),
              (std::vector<Found>{{0, 399, '1', '2'}}));
}

TEST_F(PcrSearch, FailuresBeforeTheScanAppendNothing)
{
    const GenomeRecord rec = record_of(genome, 1);
    MatchList matches;
    const auto search = [&](const std::string& p1, float identity) {
        find_pcr_amplicons(rec, DNA3Seq(p1), DNA3Seq(reverse), NA, STRAND, 40, 3, 0, 3000,
                           identity, matches);
    };
    EXPECT_ANY_THROW(search(forward, 1.01f));
    EXPECT_ANY_THROW(search("ACGTNACGTACGTACGT", 0.5f));
    EXPECT_TRUE(matches.empty());
    search(forward, 1.0f);
    EXPECT_EQ(matches.size(), 1u);
}
