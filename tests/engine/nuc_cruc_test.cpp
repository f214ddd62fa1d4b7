/*
 * Tests the NucCruc melting engine through the EngineTest fixture. They cover the defaults set by
 * construction, Tm on strand pairs under the complement flag, the exact text of every thrown
 * failure, and the counts, runs, identity and GC content read from the duplex and ring buffers.
 * Each test builds its duplexes with the fixture helpers pairs_of, facing and fill_rings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "duplex_fixtures.h"
#include "tests/support/thrown.h"

namespace {

// The alias gives these tests their own suite name while they share EngineTest's engine member.
typedef EngineTest NucCrucTest;

} // namespace

TEST_F(NucCrucTest, ConstructorSetsTheStandardConditions)
{
    EXPECT_FLOAT_EQ(engine.na_conc, 0.2f);
    EXPECT_FLOAT_EQ(engine.strand_conc, 1e-7f);
    EXPECT_FLOAT_EQ(engine.tm_identity, -1.0f);
    EXPECT_EQ(engine.min_duplex_len, 2u);
    EXPECT_EQ(engine.max_duplex_len, 75u);
    EXPECT_TRUE(engine.duplex_buffer.empty());
    // Both rings start empty, with head and tail at zero.
    for (const RingBuffer* ring : {&engine.reference_buffer, &engine.target_buffer}) {
        EXPECT_EQ(ring->head, 0);
        EXPECT_EQ(ring->tail, 0);
    }
}

TEST_F(NucCrucTest, TheComplementFlagTakesTheStrandThatEqualsTheTop)
{
    const std::string top = "ACGTTGCAATGCCGTA";
    // With flag 0 the second strand is the facing bottom strand. With flag 1 it is a strand equal
    // to the top, so passing top twice must give the same Tm.
    const float tm = engine.Tm(top, facing(top), 0);
    EXPECT_NEAR(tm, 56.09, 0.005);
    EXPECT_EQ(engine.Tm(top, top, 1), tm);
    // The lower-case pair spells out the bottom strand explicitly, and case must not change the
    // result.
    EXPECT_EQ(engine.Tm("acgttgcaatgccgta", "tgcaacgttacggcat", 0), tm);
    EXPECT_EQ(engine.Tm("ACGT", "TGCA", 0), engine.Tm("ACGT", "ACGT", 1));
}

TEST_F(NucCrucTest, FailuresAreReportedVerbatim)
{
    // The 76 bases are one more than the default max_duplex_len of 75.
    const std::string long_strand(76, 'A');
    // The reference ring gets two bases and the target ring one, so the ring sizes differ.
    const auto mismatched_rings = [this] {
        engine.reference_buffer.push_back(NUC_A);
        engine.reference_buffer.push_back(NUC_C);
        engine.target_buffer.push_back(NUC_T);
    };
    // Messages are compared character for character, so any change to the engine's text must be
    // made here too.
    const struct { std::function<void()> call; const char* message; } cases[] = {
        {[] { NucCruc{NNParamSet(2)}; }, "Unknowm parameter set!"},
        {[this] { engine.duplex_buffer = pairs_of("A", "T"); engine.Tm(); },
         "NucCruc::Tm: Duplex buffer is less than minimum length"},
        {[&] { engine.duplex_buffer = pairs_of(long_strand, long_strand); engine.Tm(); },
         "NucCruc::Tm: Duplex buffer is greater than maximum length"},
        {[this] { engine.Tm("ACGN"); }, "nuc_cruc:NucCruc::Tm: Illegal base!"},
        {[this] { engine.Tm("AC-T"); }, "nuc_cruc:NucCruc::Tm: Illegal base!"},
        {[this] { engine.Tm("ACGT", "ACXT", 0); }, "nuc_cruc:NucCruc::Tm: Illegal base!"},
        {[this] { engine.Tm("A"); }, "nuc_cruc:NucCruc::Tm: Input sequence is less than minimum length"},
        {[&] { engine.Tm(long_strand); },
         "nuc_cruc:NucCruc::Tm: Input sequence is greater than maximum length"},
        {[&] { engine.Tm(long_strand, long_strand, 1); },
         "nuc_cruc:NucCruc::Tm: Input sequence is greater than maximum length"},
        {[this] { engine.Tm("ACGT", "ACG", 0); },
         "nuc_cruc:NucCruc::Tm: Sequence lengths are not equal!"},
        {[this] { engine.matched_run_3("AC", "A", 0); },
         "nuc_cruc:NucCruc::Tm: Sequence lengths are not equal!"},
        {[&] { mismatched_rings(); engine.Tm_reference(); },
         "nuc_cruc:Tm_reference: Reference/Target buffer size mismatch"},
        {[&] { mismatched_rings(); engine.matched_pair_count(); },
         "nuc_cruc:identity_reference: Reference/Target buffer size mismatch"},
        {[this] { engine.duplex_buffer.clear(); engine.gc_content(); },
         "Empty duplex_buffer in gc_content()"},
    };
    for (const auto& c : cases) {
        // The engine is rebuilt before each case, so buffers filled by an earlier case cannot
        // change the next one.
        engine = NucCruc(NN_UNIFIED);
        EXPECT_EQ(thrown_message(c.call), c.message);
    }
}

// Gaps facing bases count as matched, gaps facing gaps and mismatches do not.
TEST_F(NucCrucTest, RingCountsOfMatchedPairs)
{
    // For example, "A-GT" over "--CA" pairs A/-, -/-, G/C and T/A. From the 5' end, A facing a gap
    // matches and the gap pair stops the run at 1. From the 3' end, T/A and G/C give 2. Three
    // pairs count in all.
    const struct {
        const char* top; const char* bottom;
        unsigned run_5, run_3, count; bool last_3, last_4;
    } cases[] = {
        {"ACGT", "TGCA", 4, 4, 4, true, true},
        {"ACGT", "TGCT", 3, 0, 3, false, false},
        {"-CGA", "-G-A", 0, 0, 2, false, false},
        {"A-GT", "--CA", 1, 2, 3, false, false},
        {"GACGT", "ATGCA", 0, 4, 4, true, true},
        {"TACGT", "AAGCA", 1, 3, 4, true, false},
        {"", "", 0, 0, 0, false, false},
    };
    for (const auto& c : cases) {
        fill_rings(engine, pairs_of(c.top, c.bottom), 125);
        EXPECT_EQ(engine.exact_run_5(), c.run_5) << c.top;
        EXPECT_EQ(engine.exact_run_3(), c.run_3) << c.top;
        EXPECT_EQ(engine.matched_pair_count(), c.count) << c.top;
        // Zero trailing pairs always count as matched, even for the empty duplex. One pair more
        // than the duplex holds never does.
        EXPECT_TRUE(engine.last_pairs_matched(0));
        EXPECT_EQ(engine.last_pairs_matched(3), c.last_3) << c.top;
        EXPECT_EQ(engine.last_pairs_matched(4), c.last_4) << c.top;
        EXPECT_FALSE(engine.last_pairs_matched(unsigned(std::string(c.top).size()) + 1));
    }
    // The pairs A/T, C/A, G/C and -/- give 2 matches of 4, so identity is 0.5. G and C make 3 of
    // the 8 letters, gaps included, so GC content is 3/8.
    fill_rings(engine, pairs_of("ACG-", "TAC-"), 0);
    EXPECT_FLOAT_EQ(engine.identity_reference(), 0.5f);
    EXPECT_FLOAT_EQ(engine.gc_content_reference(), 3.0f / 8.0f);
}

TEST_F(NucCrucTest, MatchedRunFromTheThreeEnd)
{
    // With flag 1 the letters are compared for equality. "ACGT" against "AAGT" matches T and G
    // from the 3' end, then stops at C facing A, giving 2.
    const struct { const char* top; const char* bottom; int complement; int run; } cases[] = {
        {"A", "T", 0, 1},
        {"", "", 0, 0},
        {"ACGT", "TGCA", 0, 4},
        {"ACGT", "AAGT", 1, 2},
        {"ACG-", "ACAT", 1, 1},   // a base facing a gap is matched
        {"AC--", "AC--", 1, 0},
        {"ANGT", "ANGT", 1, 2},   // a letter that is no base ends the run
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine.matched_run_3(c.top, c.bottom, c.complement), c.run) << c.top;
}

TEST_F(NucCrucTest, GcContentCountsBothStrandsAndGaps)
{
    // G and C make 4 of the 10 letters, so the value is 0.4. In the second pair G is 1 of 4
    // letters, so 0.25: gaps stay in the denominator.
    engine.duplex_buffer = pairs_of("GCAT-", "CGTA-");
    EXPECT_FLOAT_EQ(engine.gc_content(), 0.4f);
    engine.duplex_buffer = pairs_of("GA", "-T");
    EXPECT_FLOAT_EQ(engine.gc_content(), 0.25f);
}
