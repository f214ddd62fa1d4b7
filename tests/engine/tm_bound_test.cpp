/*
 * Tests TmBound, a prefilter built from an oligo's base codes, a feed direction and a Tm
 * threshold. Its may_reach takes the packed codes of a window and says whether that window could
 * reach the threshold. The reference answer comes from a NucCruc engine loaded with the oligo and,
 * through load_window, with the window. The tests check three things: a passing window is never
 * refused, unrelated windows are mostly refused, and out-of-range settings let everything through.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/nuc_cruc.h"
#include "tests/support/random_bases.h"
#include "search_fixtures.h"
#include "engine/tm_bound.h"

namespace {

std::vector<unsigned char> codes_of(const std::string& bases)
{
    std::vector<unsigned char> codes;
    for (char c : bases)
        codes.push_back((unsigned char)CharToBase3(c));
    return codes;
}

// The codes of a window as the slide holds them, its last base lowest.
CodeHistory history_of(const std::vector<unsigned char>& window)
{
    // Each code is shifted in two bits above the last: codes 0, 1, 2 give (1 << 2) | 2 = 6, so the
    // first base ends highest.
    CodeHistory recent = 0;
    for (unsigned char c : window)
        recent = (recent << 2) | c;
    return recent;
}

struct Conditions {
    float na, strand, identity;
};

} // namespace

// The bound may let a window through that fails, but must never turn away
// one whose Tm reaches the threshold: windows near the oligo, on both
// feeds, at thresholds just below their own Tm, under many conditions.
TEST(TmBound, NeverTurnsAwayAWindowThatPasses)
{
    // A fixed seed keeps the oligos, mutations and results the same on every run.
    std::mt19937 rng(8);
    const Conditions conditions[] = {
        {0.2f, 1e-7f, 0.5f}, {0.05f, 5e-7f, -1.0f}, {1.5f, 1e-4f, 1.0f}, {0.001f, 1e-9f, 0.5f}};
    int passing = 0;
    for (int round = 0; round < 400; ++round) {
        // The rounds cycle through the four sets of salt, strand and identity settings, one
        // hundred rounds each.
        const Conditions& c = conditions[round % 4];
        NucCruc engine(NN_UNIFIED);
        engine.na_conc = c.na;
        engine.strand_conc = c.strand;
        engine.tm_identity = c.identity;
        // Oligo lengths run from 2 to 64 bases, inside the range that the out-of-range test ends
        // at 65.
        const std::string oligo = random_bases(rng, 2 + rng() % 63, "ACGT");
        for (char letter : oligo)
            engine.reference_buffer.push_back(NucCode(CharToBase3(letter)));
        for (FeedDirection feed : {FEED_FORWARD, FEED_REVERSE}) {
            // Mutation rates run from 0 to 0.18 in steps of 0.02, so windows stay near the oligo.
            std::string near = mutated(rng, oligo, 0.02 * (rng() % 10));
            // On the reverse feed the window is the reverse complement, so it pairs with the oligo
            // on that strand.
            if (feed == FEED_REVERSE)
                near = reference_reverse_complement(near);
            const std::vector<unsigned char> window = codes_of(near);
            load_window(engine, window.data(), uint32_t(window.size()), feed);
            const float tm = engine.Tm_reference();
            // A window that forms no duplex has no Tm to reach and is not a case the bound must
            // pass.
            if (tm <= NO_DUPLEX_TM)
                continue;
            // A margin of 0 puts the threshold exactly at the window's Tm, the tightest case.
            for (float below : {0.0f, 0.001f, 0.5f, 5.0f}) {
                const float threshold = tm - below;
                const TmBound bound(engine, codes_of(oligo), feed, threshold);
                ++passing;
                EXPECT_TRUE(bound.may_reach(history_of(window)))
                    << oligo << " over " << near << ", Tm " << tm << ", threshold " << threshold;
            }
        }
    }
    // Guards against the skip above leaving too few windows for the check to mean anything.
    EXPECT_GT(passing, 1000);
}

TEST(TmBound, TurnsAwayAlmostEveryUnrelatedWindow)
{
    std::mt19937 rng(3);
    NucCruc engine(NN_UNIFIED);
    const std::string oligo = random_bases(rng, 20, "ACGT");
    const TmBound bound(engine, codes_of(oligo), FEED_FORWARD, 45.0f);
    int let_through = 0;
    for (int i = 0; i < 10000; ++i)
        let_through += bound.may_reach(history_of(codes_of(random_bases(rng, 20, "ACGT"))));
    // Fewer than 1% of 10000 random 20-mers may get through at 45 degrees.
    EXPECT_LT(let_through, 100);
}

TEST(TmBound, OutOfItsRangeItLetsEverythingThrough)
{
    NucCruc engine(NN_UNIFIED);
    // 65 bases is one past the longest oligo the first test uses.
    const std::vector<unsigned char> long_oligo(65, BASE_A), oligo(20, BASE_C);
    EXPECT_TRUE(TmBound(engine, long_oligo, FEED_FORWARD, 45.0f).may_reach(0));
    // A threshold of NO_DUPLEX_TM, and below that no salt, each leave the bound unable to rule out
    // anything, so even an all-zero history passes.
    EXPECT_TRUE(TmBound(engine, oligo, FEED_FORWARD, NO_DUPLEX_TM).may_reach(0));
    engine.na_conc = 0;   // no finite salt term
    EXPECT_TRUE(TmBound(engine, oligo, FEED_FORWARD, 45.0f).may_reach(0));
}
