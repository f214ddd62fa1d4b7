#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "duplex_fixtures.h"
#include "tests/support/thrown.h"

namespace {

// Every relative offset of a over b' (b reversed when asked) with at least
// min_duplex_len letters overlapping, each tried on its own.
float every_offset(const NucCruc& engine, const std::string& a, const std::string& b, int reverse)
{
    const std::string b_facing = reverse ? std::string(b.rbegin(), b.rend()) : b;
    const long m = long(engine.min_duplex_len);
    const long len_a = long(a.size()), len_b = long(b.size());
    float best = NO_DUPLEX_TM;
    for (long shift = -len_b; shift <= len_a; ++shift) {   // a[i] faces b'[i - shift]
        const long from = std::max(0L, shift), to = std::min(len_a, len_b + shift);
        if (to - from < m)
            continue;
        best = std::max(best, engine.Tm(a.substr(size_t(from), size_t(to - from)),
                                        b_facing.substr(size_t(from - shift), size_t(to - from)), 0));
    }
    return best;
}

void load_top_strand(NucCruc& engine, const std::string& p)
{
    engine.duplex_buffer.clear();
    for (char c : p)
        engine.duplex_buffer.emplace_back(code_of(c), NucCode(NUC_T - code_of(c)));
}

typedef EngineTest Scans;

} // namespace

TEST_F(Scans, AlignmentTriesEveryOffset)
{
    std::mt19937 rng(3);
    for (int round = 0; round < 150; ++round) {
        engine.min_duplex_len = 2 + rng() % 3;
        const std::string a = random_strand(rng, rng() % 30, "ACG-");
        const std::string b = random_strand(rng, rng() % 30);
        const int reverse = int(rng() % 2);
        EXPECT_EQ(engine.max_Tm_alignment(a, b, reverse), every_offset(engine, a, b, reverse))
            << a << " / " << b << " " << reverse;
    }
}

TEST_F(Scans, AlignmentOverlapsReachTheShorterLength)
{
    EXPECT_EQ(engine.max_Tm_alignment("A", "T", 0), NO_DUPLEX_TM);
    // Strings of 5 and 8 letters overlap by at most 5.
    engine.max_duplex_len = 5;
    EXPECT_NO_THROW(engine.max_Tm_alignment("ACGTA", "TACGTACG", 1));
    engine.max_duplex_len = 4;
    EXPECT_EQ(thrown_message([this] { engine.max_Tm_alignment("ACGTA", "TACGTACG", 1); }),
              "nuc_cruc:NucCruc::Tm: Input sequence is greater than maximum length");
    engine.max_duplex_len = 75;
    EXPECT_THROW(engine.max_Tm_alignment(std::string(76, 'A'), std::string(76, 'T'), 0), const char*);
    EXPECT_THROW(engine.self_dimer_Tm(std::string(74, 'A')), const char*);
    EXPECT_NO_THROW(engine.self_dimer_Tm(std::string(73, 'A')));
    EXPECT_EQ(thrown_message([this] { engine.hairpin_Tm("ACGU"); }),
              "nuc_cruc:NucCruc::Tm: Illegal base!");
}

TEST_F(Scans, SelfDimerAndHairpinOfSmallStrands)
{
    // The whole self-complementary strand over itself, ends dangling.
    EXPECT_GE(engine.self_dimer_Tm("GCGCGCGCGC"), engine.Tm("GCGCGCGCGC"));
    EXPECT_EQ(engine.self_dimer_Tm("GCGCGCGCGC"),
              engine.max_Tm_alignment("-GCGCGCGCGC-", "-GCGCGCGCGC-", 1));
    // A strand without a complementary stretch of four pairs forms nothing.
    EXPECT_EQ(engine.self_dimer_Tm("AAAAAAAAAA"), NO_DUPLEX_TM);
    EXPECT_EQ(engine.hairpin_Tm("AAAAAAAAAA"), NO_DUPLEX_TM);

    const std::string stem = "ACGTTGCAATGCCGTA";
    const std::string folding = stem + "A" + reverse_complement(stem);
    EXPECT_EQ(engine.hairpin_Tm(folding), engine.max_Tm_alignment("-" + folding, folding + "-", 1));
    EXPECT_GT(engine.hairpin_Tm(folding), engine.Tm(stem));
}

// The in-place scan through the rings visits the alignments of the text
// scan of the gap-padded strand, so both find the same temperature.
TEST_F(Scans, ShiftModeZeroMatchesTheSelfDimerScan)
{
    std::mt19937 rng(5);
    for (int round = 0; round < 200; ++round) {
        const std::string p = random_strand(rng, 2 + rng() % 50);
        load_top_strand(engine, p);
        EXPECT_EQ(engine.Tm_shift(0), engine.self_dimer_Tm(p)) << p;
    }
}

// A scan told where to stop gives the full answer below that point, and
// above it some Tm that reaches the point, no higher than the full answer.
TEST_F(Scans, ShiftStopsOnceTheHighestTmReachesTheLimit)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        const int mode = round % 2;
        load_top_strand(engine, random_strand(rng, 4 + rng() % 30));
        const float full = engine.Tm_shift(mode);
        const float stop_at = float(int(rng() % 80) - 20);
        const float stopped = engine.Tm_shift(mode, stop_at);
        if (full < stop_at) {
            EXPECT_EQ(stopped, full);
        } else {
            EXPECT_GE(stopped, stop_at);
            EXPECT_LE(stopped, full);
        }
        EXPECT_EQ(engine.reference_buffer.size() + engine.target_buffer.size(), 0u);
    }
}

TEST_F(Scans, ShiftModeOneFoldsTheStrandOnItself)
{
    const std::string stem = "ACGTTGCAATGCCGTA";
    load_top_strand(engine, stem + "A" + reverse_complement(stem));
    EXPECT_EQ(engine.Tm_shift(1), engine.Tm(stem));
    load_top_strand(engine, "AAAAAAAAAAAAAAAAAAAA");
    EXPECT_EQ(engine.Tm_shift(1), NO_DUPLEX_TM);
    // The rings hold the same number of codes at every step, whatever the
    // length (Tm_reference would throw otherwise).
    std::mt19937 rng(9);
    for (size_t n = 0; n < 100; ++n) {
        load_top_strand(engine, random_strand(rng, n));
        EXPECT_NO_THROW(engine.Tm_shift(1)) << n;
    }
}

TEST_F(Scans, ShiftLeavesTheRingsEmpty)
{
    for (int mode : {0, 1}) {
        for (const char* p : {"AC", "ACGTTGCAATGCCGTA"}) {
            engine.reference_buffer.push_back(NUC_A);
            load_top_strand(engine, p);
            const float tm = engine.Tm_shift(mode);
            if (std::string(p).size() == 2) {
                EXPECT_EQ(tm, NO_DUPLEX_TM);
            }
            for (const RingBuffer* ring : {&engine.reference_buffer, &engine.target_buffer}) {
                EXPECT_EQ(ring->head, 0);
                EXPECT_EQ(ring->tail, 0);
            }
            EXPECT_EQ(engine.duplex_buffer.size(), std::string(p).size());
        }
    }
}
