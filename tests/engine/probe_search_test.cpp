#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/support/corpus.h"
#include "tests/support/corpus_genome.h"
#include "match_fields.h"
#include "engine/nuc_cruc.h"
#include "engine/probe_search.h"
#include "search_fixtures.h"

namespace {

struct ProbeQuery {
    DNA3Seq probe;
    float na = 0.2f;
    float strand = 1e-7f;
    float tm_min = 40;
    float identity = 0.5f;
};

// The fast search's matches, once the plain one has given the same.
MatchList probes_found(const GenomeRecord& rec, const ProbeQuery& q)
{
    MatchList plain_matches, fast_matches;
    const AnnotationRefList plain = find_probe_sites_plain(rec, q.probe, q.na, q.strand, q.tm_min,
                                                           q.identity, plain_matches);
    const AnnotationRefList fast =
        find_probe_sites(rec, q.probe, q.na, q.strand, q.tm_min, q.identity, fast_matches);
    expect_same_matches(plain_matches, fast_matches);
    expect_same_refs(plain, fast);
    return fast_matches;
}

ProbeQuery query(const std::string& probe, float tm_min = 40)
{
    ProbeQuery q;
    q.probe = DNA3Seq(probe);
    q.tm_min = tm_min;
    return q;
}

struct Site {
    uint32_t start, stop;
    int strand;
    bool operator==(const Site& o) const
    {
        return start == o.start && stop == o.stop && strand == o.strand;
    }
};

std::ostream& operator<<(std::ostream& out, const Site& s)
{
    return out << "[" << s.start << ", " << s.stop << "] strand " << s.strand;
}

std::vector<Site> sites(const MatchList& matches)
{
    std::vector<Site> out;
    for (const SearchMatch& m : matches)
        out.push_back(Site{m.start, m.stop, m.strand});
    return out;
}

// 400 random bases; the probes are cut from it.
class ProbeSearch : public ::testing::Test {
protected:
    std::mt19937 rng{17};
    const std::string genome = random_bases(rng, 400, "ACGT");
};

} // namespace

TEST(ProbeSearchFastPath, AgreesWithThePlainScanOnRandomRecords)
{
    std::mt19937 rng(99);
    for (int round = 0; round < 200 && !HasFailure(); ++round) {
        ProbeQuery q;
        q.probe = random_oligo(rng, round % 5 ? 10 : 2, round % 7 ? 40 : 80);
        // Conditions far from the usual too: salt above 1 mol/l, thresholds
        // low and high, no identity test.
        q.na = std::vector<float>{0.2f, 0.05f, 1.5f}[rng() % 3];
        q.strand = std::vector<float>{1e-7f, 1e-4f}[rng() % 2];
        q.tm_min = float(int(rng() % 90) - 20);
        q.identity = std::vector<float>{0.5f, 1.0f, -1.0f}[rng() % 3];
        const size_t length = std::vector<size_t>{1, 9, 60, 500, 2000}[rng() % 5];
        const GenomeRecord rec =
            planted_record(rng, length, {q.probe.to_string()}, int(rng() % 2));
        probes_found(rec, q);
        if (HasFailure())
            ADD_FAILURE() << "round " << round << ": " << q.probe << " length " << length
                          << " circular " << rec.circular << " tm " << q.tm_min;
    }
}

TEST(ProbeSearchFastPath, AgreesWithThePlainScanOnRealGenomes)
{
    SKIP_WITHOUT_CORPUS();
    // A 16S probe, and a short GC-rich one that binds in many places.
    const ProbeQuery queries[] = {query("GTGCCAGCAGCCGCGGTAAT", 45), query("GCGGCGCTGGCG", 30)};
    for (const std::string& path : corpus_genome_files()) {
        for (const GenomeRecord& rec : read_corpus_genomes(path, 400000)) {
            for (const ProbeQuery& q : queries)
                probes_found(rec, q);
            if (HasFailure())
                return;
        }
    }
}

TEST_F(ProbeSearch, BothStrandsWithTheProbesFigures)
{
    const std::string probe = genome.substr(150, 20);
    const std::string turned = reference_reverse_complement(probe);
    std::string g = genome;
    g.replace(300, 20, turned);
    const MatchList found = probes_found(record_of(g, 1), query(probe));
    EXPECT_EQ(sites(found), (std::vector<Site>{{150, 169, 0}, {300, 319, 1}}));
    NucCruc engine(NN_UNIFIED);
    engine.tm_identity = 0.5f;
    for (const SearchMatch& m : found) {
        EXPECT_EQ(m.tm_a, engine.Tm(probe));
        EXPECT_EQ(m.tm_b, -1.0f);
        EXPECT_EQ(m.kind, MATCH_PROBE);
        EXPECT_EQ(m.matched_pairs_a, 20u);
        EXPECT_EQ(m.length_a, 20u);
        EXPECT_EQ(m.exact_run_a, 0u);
        EXPECT_EQ(m.matched_pairs_b + m.length_b + m.exact_run_b + m.id_a + m.id_b, 0u);
    }
}

TEST_F(ProbeSearch, APalindromicProbeBindsBothStrandsAtOnce)
{
    std::string g = genome;
    const std::string palindrome = "GAATTCCGCGGAATTC";   // its own reverse complement
    g.replace(200, 16, palindrome);
    EXPECT_EQ(sites(probes_found(record_of(g, 0), query(palindrome))),
              (std::vector<Site>{{200, 215, 1}, {200, 215, 0}}));
}

TEST_F(ProbeSearch, OverhangsAtLinearEndsAreClamped)
{
    // The probe's first four bases lie before base 0, and at the other end
    // its last four past the last base; the missing bases face gaps.
    const std::string head = "TTAG" + genome.substr(0, 16);
    const std::string tail = genome.substr(384, 16) + "CCAT";
    EXPECT_EQ(sites(probes_found(record_of(genome, 0), query(head))),
              (std::vector<Site>{{0, 15, 0}}));
    EXPECT_EQ(sites(probes_found(record_of(genome, 0), query(tail))),
              (std::vector<Site>{{384, 399, 0}}));
    // On a circle the same window is read through the origin instead.
    EXPECT_EQ(sites(probes_found(record_of(genome, 1), query(head))),
              (std::vector<Site>{{396, 15, 0}}));
}

TEST_F(ProbeSearch, ThroughTheOriginOfACircle)
{
    const std::string probe = genome.substr(390) + genome.substr(0, 10);
    EXPECT_EQ(sites(probes_found(record_of(genome, 1), query(probe))),
              (std::vector<Site>{{390, 9, 0}}));
    // On a line only a half can bind, hanging over an end; here the second
    // half at the first base.
    EXPECT_EQ(sites(probes_found(record_of(genome, 0), query(probe))),
              (std::vector<Site>{{0, 9, 0}}));
}

TEST_F(ProbeSearch, AnNInTheWindowHidesIt)
{
    const std::string probe = genome.substr(150, 20);
    std::string g = genome;
    g[160] = 'N';
    EXPECT_TRUE(probes_found(record_of(g, 1), query(probe)).empty());
}
