/*
 * Tests the scan helpers. ScanCodes precomputes a code for each position in a range and is checked
 * against scan_code, which reads one position at a time. Leading and trailing end k-mers are
 * packed from base codes. WindowSlide keeps track of breaks and the recent bases, which holds()
 * and meets() report.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/scan_window.h"
#include "search_fixtures.h"

TEST(ScanCodes, EveryPositionAsTheScanReadsIt)
{
    std::mt19937 rng(4);
    // The lengths fall below and above the scan width of 20. The N, gap and lowercase letters are
    // tried on both linear and circular records.
    for (size_t length : {1u, 3u, 8u, 9u, 100u, 1001u}) {
        for (int circular : {0, 1}) {
            const GenomeRecord rec = record_of(random_bases(rng, length, "ACGTN-acgt"), circular);
            const GenomeScan scan(rec, 20);
            // The range reaches 40 positions past each end, so positions outside the record are
            // compared too.
            const int64_t lo = scan.first - 40, hi = scan.last + 40;
            const ScanCodes codes(rec, scan, lo, hi);
            for (int64_t j = lo; j <= hi; ++j)
                ASSERT_EQ(codes.at(j), scan_code(rec, scan, j))
                    << "position " << j << ", length " << length << ", circular " << circular;
        }
    }
}

TEST(EndKmer, TheBasesAnEndMustShow)
{
    const std::vector<unsigned char> top{BASE_A, BASE_C, BASE_G, BASE_T, BASE_T};
    const EndKmer first = leading_kmer(top, 2), last = trailing_kmer(top, 3);
    EXPECT_EQ(first.word, uint64_t(0x1));    // A C
    // The mask covers every bit used by the packed bases, 0xF for two. A k of 0 gives an empty
    // mask.
    EXPECT_EQ(first.mask, uint64_t(0xF));
    EXPECT_EQ(last.word, uint64_t(0x2F));    // G T T
    EXPECT_EQ(leading_kmer(top, 0).mask, uint64_t(0));
    // Asking for six end bases of a five-base oligo marks the k-mer impossible.
    EXPECT_TRUE(trailing_kmer(top, 6).impossible);
    EXPECT_EQ(reverse_complement_codes(top),
              (std::vector<unsigned char>{BASE_A, BASE_A, BASE_C, BASE_G, BASE_T}));
}

TEST(WindowSlide, BreaksAndTheKmerAtAnyRecentPosition)
{
    WindowSlide slide;
    const std::string bases = "ACGTTNGGACGTTACG";
    const EndKmer acgtt = trailing_kmer({BASE_A, BASE_C, BASE_G, BASE_T, BASE_T}, 5);
    for (size_t p = 0; p < bases.size(); ++p) {
        const unsigned char base = (unsigned char)CharToBase3(bases[p]);
        // The N is stepped in as SCAN_BREAK.
        slide.step(int64_t(p), base == BASE_N ? SCAN_BREAK : base);
    }
    // Ten bases since the N.
    EXPECT_TRUE(slide.holds(10));
    EXPECT_FALSE(slide.holds(11));
    // ACGTT ends at position 4 and again at 12 (bases 8-12). Bases 9-13 read CGTTA.
    EXPECT_TRUE(slide.meets(acgtt, 4));
    EXPECT_TRUE(slide.meets(acgtt, 12));
    EXPECT_FALSE(slide.meets(acgtt, 13));
}
