/*
 * Checks the process-wide nearest-neighbour tables that constructing a NucCruc loads: 625 stack
 * entries keyed by two facing pairs over A, C, G, T and gap, plus 25 terminal entries. The tests
 * cover symmetry, where published values land, how the classic set scales unmatched stacks,
 * skipped reloads, a rejected set and concurrent first loads. Because every engine shares the
 * tables, the fixture reloads the unified set before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "engine/nn_tables.h"
#include "engine/nuc_cruc.h"

namespace {

unsigned code(char c)
{
    return std::string("ACGT.").find(c);
}

// The stack "WX/YZ": 5'-WX-3' over 3'-YZ-5', '.' a gap.
unsigned stack(const char* key)
{
    // The index is 25 times the first column's pair plus the second column's pair, each pair being
    // 5 × top + bottom; for example, "AC/TG" is 25 × (0 + 3) + 5 × 1 + 2 = 82.
    return 25 * (5 * code(key[0]) + code(key[3])) + 5 * code(key[1]) + code(key[4]);
}

unsigned mirror(unsigned s)
{
    // Reads the same stack from the other strand, so the pairs swap places and each pair swaps top
    // and bottom; "AA/TT" is 78, which maps to 390, the index of "TT/AA".
    const unsigned p = s / 25, q = s % 25;
    return 25 * (5 * (q % 5) + q / 5) + 5 * (p % 5) + p / 5;
}

class NNTables : public testing::Test {
protected:
    // The engine is discarded at once; constructing it is what loads the unified set into the
    // shared tables.
    void SetUp() override { NucCruc engine(NN_UNIFIED); }
};

} // namespace

TEST_F(NNTables, UnifiedSetFillsOneHundredEightySymmetricStacks)
{
    EXPECT_EQ(tables_loaded.load(), 1);
    EXPECT_EQ(loaded_set.load(), NN_UNIFIED);
    unsigned published = 0;
    // An entry counts as published when it differs from the default of dH 0 and dS -0.005. Free
    // energy must equal dH - 310.15·dS exactly at 37 °C, bit for bit in float.
    for (unsigned s = 0; s < 625; ++s) {
        published += stack_dH[s] != 0 || stack_dS[s] != -0.005f;
        EXPECT_EQ(stack_dH[s], stack_dH[mirror(s)]) << s;
        EXPECT_EQ(stack_dS[s], stack_dS[mirror(s)]) << s;
        EXPECT_EQ(stack_dG[s], stack_dH[s] - 310.15f * stack_dS[s]) << s;
    }
    EXPECT_EQ(published, 180u);
}

TEST_F(NNTables, PublishedValuesLandWhereTheKeysSay)
{
    // Entropies are in kcal/(mol·K), so -22.2 e.u. is written as -0.0222.
    const struct { const char* key; float dH, dS; } cases[] = {
        {"AA/TT", -7.9f, -0.0222f},   // Watson-Crick
        {"TT/AA", -7.9f, -0.0222f},   // the same stack from the other strand
        {"CG/GC", -10.6f, -0.0272f},
        {"AG/TT", 1.0f, 0.0009f},     // G.T mismatch
        {"TC/AA", 7.6f, 0.0202f},     // A.C mismatch
        {"GG/TT", 5.8f, 0.0163f},     // tandem G.T
        {"TG/GT", -1.4f, -0.0062f},
        {"AC/.G", -6.3f, -0.0171f},   // 5' dangling top base
        {".G/AC", -5.9f, -0.0165f},   // 3' dangling bottom base
        // T/A followed by an A facing a gap reads, from the other strand,
        // as a bottom A dangling before A/T.
        {"TA/A.", -0.7f, -0.0008f},
        {".A/AT", -0.7f, -0.0008f},
        {"TT/A.", 2.9f, 0.0104f},
        {".A/TT", 2.9f, 0.0104f},
        // A mismatch next to a base facing a gap, two mismatches, two gaps.
        {"AA/A.", 0.0f, -0.005f},
        {"AC/AA", 0.0f, -0.005f},
        {"../..", 0.0f, -0.005f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(stack_dH[stack(c.key)], c.dH) << c.key;
        EXPECT_FLOAT_EQ(stack_dS[stack(c.key)], c.dS) << c.key;
    }
    // Terminal entries are indexed by 5 × top + bottom: 3 is A/T, 15 is T/A, 7 is C/G and 11 is
    // G/C. A/A (0), A facing a gap (4) and gap/gap (24) carry nothing.
    const struct { unsigned pair; float dH, dS; } terminals[] = {
        {3, 2.3f, 0.0041f}, {15, 2.3f, 0.0041f}, {7, 0.1f, -0.0028f}, {11, 0.1f, -0.0028f},
        {0, 0, 0}, {4, 0, 0}, {24, 0, 0},
    };
    for (const auto& t : terminals) {
        EXPECT_FLOAT_EQ(terminal_dH[t.pair], t.dH) << t.pair;
        EXPECT_FLOAT_EQ(terminal_dS[t.pair], t.dS) << t.pair;
    }
}

TEST_F(NNTables, ClassicSetScalesTheUnifiedTable)
{
    // Copied first, because loading the classic set overwrites these same shared tables.
    const std::vector<float> unified_dH(stack_dH, stack_dH + 625);
    float ratio = 0;
    const char* watson_crick[] = {"AA/TT", "AT/TA", "TA/AT", "CA/GT", "GT/CA", "CT/GA", "GA/CT",
                                  "CG/GC", "GC/CG", "GG/CC", "TT/AA", "TG/AC", "AC/TG", "AG/TC",
                                  "TC/AG", "CC/GG"};
    const float breslauer_dH[] = {-9.1f, -8.6f, -6.0f, -5.8f, -6.5f, -7.8f, -5.6f, -11.9f,
                                  -11.1f, -11.0f, -9.1f, -5.8f, -6.5f, -7.8f, -5.6f, -11.0f};
    // The mean ratio of unified to Breslauer enthalpy over the 16 Watson-Crick stacks; stacks
    // without a Breslauer value, such as AG/TT, must be the unified value times this ratio.
    for (int i = 0; i < 16; ++i)
        ratio += stack_dH[stack(watson_crick[i])] / breslauer_dH[i];
    ratio /= 16.0f;

    NucCruc classic(NN_CLASSIC);
    EXPECT_EQ(loaded_set.load(), NN_CLASSIC);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(stack_dH[stack(watson_crick[i])], breslauer_dH[i]) << watson_crick[i];
    EXPECT_FLOAT_EQ(stack_dS[stack("CG/GC")], -0.0278f);
    EXPECT_FLOAT_EQ(stack_dH[stack("AG/TT")], unified_dH[stack("AG/TT")] * ratio);
    EXPECT_TRUE(std::all_of(terminal_dH, terminal_dH + 25, [](float v) { return v == 0; }));

    // Switching back must restore every unified enthalpy exactly.
    NucCruc unified(NN_UNIFIED);
    EXPECT_EQ(loaded_set.load(), NN_UNIFIED);
    EXPECT_TRUE(std::equal(unified_dH.begin(), unified_dH.end(), stack_dH));
}

TEST_F(NNTables, LoadingTheSameSetAgainLeavesTheTablesAlone)
{
    // Both the constructor and the direct init_param_set0 call must skip loading because the
    // unified set is already in place.
    stack_dH[0] = 42.0f;   // a mark that a reload would wipe out
    NucCruc again(NN_UNIFIED);
    init_param_set0();
    EXPECT_EQ(stack_dH[0], 42.0f);
    // Restored so that later tests in the same process see the published value.
    stack_dH[0] = 0;
}

TEST_F(NNTables, UnknownSetLeavesTheTablesAsTheyWere)
{
    const std::vector<float> before(stack_dH, stack_dH + 625);
    // Set 2 is not a known set: the constructor throws a const char*, and both the recorded set
    // and the tables stay as they were.
    EXPECT_THROW(NucCruc{NNParamSet(2)}, const char*);
    EXPECT_EQ(loaded_set.load(), NN_UNIFIED);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), stack_dH));
}

// Run alone (as ctest runs each test), this is the first load of the process.
TEST(NNTablesThreads, EnginesBuiltOnManyThreadsSeeCompleteTables)
{
    // Each thread builds its own engine and must get the reference Tm of 56.09, so no thread
    // computes with partly filled tables.
    std::vector<float> results(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < results.size(); ++i) {
        threads.emplace_back([&results, i] {
            NucCruc engine(NN_UNIFIED);
            results[i] = engine.Tm("ACGTTGCAATGCCGTA");
        });
    }
    for (std::thread& t : threads)
        t.join();
    for (float r : results)
        EXPECT_NEAR(r, 56.09, 0.005);
}
