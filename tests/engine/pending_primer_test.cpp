/*
 * Tests that PendingPrimer, fed candidates in window order on one strand, keeps the best of each
 * overlapping run and commits it into a GenomeRecord's annotations through a PrimerCommits. The
 * helpers build candidates with a chosen score, offer them, flush, and read each annotation back
 * as its window, strand and name (info[INFO_GENE]). The cases cover replacement, ties, overlap at
 * a single base, one naming count shared by both strands, and the text fields of a committed
 * primer.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/nuc_cruc.h"
#include "engine/pending_primer.h"

namespace {

// A candidate of the given window whose score (Tm minus dimer Tm) is given.
PrimerCandidate scored(uint32_t start, uint32_t stop, float score)
{
    // Fields run start, stop, Tm, dimer Tm, GC fraction, so the score is 60 minus the dimer Tm;
    // scored(0, 19, 10) gets a dimer Tm of 50 and GC 0.5.
    return PrimerCandidate{start, stop, 60.0f, 60.0f - score, 0.5f};
}

struct Placed {
    uint32_t start;
    uint32_t stop;
    int32_t strand;
    std::string name;

    bool operator==(const Placed& o) const
    {
        return start == o.start && stop == o.stop && strand == o.strand && name == o.name;
    }
};

std::ostream& operator<<(std::ostream& out, const Placed& p)
{
    return out << p.name << " [" << p.start << ", " << p.stop << "] strand " << p.strand;
}

std::vector<Placed> placed(const GenomeRecord& rec)
{
    std::vector<Placed> out;
    for (const GeneAnnotation& a : rec.annotations)
        out.push_back(Placed{a.gene_start, a.gene_stop, a.strand, a.info[INFO_GENE]});
    return out;
}

// Offers the candidates in order on strand 0 and ends the walk.
std::vector<Placed> choose(const std::vector<PrimerCandidate>& candidates)
{
    GenomeRecord rec;
    // The commits write into rec, which placed() then reads.
    PrimerCommits commits(rec);
    PendingPrimer best(commits, 0);
    for (const PrimerCandidate& c : candidates)
        best.offer(c);
    // Without the flush the best candidate of the last run never reaches rec.
    best.flush();
    return placed(rec);
}

} // namespace

TEST(PendingPrimer, KeepsTheBestOfEachOverlappingRun)
{
    // First case traced: 5-24 overlaps 0-19 and scores 12 over 10, so it replaces it; 15-34
    // overlaps 5-24 but 11 < 12, so it is dropped; 25-44 starts after base 24, so 5-24 commits as
    // P1 and the flush commits 25-44 as P2. In the fourth case 19-38 shares base 19 with 0-19, and
    // 11 beats 10.
    const struct {
        const char* what;
        std::vector<PrimerCandidate> offered;
        std::vector<Placed> kept;
    } cases[] = {
        {"a better overlapping candidate replaces; a clear one commits",
         {scored(0, 19, 10), scored(5, 24, 12), scored(15, 34, 11), scored(25, 44, 9)},
         {{5, 24, 0, "P1"}, {25, 44, 0, "P2"}}},
        {"an equal score keeps the earlier candidate",
         {scored(0, 19, 10), scored(3, 22, 10)},
         {{0, 19, 0, "P1"}}},
        {"a dropped candidate is never looked at again",
         {scored(0, 19, 10), scored(5, 24, 8), scored(20, 39, 5)},
         {{0, 19, 0, "P1"}, {20, 39, 0, "P2"}}},
        {"a candidate that shares only the last base still competes",
         {scored(0, 19, 10), scored(19, 38, 11)},
         {{19, 38, 0, "P1"}}},
        {"nothing offered, nothing kept", {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(choose(c.offered), c.kept) << c.what;
}

// Both strands share one count, so the names follow the order of the
// commits, not the order in which primers became pending.
TEST(PendingPrimer, NamesFollowTheCommitOrderOfBothStrands)
{
    GenomeRecord rec;
    PrimerCommits commits(rec);
    // Both strands use one PrimerCommits, so the P numbers count across strands.
    PendingPrimer forward(commits, 0), reverse(commits, 1);
    forward.offer(scored(0, 19, 5));
    reverse.offer(scored(2, 21, 5));
    reverse.offer(scored(30, 49, 5));   // commits the reverse primer first
    forward.offer(scored(40, 59, 5));
    forward.flush();
    reverse.flush();
    // Reverse 2-21 commits first when 30-49 clears it (P1). Forward 0-19 commits when 40-59
    // arrives (P2). The flushes then commit forward 40-59 (P3) before reverse 30-49 (P4).
    const std::vector<Placed> expected = {
        {2, 21, 1, "P1"}, {0, 19, 0, "P2"}, {40, 59, 0, "P3"}, {30, 49, 1, "P4"}};
    EXPECT_EQ(placed(rec), expected);
}

TEST(PendingPrimer, CommittedPrimerCarriesItsValuesAsText)
{
    GenomeRecord rec;
    PrimerCommits commits(rec);
    PendingPrimer best(commits, 1);
    // The GC fraction is 9/20 = 0.45, which must appear as "%G+C = 45".
    best.offer(PrimerCandidate{7, 26, 61.25f, NO_DUPLEX_TM, 9.0f / 20.0f});
    best.flush();
    best.flush();   // nothing pending any more
    ASSERT_EQ(rec.annotations.size(), 1u);
    const GeneAnnotation& a = rec.annotations.front();
    EXPECT_EQ(a.type, PCR_PRIMER);
    EXPECT_EQ(a.strand, 1);
    EXPECT_EQ(a.gene_start, 7u);
    EXPECT_EQ(a.gene_stop, 26u);
    // The eleven info slots hold the name at 0, Tm at 5, GC at 6 and dimer Tm at 8. The test
    // expects NO_DUPLEX_TM to be written as -273.15.
    const std::vector<std::string> info = {"P1", "", "", "", "", "Tm = 61.25", "%G+C = 45", "",
                                           "Dimer Tm = -273.15", "", ""};
    EXPECT_EQ(a.info, info);
    EXPECT_TRUE(a.segments.empty());
    // A committed primer starts out unselected, with no ids and no color.
    EXPECT_EQ(a.selected, 0);
    EXPECT_FALSE(a.ids);
    EXPECT_FALSE(a.color);
}
