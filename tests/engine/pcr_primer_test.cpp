/*
 * Tests PCRPrimer's rule checks, one rule at a time and together. It compares first-failure
 * results with report_all results and slides the primer_buffer ring along a genome. It also covers
 * validation in set_gc_range and the text that PCRPrimerErrorString gives for result bits. Each
 * test takes its primer from checker.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/pcr_primer.h"
#include "tests/support/thrown.h"

namespace {

// Sets the rule mask, report mode, run limit and GC range, and empties primer_buffer so every
// checker starts from an empty ring.
PCRPrimer checker(int mask, int report_all, unsigned run_limit = 5, float gc_min = 0,
                  float gc_max = 1)
{
    PCRPrimer p;
    p.rule_mask = mask;
    p.report_all = report_all;
    p.run_limit = run_limit;
    p.set_gc_range(gc_min, gc_max);
    p.primer_buffer.clear();
    return p;
}

} // namespace

TEST(PCRPrimerRules, EachRule)
{
    const int all = POLY_3_GC | MULTI_5_GC | NO_POLY_RUNS | NO_3_T | GC_CONTENT | NO_5_G;
    // With report_all off, only the first failing rule is returned. These rows place NO_3_T ahead
    // of NO_5_G, and NO_5_G ahead of MULTI_5_GC. With report_all on, every failing bit is ORed
    // together.
    const struct {
        int mask; int report_all; unsigned run_limit; float gc_min, gc_max;
        const char* primer; int result;
    } cases[] = {
        {NO_3_T | NO_5_G, 0, 5, 0, 1, "GAAAT", NO_3_T},   // first failure only
        {NO_3_T | NO_5_G, 1, 5, 0, 1, "GAAAT", NO_3_T | NO_5_G},
        {NO_5_G, 0, 5, 0, 1, "GAAAT", NO_5_G},
        {NO_3_T, 0, 5, 0, 1, "gaaaa", PCR_VALID},
        {MULTI_5_GC, 0, 5, 0, 1, "GCGCAATT", MULTI_5_GC},    // four G+C
        {MULTI_5_GC, 0, 5, 0, 1, "GCCTAATT", MULTI_5_GC},    // three G+C and CCT
        {MULTI_5_GC, 0, 5, 0, 1, "GCAGAATT", PCR_VALID},     // three G+C, no pyrimidine pair
        {MULTI_5_GC, 0, 5, 0, 1, "GCGC", PCR_VALID},         // shorter than five
        {MULTI_5_GC, 0, 5, 0, 1, "AAAAAGCGCG", PCR_VALID},   // only the first five count
        {NO_POLY_RUNS, 0, 4, 0, 1, "AAGA", NO_POLY_RUNS},    // purines
        {NO_POLY_RUNS, 0, 4, 0, 1, "AAGT", PCR_VALID},
        {NO_POLY_RUNS, 0, 4, 0, 1, "GCTTCA", NO_POLY_RUNS},  // pyrimidines
        {POLY_3_GC, 0, 5, 0, 1, "ATGGG", POLY_3_GC},
        {POLY_3_GC, 0, 5, 0, 1, "ATCCC", POLY_3_GC},
        {POLY_3_GC, 0, 5, 0, 1, "ATGCG", PCR_VALID},
        {POLY_3_GC, 0, 5, 0, 1, "ATAGG", PCR_VALID},
        {POLY_3_GC, 0, 5, 0, 1, "GGGAT", PCR_VALID},
        {GC_CONTENT, 0, 5, 0.4f, 0.6f, "GCATA", PCR_VALID},   // bounds are inclusive
        {GC_CONTENT, 0, 5, 0.4f, 0.6f, "GCGAT", PCR_VALID},
        {GC_CONTENT, 0, 5, 0.4f, 0.6f, "GCAAAT", GC_CONTENT},
        {GC_CONTENT, 0, 5, 0.4f, 0.6f, "GCGCAT", GC_CONTENT},
        {NO_3_T | GC_CONTENT, 1, 5, 0.4f, 0.6f, "AAAAT", NO_3_T | GC_CONTENT},
        // Every rule but NO_3_T fails; alone, the 5' G is the first to.
        {all, 1, 3, 0.4f, 0.6f, "GCGCCCCAATAGGG", all & ~NO_3_T},
        {all, 0, 3, 0.4f, 0.6f, "GCGCCCCAATAGGG", NO_5_G},
        {all & ~NO_5_G, 0, 3, 0.4f, 0.6f, "GCGCCCCAATAGGG", MULTI_5_GC},
        {0, 1, 3, 0.4f, 0.6f, "GCGCCCCAATAGGGT", PCR_VALID},   // rules off the mask
        {all, 1, 5, 0, 1, "ACGNT", BAD_BASE},
    };
    // The checker is rebuilt per row, so no mask or range carries over between rows.
    for (const auto& c : cases) {
        const PCRPrimer p = checker(c.mask, c.report_all, c.run_limit, c.gc_min, c.gc_max);
        EXPECT_EQ(p(c.primer), c.result) << c.primer << " mask " << c.mask;
    }
}

// The 24-base genome is pushed 12 times, 288 pushes in all, keeping a window of six. The ring ends
// on the last six bases, "TATGGG", which fail POLY_3_GC through GGG and pass NO_3_T.
TEST(PCRPrimerRules, TheCheckerRingSlidesAlongAGenome)
{
    PCRPrimer p = checker(NO_3_T | POLY_3_GC, 1);
    const std::string genome = "ACGTACGTTTAGCCCATATATGGG";
    // A window of six bases slid past the end of the 64 slots.
    for (int pass = 0; pass < 12; ++pass) {
        for (char c : genome) {
            // A base's code is its position in "ATGC".
            p.primer_buffer.push_back(PrimerCode(std::string("ATGC").find(c)));
            if (p.primer_buffer.size() > 6)
                p.primer_buffer.pop_front();
        }
    }
    EXPECT_EQ(p.sequence(), "TATGGG");
    EXPECT_EQ(p(), POLY_3_GC);
    // Calling with no argument checks primer_buffer, the same as passing the buffer explicitly.
    EXPECT_EQ(p(), p(p.primer_buffer));
}

TEST(PCRPrimerRules, EmptyPrimerIsRefused)
{
    PCRPrimer p = checker(NO_3_T, 0);
    EXPECT_EQ(thrown_message([&] { p(); }), "PCRPrimer::operator(): Empty primer buffer");
    // An empty string also throws a const char*.
    EXPECT_THROW(p(std::string()), const char*);
}

TEST(PCRPrimerRules, GcRangeChecks)
{
    // The -0.0/-0.5 row reports the negative max, not max below min, so the bounds are checked
    // before the order.
    const struct { float min, max; const char* message; } cases[] = {
        {1.2f, 0.4f, "GC min out of bounds (> 1.0)"},
        {-0.1f, 0.4f, "GC min out of bounds (< 0.0)"},
        {0.2f, 1.1f, "GC max out of bounds (> 1.0)"},
        {-0.0f, -0.5f, "GC max out of bounds (< 0.0)"},
        {0.5f, 0.4f, "GC range out of bounds (max < min)"},
    };
    // Every rejected range must leave the earlier 0.3 to 0.7 range in place.
    PCRPrimer p = checker(GC_CONTENT, 0, 5, 0.3f, 0.7f);
    for (const auto& c : cases) {
        EXPECT_EQ(thrown_message([&] { p.set_gc_range(c.min, c.max); }), c.message);
        EXPECT_EQ(p.gc_min, 0.3f);
        EXPECT_EQ(p.gc_max, 0.7f);
    }
    // Equal bounds are allowed: "GCAT" has 2 of 4 G+C, exactly 0.5.
    p.set_gc_range(0.5f, 0.5f);
    EXPECT_EQ(p("GCAT"), PCR_VALID);
    p.set_gc_range(0.0f, 1.0f);
    EXPECT_EQ(p.gc_max, 1.0f);
}

TEST(PCRPrimerRules, ResultTexts)
{
    // Names are joined by a comma and a space in a fixed order, so NO_3_T precedes GC_CONTENT
    // whatever the order of the OR.
    const struct { int result; const char* text; } cases[] = {
        {PCR_VALID, "PCR_VALID"},
        {BAD_BASE, "BAD_BASE"},
        {POLY_3_GC | MULTI_5_GC, "POLY_3_GC, MULTI_5_GC"},
        {GC_CONTENT | NO_3_T, "NO_3_T, GC_CONTENT"},
        {NO_POLY_RUNS, "NO_POLY_RUNS"},
        {NO_5_G, ""},
        {63, "POLY_3_GC, MULTI_5_GC, NO_POLY_RUNS, NO_3_T, GC_CONTENT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PCRPrimerErrorString(c.result), c.text) << c.result;
}
