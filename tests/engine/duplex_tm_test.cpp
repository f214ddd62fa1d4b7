#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "duplex_fixtures.h"

namespace {

// A Watson-Crick stack by its top strand, 5' to 3'; entropy in e.u.
struct Stack {
    const char* top;
    double dH, dS;
};

// Sums the stacks of a perfect duplex given by its top strand.
template <size_t K>
void sum_stacks(const std::string& s, const Stack (&table)[K], double& dH, double& dS)
{
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        for (const Stack& st : table) {
            if (s.compare(i, 2, st.top) == 0) {
                dH += st.dH;
                dS += st.dS;
            }
        }
    }
}

// The two-state nearest-neighbour Tm of a perfect duplex, worked out from
// the published unified stacks directly, in double precision.
double two_state_tm(const std::string& s, double na, double strand)
{
    static const Stack unified[] = {
        {"AA", -7.9, -22.2}, {"TT", -7.9, -22.2}, {"AT", -7.2, -20.4}, {"TA", -7.2, -21.3},
        {"CA", -8.5, -22.7}, {"TG", -8.5, -22.7}, {"GT", -8.4, -22.4}, {"AC", -8.4, -22.4},
        {"CT", -7.8, -21.0}, {"AG", -7.8, -21.0}, {"GA", -8.2, -22.2}, {"TC", -8.2, -22.2},
        {"CG", -10.6, -27.2}, {"GC", -9.8, -24.4}, {"GG", -8.0, -19.9}, {"CC", -8.0, -19.9},
    };
    const auto initiation = [](char end, double& dH, double& dS) {
        const bool at = end == 'A' || end == 'T';
        dH += at ? 2.3 : 0.1;
        dS += at ? 4.1 : -2.8;
    };
    double dH = 0, dS = 0;
    sum_stacks(s, unified, dH, dS);
    initiation(s.front(), dH, dS);
    initiation(s.back(), dH, dS);
    const bool self = facing(std::string(s.rbegin(), s.rend())) == s;   // its own reverse complement
    if (self)
        dS += -1.4;
    dS += 0.368 * (double(s.size()) - 1) * std::log(na);
    return 1000 * dH / (dS + 1.9872 * std::log(strand / (self ? 1 : 4))) - 273.15;
}

typedef EngineTest DuplexTm;

} // namespace

// The published reference duplexes at [Na+] 0.2 mol/l and 1e-7 mol/l
// strands, each given as a top strand over the letters of the strand that
// equals it wherever the two pair.
TEST_F(DuplexTm, ReferenceTemperatures)
{
    const struct { const char* top; const char* bottom; double tm; } cases[] = {
        {"ACGTTGCAATGCCGTA", "ACGTTGCAATGCCGTA", 56.09},
        {"AAAAAAAAAAAAAAAAAAAA", "AAAAAAAAAAAAAAAAAAAA", 43.40},
        {"GCGCGCGCGC", "GCGCGCGCGC", 58.29},   // self-complementary
        {"ACGTTGCAATGCCGTA", "ACGTTGCATTGCCGTA", 49.04},   // ninth pair A facing A
        {"ACGTTGCAATGCCGTT", "ACGTTGCAATGCCGTT", 57.15},
        {"ACGTTGCAATGCCGTTT", "ACGTTGCAATGCCGTT-", 60.84},   // T dangling at the 3' end
        {"ACGTTGCAATGCCGTTA", "ACGTTGCAATGCCGTT-", 60.47},   // A dangling at the 3' end
    };
    for (const auto& c : cases) {
        const float tm = engine.Tm(c.top, c.bottom, 1);
        EXPECT_NEAR(tm, c.tm, 0.005) << c.top;
    }
}

// The rings take a faster road for windows that may match the oligo whole;
// it must land exactly where the plain list form does, matching or not.
TEST_F(DuplexTm, EveryFormOfTheDuplexGivesTheSameTemperature)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 3000; ++round) {
        const size_t n = 2 + rng() % 70;
        const std::string top = random_strand(rng, n, round % 5 ? "ACGT" : "ACG-");
        std::string bottom = facing(top);
        if (round % 3 == 0) {
            bottom = random_strand(rng, n);
        } else {
            for (unsigned k = rng() % 4; k > 0; --k)
                bottom[rng() % n] = "ACGT-"[rng() % 5];
        }
        engine.tm_identity = round % 4 ? -1.0f : 0.8f;
        const float start_dH = round % 7 ? 0.0f : -1.5f, init_switch = float(round % 11 == 0);

        const DuplexBuffer pairs = pairs_of(top, bottom);
        const float plain = engine.Tm_duplex(pairs, nullptr, start_dH, init_switch);
        fill_rings(engine, pairs, int(rng() % 128));
        EXPECT_EQ(engine.Tm_reference(start_dH, init_switch), plain) << top << " / " << bottom;
        EXPECT_EQ(engine.Tm(top, bottom, 0, nullptr, start_dH, init_switch), plain);
        engine.duplex_buffer = pairs;
        if (start_dH == 0 && init_switch == 0) {
            EXPECT_EQ(engine.Tm(), plain);
        }
    }
    const std::string s = "ACGTTGCAATGCCGTA";
    EXPECT_EQ(engine.Tm(s), engine.Tm(s, facing(s), 0));
}

TEST_F(DuplexTm, PerfectDuplexesAgreeWithTheTwoStateModel)
{
    std::mt19937 rng(11);
    std::vector<std::string> strands = {
        "ACGTTGCAATGCCGTA", "GCGCGCGCGC", "AAAAAAAAAAAAAAAAAAAA",
        "ACGTACGTACGTACGTACGT",   // its own reverse complement
        "TTTTAAAA", "GGATCC",
    };
    for (int i = 0; i < 60; ++i)
        strands.push_back(random_strand(rng, 6 + rng() % 70));
    const struct { float na, strand; } conditions[] = {{0.2f, 1e-7f}, {0.05f, 2.5e-7f}, {1.0f, 1e-6f}};
    for (const auto& k : conditions) {
        engine.na_conc = k.na;
        engine.strand_conc = k.strand;
        for (const std::string& s : strands)
            EXPECT_NEAR(engine.Tm(s), two_state_tm(s, k.na, k.strand), 0.02) << s << " " << k.na;
    }
}

TEST_F(DuplexTm, NoStableDuplexGivesAbsoluteZero)
{
    const struct { const char* top; const char* bottom; } cases[] = {
        {"AC", "TG"},
        {"GCG", "CGC"},                           // fewer than four pairs
        {"AAAAAAAAAA", "AAAAAAAAAA"},             // every pair a mismatch
        {"GCGCGCGCGC", "----------"},             // bases facing gaps only
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine.Tm(c.top, c.bottom, 0), NO_DUPLEX_TM) << c.top;
    engine.min_duplex_len = 0;
    EXPECT_EQ(engine.Tm_duplex(DuplexBuffer()), NO_DUPLEX_TM);
    EXPECT_EQ(engine.Tm_duplex(pairs_of("G", "C")), NO_DUPLEX_TM);
    // A positive total enthalpy.
    EXPECT_EQ(engine.Tm("ACGTTGCAATGCCGTA", nullptr, 200.0f), NO_DUPLEX_TM);
}

TEST_F(DuplexTm, TheMatchedFractionCountsPairsBeforeTheStretch)
{
    // Ten pairs with one G.T mismatch are the most stable stretch; the lone
    // G/C pair ahead of two A.A mismatches lies outside it but counts.
    const std::string stretch_top = "GCATGCGTAC", stretch_bottom = "GCATGAGTAC";
    const std::string top = "G" "AA" + stretch_top, bottom = "G" "TT" + stretch_bottom;
    DuplexRange range(0, 0);
    const float free_tm = engine.Tm(top, bottom, 1, &range);
    EXPECT_EQ(range.second, 9);
    EXPECT_EQ(free_tm, engine.Tm(stretch_top, stretch_bottom, 1));

    engine.tm_identity = 0.95f;
    EXPECT_EQ(engine.Tm(stretch_top, stretch_bottom, 1), NO_DUPLEX_TM);
    EXPECT_EQ(engine.Tm(top, bottom, 1), free_tm);
    engine.tm_identity = 0;   // any value up to 0 is no test
    EXPECT_EQ(engine.Tm(stretch_top, stretch_bottom, 1), free_tm);
}

TEST(DuplexTmClassic, ClassicSetUsesItsOwnStacksAndFormula)
{
    const std::string s = "ACGTTGCAATGCCGTA";
    NucCruc unified(NN_UNIFIED);
    const float before = unified.Tm(s);

    NucCruc classic(NN_CLASSIC);
    // Breslauer stacks, initiation entropy -10.8 e.u., no terminal terms.
    static const Stack breslauer[] = {
        {"AA", -9.1, -24.0}, {"TT", -9.1, -24.0}, {"AT", -8.6, -23.9}, {"TA", -6.0, -16.9},
        {"CA", -5.8, -12.9}, {"TG", -5.8, -12.9}, {"GT", -6.5, -17.3}, {"AC", -6.5, -17.3},
        {"CT", -7.8, -20.8}, {"AG", -7.8, -20.8}, {"GA", -5.6, -13.5}, {"TC", -5.6, -13.5},
        {"CG", -11.9, -27.8}, {"GC", -11.1, -26.7}, {"GG", -11.0, -26.6}, {"CC", -11.0, -26.6},
    };
    double dH = 0, dS = -10.8;
    sum_stacks(s, breslauer, dH, dS);
    const double expected =
        1000 * dH / (dS + 1.987 * std::log(0.25e-7)) - 273.15 + 16.6 * std::log10(0.2);
    EXPECT_NEAR(classic.Tm(s), expected, 0.02);
    EXPECT_EQ(classic.Tm(s, nullptr, 200.0f), NO_DUPLEX_TM);

    // The tables belong to one set at a time, for every engine alive.
    EXPECT_EQ(unified.Tm(s), classic.Tm(s));
    NucCruc again(NN_UNIFIED);
    EXPECT_EQ(unified.Tm(s), before);
}
