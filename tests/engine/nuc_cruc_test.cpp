#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "nuc_cruc.h"
#include "thrown.h"

namespace {

NucCode code_of(char c)
{
    switch (c) {
    case 'A': return NUC_A;
    case 'C': return NUC_C;
    case 'G': return NUC_G;
    case 'T': return NUC_T;
    default: return NUC_GAP;
    }
}

// The complement, base by base, without reversing: the bottom strand's own
// bases read 3' to 5' under the top strand.
std::string facing(const std::string& top)
{
    std::string bottom;
    for (char c : top)
        bottom += c == 'A' ? 'T' : c == 'C' ? 'G' : c == 'G' ? 'C' : 'A';
    return bottom;
}

// Pairs of a top strand over the bottom strand's own letters.
DuplexBuffer pairs_of(const std::string& top, const std::string& bottom)
{
    DuplexBuffer pairs;
    for (size_t i = 0; i < top.size(); ++i)
        pairs.emplace_back(code_of(top[i]), code_of(bottom[i]));
    return pairs;
}

// Puts the pairs on the rings, starting the rings at a given slot so that
// the duplex may wrap round the end of the ring.
void fill_rings(NucCruc& engine, const DuplexBuffer& pairs, int first_slot)
{
    for (RingBuffer* ring : {&engine.reference_buffer, &engine.target_buffer})
        ring->head = ring->tail = first_slot;
    for (const NucPair& p : pairs) {
        engine.reference_buffer.push_back(p.first);
        engine.target_buffer.push_back(p.second);
    }
}

std::string random_strand(std::mt19937& rng, size_t n, const char* letters = "ACGT")
{
    std::string s(n, 'A');
    for (char& c : s)
        c = letters[rng() % 4];
    return s;
}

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
    std::string rc(s.rbegin(), s.rend());
    rc = facing(rc);
    const bool self = rc == s;
    if (self)
        dS += -1.4;
    dS += 0.368 * (double(s.size()) - 1) * std::log(na);
    return 1000 * dH / (dS + 1.9872 * std::log(strand / (self ? 1 : 4))) - 273.15;
}

class NucCrucTest : public testing::Test {
protected:
    NucCruc engine{NN_UNIFIED};
};

} // namespace

TEST_F(NucCrucTest, ConstructorSetsTheStandardConditions)
{
    EXPECT_FLOAT_EQ(engine.na_conc, 0.2f);
    EXPECT_FLOAT_EQ(engine.strand_conc, 1e-7f);
    EXPECT_FLOAT_EQ(engine.tm_identity, -1.0f);
    EXPECT_EQ(engine.min_duplex_len, 2u);
    EXPECT_EQ(engine.max_duplex_len, 75u);
    EXPECT_TRUE(engine.duplex_buffer.empty());
    for (const RingBuffer* ring : {&engine.reference_buffer, &engine.target_buffer}) {
        EXPECT_EQ(ring->head, 0);
        EXPECT_EQ(ring->tail, 0);
    }
}

// The published reference duplexes at [Na+] 0.2 mol/l and 1e-7 mol/l
// strands, each given as a top strand over the letters of the strand that
// equals it wherever the two pair.
TEST_F(NucCrucTest, ReferenceTemperatures)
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
TEST_F(NucCrucTest, EveryFormOfTheDuplexGivesTheSameTemperature)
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

TEST_F(NucCrucTest, PerfectDuplexesAgreeWithTheTwoStateModel)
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

TEST_F(NucCrucTest, NoStableDuplexGivesAbsoluteZero)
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

TEST_F(NucCrucTest, TheMatchedFractionCountsPairsBeforeTheStretch)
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

TEST_F(NucCrucTest, TheComplementFlagTakesTheStrandThatEqualsTheTop)
{
    const std::string top = "ACGTTGCAATGCCGTA";
    const float tm = engine.Tm(top, facing(top), 0);
    EXPECT_NEAR(tm, 56.09, 0.005);
    EXPECT_EQ(engine.Tm(top, top, 1), tm);
    EXPECT_EQ(engine.Tm("acgttgcaatgccgta", "tgcaacgttacggcat", 0), tm);
    EXPECT_EQ(engine.Tm("ACGT", "TGCA", 0), engine.Tm("ACGT", "ACGT", 1));
}

TEST_F(NucCrucTest, FailuresAreReportedVerbatim)
{
    const std::string long_strand(76, 'A');
    const auto mismatched_rings = [this] {
        engine.reference_buffer.push_back(NUC_A);
        engine.reference_buffer.push_back(NUC_C);
        engine.target_buffer.push_back(NUC_T);
    };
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
        engine = NucCruc(NN_UNIFIED);
        EXPECT_EQ(thrown_message(c.call), c.message);
    }
}

// Gaps facing bases count as matched, gaps facing gaps and mismatches do not.
TEST_F(NucCrucTest, RingCountsOfMatchedPairs)
{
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
        EXPECT_TRUE(engine.last_pairs_matched(0));
        EXPECT_EQ(engine.last_pairs_matched(3), c.last_3) << c.top;
        EXPECT_EQ(engine.last_pairs_matched(4), c.last_4) << c.top;
        EXPECT_FALSE(engine.last_pairs_matched(unsigned(std::string(c.top).size()) + 1));
    }
    fill_rings(engine, pairs_of("ACG-", "TAC-"), 0);
    EXPECT_FLOAT_EQ(engine.identity_reference(), 0.5f);
    EXPECT_FLOAT_EQ(engine.gc_content_reference(), 3.0f / 8.0f);
}

TEST_F(NucCrucTest, MatchedRunFromTheThreeEnd)
{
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
    engine.duplex_buffer = pairs_of("GCAT-", "CGTA-");
    EXPECT_FLOAT_EQ(engine.gc_content(), 0.4f);
    engine.duplex_buffer = pairs_of("GA", "-T");
    EXPECT_FLOAT_EQ(engine.gc_content(), 0.25f);
}

TEST(NucCrucClassic, ClassicSetUsesItsOwnStacksAndFormula)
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
