#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/support/corpus.h"
#include "tests/support/corpus_genome.h"
#include "match_fields.h"
#include "engine/nuc_cruc.h"
#include "engine/padlock_search.h"
#include "search_fixtures.h"

namespace {

struct PadlockQuery {
    DNA3Seq arm1;
    DNA3Seq arm2;
    float tm_min = 40;
    uint32_t n_exact = 5;
    float identity = 0.5f;
};

const float NA = 0.2f, STRAND = 1e-7f;

// The fast search's matches, once the plain one has given the same.
MatchList padlocks(const GenomeRecord& rec, const PadlockQuery& q)
{
    MatchList plain_matches, fast_matches;
    const AnnotationRefList plain = find_padlock_probes_plain(
        rec, q.arm1, q.arm2, NA, STRAND, q.tm_min, q.n_exact, q.identity, plain_matches);
    const AnnotationRefList fast = find_padlock_probes(rec, q.arm1, q.arm2, NA, STRAND, q.tm_min,
                                                       q.n_exact, q.identity, fast_matches);
    expect_same_matches(plain_matches, fast_matches);
    expect_same_refs(plain, fast);
    return fast_matches;
}

PadlockQuery query(const std::string& arm1, const std::string& arm2, uint32_t n_exact = 5,
                   float tm_min = 30)
{
    PadlockQuery q;
    q.arm1 = DNA3Seq(arm1);
    q.arm2 = DNA3Seq(arm2);
    q.n_exact = n_exact;
    q.tm_min = tm_min;
    return q;
}

// Arms side by side, on the top strand or turned, now and then mutated or
// with an N at or near the junction, anywhere on the record.
GenomeRecord padlock_record(std::mt19937& rng, size_t length, const std::string& arm1,
                            const std::string& arm2, int circular)
{
    std::string bases = random_bases(rng, length, "ACGT");
    for (size_t i = 0; i < 2 + length / 200; ++i) {
        std::string pair = rng() % 2 ? arm1 + arm2 : arm2 + (rng() % 2 ? arm1 : arm2);
        pair = mutated(rng, pair, 0.03);
        if (rng() % 6 == 0)
            pair[arm1.size() - 2 + rng() % 4] = 'N';
        plant(bases, rng() % length, rng() % 2 ? pair : reference_reverse_complement(pair));
    }
    for (size_t i = 0; i < length / 300; ++i)
        bases[rng() % length] = "N-"[rng() % 2];
    GenomeRecord rec = record_of(bases, circular);
    for (int i = 0; i < 10; ++i) {
        GeneAnnotation a;
        a.gene_start = uint32_t(rng() % length);
        a.gene_stop = uint32_t(rng() % length);
        rec.annotations.push_back(a);
    }
    rec.sort_annotations();
    return rec;
}

struct Padlock {
    uint32_t start, stop;
    int strand;
    char id_a, id_b;
    bool operator==(const Padlock& o) const
    {
        return start == o.start && stop == o.stop && strand == o.strand && id_a == o.id_a
               && id_b == o.id_b;
    }
};

std::ostream& operator<<(std::ostream& out, const Padlock& p)
{
    return out << "[" << p.start << ", " << p.stop << "] strand " << p.strand << " " << p.id_a
               << p.id_b;
}

std::vector<Padlock> found(const MatchList& matches)
{
    std::vector<Padlock> out;
    for (const SearchMatch& m : matches)
        out.push_back(Padlock{m.start, m.stop, m.strand, m.id_a, m.id_b});
    return out;
}

// 500 random bases with the arms cut from them: arm 1 is bases 200 to 219,
// arm 2 bases 220 to 237, the junction between them.
class PadlockSearch : public ::testing::Test {
protected:
    std::mt19937 rng{23};
    const std::string genome = random_bases(rng, 500, "ACGT");
    const std::string arm1 = genome.substr(200, 20);
    const std::string arm2 = genome.substr(220, 18);
};

} // namespace

TEST(PadlockSearchFastPath, AgreesWithThePlainWalkOnRandomRecords)
{
    std::mt19937 rng(31);
    for (int round = 0; round < 200 && !HasFailure(); ++round) {
        PadlockQuery q;
        q.arm1 = random_oligo(rng, round % 5 ? 10 : 3, 30);
        q.arm2 = rng() % 4 ? random_oligo(rng, round % 5 ? 10 : 3, 30) : q.arm1;
        q.tm_min = float(int(rng() % 60) - 10);
        q.n_exact = std::vector<uint32_t>{0, 1, 3, 5, 12, 40}[rng() % 6];
        q.identity = rng() % 3 ? 0.5f : 1.0f;
        const size_t length = std::vector<size_t>{1, 12, 50, 400, 2500}[rng() % 5];
        const GenomeRecord rec = padlock_record(rng, length, q.arm1.to_string(),
                                                q.arm2.to_string(), int(rng() % 2));
        padlocks(rec, q);
        if (HasFailure())
            ADD_FAILURE() << "round " << round << ": " << q.arm1 << " " << q.arm2 << " length "
                          << length << " circular " << rec.circular;
    }
}

TEST(PadlockSearchFastPath, AgreesWithThePlainWalkOnRealGenomes)
{
    SKIP_WITHOUT_CORPUS();
    // Two neighbours in the 16S gene, and a looser pair that meets often.
    const PadlockQuery queries[] = {query("GTGCCAGCAGCCGCGGTAAT", "ACGGAGGGTGCAAGCGTTAA", 5, 45),
                                    query("GCCAGCGCC", "GCGCTGGCG", 1, 0)};
    for (const std::string& path : corpus_genome_files()) {
        for (const GenomeRecord& rec : read_corpus_genomes(path, 400000)) {
            for (const PadlockQuery& q : queries)
                padlocks(rec, q);
            if (HasFailure())
                return;
        }
    }
}

TEST_F(PadlockSearch, ArmsSideBySideOnTheTopStrand)
{
    const MatchList matches = padlocks(record_of(genome, 0), query(arm1, arm2));
    EXPECT_EQ(found(matches), (std::vector<Padlock>{{200, 237, 0, '1', '2'}}));
    NucCruc engine(NN_UNIFIED);
    engine.tm_identity = 0.5f;
    const SearchMatch& m = matches.front();
    EXPECT_EQ(m.kind, MATCH_PADLOCK);
    EXPECT_EQ(m.tm_a, engine.Tm(arm1));
    EXPECT_EQ(m.tm_b, engine.Tm(arm2));
    EXPECT_EQ(m.exact_run_a, 20u);
    EXPECT_EQ(m.exact_run_b, 18u);
    EXPECT_EQ(m.matched_pairs_a, 20u);
    EXPECT_EQ(m.matched_pairs_b, 18u);
    EXPECT_EQ(m.length_a, 20u);
    EXPECT_EQ(m.length_b, 18u);
}

TEST_F(PadlockSearch, ArmsSideBySideOnTheComplementStrand)
{
    // Both arms read as reverse complements of the top strand: arm 1 lies
    // left of the junction with its 5' end at it, arm 2 right of it with
    // its 3' end at it.
    std::string g = genome;
    g.replace(200, 38, reference_reverse_complement(arm2 + arm1));
    const MatchList matches = padlocks(record_of(g, 1), query(arm1, arm2));
    EXPECT_EQ(found(matches), (std::vector<Padlock>{{200, 237, 1, '1', '2'}}));
    EXPECT_EQ(matches.front().exact_run_a, 20u);
    EXPECT_EQ(matches.front().exact_run_b, 18u);
}

TEST_F(PadlockSearch, AnArmPairsWithItselfAndTakesEitherSide)
{
    std::string g = genome;
    g.replace(100, 40, arm1 + arm1);
    g.replace(300, 38, arm2 + arm1);
    EXPECT_EQ(found(padlocks(record_of(g, 0), query(arm1, arm2))),
              (std::vector<Padlock>{{100, 139, 0, '1', '1'},
                                    {200, 237, 0, '1', '2'},
                                    {300, 337, 0, '2', '1'}}));
}

TEST_F(PadlockSearch, AnNAtOrAfterTheJunctionEndsTheWalk)
{
    // At the junction itself no arm B starts; an N three bases on ends the
    // walk before a short arm 2 that starts after it, which would not touch
    // the junction.
    std::string at_junction = genome;
    at_junction[220] = 'N';
    EXPECT_TRUE(padlocks(record_of(at_junction, 0), query(arm1, arm2)).empty());

    const std::string short_arm = arm2.substr(0, 12);
    std::string g = genome;
    g.replace(220, 15, "GAN" + short_arm);
    EXPECT_TRUE(padlocks(record_of(g, 0), query(arm1, short_arm, 5, 20)).empty());
    g.replace(220, 15, short_arm + "GAN");
    EXPECT_EQ(found(padlocks(record_of(g, 0), query(arm1, short_arm, 5, 20))),
              (std::vector<Padlock>{{200, 231, 0, '1', '2'}}));
}

TEST_F(PadlockSearch, EachWindowOnceOnACircleWithArmsOfTwoLengths)
{
    // The 12-base arm 1 starts two bases after the origin: its window
    // there is tested once, not again at the end of the scan, which runs on
    // for the longer arm 2.
    const std::string turned = genome.substr(206) + genome.substr(0, 206);
    const std::string short_arm = arm1.substr(8);
    EXPECT_EQ(found(padlocks(record_of(turned, 1), query(short_arm, arm2))),
              (std::vector<Padlock>{{2, 31, 0, '1', '2'}}));
}

TEST_F(PadlockSearch, AnArmHangingOverALinearStartIsClamped)
{
    // Arm 1's first six bases face the padding before base 0.
    const std::string from_junction = genome.substr(214);
    const std::string overhanging = "ACGTAC" + genome.substr(214, 14);
    const std::string partner = genome.substr(228, 18);
    EXPECT_EQ(found(padlocks(record_of(from_junction, 0), query(overhanging, partner))),
              (std::vector<Padlock>{{0, 31, 0, '1', '2'}}));
}
